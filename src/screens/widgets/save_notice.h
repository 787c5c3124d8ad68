#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "screens/declarations.h"

namespace Vostrel {

/// Tells the player over every screen, once a run each, that the saved progress was damaged and begun afresh, that
/// the data folder takes no writes, or that another copy of the game has taken it. One after the other when two come
/// together.
class SaveNotice : public Component {
public:
    void Describe(Fields& f) override;

private:
    void Frame() override;

    Ref<CanvasGroup> toast;
    Ref<Label> titleLabel;
    Ref<Label> folderLabel;
    float shownSeconds = 6;
    std::vector<bool> shown;
};

/// The folder as a player would know it: under the home folder it starts with "~", and a long one keeps its last
/// parts after ".../".
std::string ShortFolderName(std::string_view folder, std::string_view home);

}  // namespace Vostrel
