#pragma once

#include "kit/timers/waits.h"
#include "screens/declarations.h"

namespace TRAMELGameKit {

/// A level that is won, the saved level, and a level ahead.
enum class StageItemState { Default, Active, Inactive };

/// One level's badge on the map.
class StageItem : public Component, public Waits<StageItem> {
public:
    StageItem() : Waits(WaitClock::Game) {}
    void Describe(Fields& f) override;

    /// Leaves it at scale 0, for the map to bring in.
    void Init(StageItemState state, int levelNumber, int starCount);
    using Waits::WaitToExecute;

private:
    struct Face {
        Ref<Object> object;
        Ref<Label> levelText;
    };

    void Created() override;

    std::array<Face, 3> faces;  // by state
    Ref<Object> starsItem;
    Ref<Object> tutorialObj;
    Ref<Label> tutorialText;
};

/// A marker between two stages.
class Frontier : public Component {
public:
    void PlaceFrontier(Vec3 thisStage, Vec3 nexStage);
};

}  // namespace TRAMELGameKit
