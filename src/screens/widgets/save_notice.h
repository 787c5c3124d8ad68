#pragma once

#include <string>
#include <string_view>

#include "screens/declarations.h"

namespace Vostrel {

/// Tells the player once a run, over every screen, that the data folder takes no writes and progress is not kept.
class SaveNotice : public Component {
public:
    void Describe(Fields& f) override;

private:
    void Frame() override;

    Ref<CanvasGroup> toast;
    Ref<Label> folderLabel;
    float shownSeconds = 6;
    bool shown = false;
};

/// The folder as a player would know it: under the home folder it starts with "~", and a long one keeps its last
/// parts after ".../".
std::string ShortFolderName(std::string_view folder, std::string_view home);

}  // namespace Vostrel
