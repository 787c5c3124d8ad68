#pragma once

#include <vector>

#include "screens/declarations.h"

namespace Vostrel {

/// Marks a popup or panel that covers the game while its object is active. One on its way out no longer covers. While
/// a level is under way, game time stands still under a cover (`UIManager::HoldsGameUnderCover`).
class Cover : public Component {
public:
    /// The first cover on the screen; none when there is none.
    static Ref<Cover> Shown();

    bool IsShown() const;

private:
    void Enabled() override;
    void Disabled() override;

    static std::vector<Ref<Cover>>& Active();
};

}  // namespace Vostrel
