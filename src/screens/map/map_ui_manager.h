#pragma once

#include <vector>

#include "kit/core/singleton.h"
#include "kit/timers/waits.h"
#include "screens/declarations.h"

namespace platform {
class Canvas;
}

namespace TRAMELGameKit {

class Frontier;
class StageItem;

/// The map's badges and the strokes between them, on a canvas in the world.
class MapUIManager : public Singleton<MapUIManager>, public Waits<MapUIManager> {
public:
    MapUIManager() : Waits(WaitClock::Game) {}
    void Describe(Fields& f) override;

    /// A badge over the slot in each level's scene, shown after `delay` seconds. A level without a slot is logged.
    void SpawnUI(const std::vector<int>& levelNumbers, float delay);
    /// 1 shows them and 0 hides them.
    void FadeMapUI(float target);
    using Waits::WaitToExecute;

    Ref<StageItem> CurrentStage;  // of the saved level
    std::vector<Ref<Object>> stageImgs;
    std::vector<Ref<Image>> pathImgs;

private:
    void SpawnStage(int level);
    void InitPath();
    void LinkPaths(Vec3 from, Vec3 to);

    Ref<Canvas> canvas;
    Ref<Template> stageItemPrefab;
    Ref<Template> pathImagePrefab;
    Ref<Frontier> frontier;
    float stageItemUpMargin = 10;
    float imgsFadeOutDuration = 0.3f;
};

}  // namespace TRAMELGameKit
