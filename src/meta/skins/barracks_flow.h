#pragma once

#include <vector>

#include "meta/declarations.h"

namespace Vostrel {

/// Unlocks the skins whose condition comes true, and queues their popup on the home screen after the next won level.
class BarracksFlow : public Component {
public:
    Event<Ref<SkinProgression>> onSkinUnlockPredicate;

private:
    void Started() override;
    void Watch(Ref<SkinProgression> skin);
    void UnlockDueSkins();
    void AnnounceUnlockedSkins();

    std::vector<Ref<SkinProgression>> watched;
    std::vector<Ref<SkinProgression>> unannounced;
};

}  // namespace Vostrel
