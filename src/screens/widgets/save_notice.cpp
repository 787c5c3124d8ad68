#include "screens/widgets/save_notice.h"

#include <algorithm>
#include <cstdlib>

#include "kit/ui/ui_utils.h"
#include "platform/application.h"
#include "platform/fields.h"
#include "platform/storage.h"
#include "platform/ui.h"

namespace Vostrel {

namespace {

struct Notice {
    bool (*happened)();
    std::string_view title, beforeFolder;
};

/// The damaged file stays in the data folder. A folder that another copy has taken does take writes, so that notice
/// stands in for the one of a folder that takes none.
constexpr Notice NOTICES[] = {
    {HasLostARecord, "Your saved progress was damaged", "The old save is kept in "},
    {IsTakenOver, "Progress is not being saved", "The game is also running on "},
    {HasFailedToWrite, "Progress is not being saved", "Cannot write to "},
};

}  // namespace

void SaveNotice::Describe(Fields& f) {
    f("toast", toast);
    f("titleLabel", titleLabel);
    f("folderLabel", folderLabel);
    f("shownSeconds", shownSeconds).AtLeast(0);
}

void SaveNotice::Frame() {
    constexpr float FADE_SECONDS = 0.3f;
    shown.resize(std::size(NOTICES));
    if (toast->Owner().IsActive()) return;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const Notice& notice = NOTICES[i];
        if (shown[i] || !notice.happened()) continue;
        for (std::size_t later = i; later < shown.size(); ++later)
            shown[later] = shown[later] || NOTICES[later].title == notice.title;
        const char* home = std::getenv("HOME");
        titleLabel->text = notice.title;
        folderLabel->text = std::string(notice.beforeFolder) + ShortFolderName(DataFolder(), home ? home : "");
        UIUtils::DisplayAndHidePopup(toast, FADE_SECONDS, shownSeconds);
        return;
    }
}

std::string ShortFolderName(std::string_view folder, std::string_view home) {
    constexpr std::size_t LONGEST = 48;
    constexpr std::string_view CUT = "...";
    constexpr auto NONE = std::string::npos;
    std::string name(folder);
    while (home.size() > 1 && home.ends_with('/')) home.remove_suffix(1);
    if (home.size() > 1 && folder.starts_with(home) && folder.substr(home.size()).starts_with('/'))
        name = "~" + name.substr(home.size());
    if (name.size() <= LONGEST) return name;
    // The last two parts stay, however long: the label shrinks to fit them.
    const std::size_t last = name.rfind('/');
    const std::size_t lastTwo = last == NONE || last == 0 ? NONE : name.rfind('/', last - 1);
    const std::size_t tail = std::min(name.find('/', name.size() - LONGEST + CUT.size()), lastTwo);
    return tail == NONE || tail == 0 ? name : std::string(CUT) + name.substr(tail);
}

}  // namespace Vostrel
