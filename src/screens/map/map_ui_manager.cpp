/*
 * Builds the map's badges and the strokes that join them, then reveals both. SpawnUI creates the
 * badges first and the strokes second, since each stroke is measured between two finished badges.
 * Everything is created invisible, badges at scale 0 and strokes at alpha 0, and FadeMapUI brings
 * it in after the delay or takes it out again.
 */
#include "screens/map/map_ui_manager.h"

#include "kit/flow/level_generator.h"
#include "kit/flow/loader.h"
#include "kit/save/save_manager.h"
#include "level/town/level_handler.h"
#include "platform/fields.h"
#include "platform/log.h"
#include "platform/template.h"
#include "platform/ui_motion.h"
#include "screens/map/stage_item.h"

namespace TRAMELGameKit {

namespace {

constexpr int STARS_OF_A_WON_LEVEL = 3;

// Gives the first slot found among the scene's roots, or an empty reference if the scene is not
// loaded or has none.
Ref<LevelHandler> SlotOf(int level) {
    const std::string scene = Loader::Instance()->GetLevelGenerator()->SceneOfLevel(level);
    if (!Scenes::IsLoaded(scene)) return {};
    for (const Ref<Object>& root : Scenes::Roots(scene)) {
        if (const auto slot = root->GetInChildren<LevelHandler>(Search::All)) return slot;
    }
    return {};
}

}  // namespace

void MapUIManager::Describe(Fields& f) {
    f("canvas", canvas);
    f("stageItemPrefab", stageItemPrefab);
    f("pathImagePrefab", pathImagePrefab);
    f("frontier", frontier).Optional();
    f("stageItemUpMargin", stageItemUpMargin);
    f("imgsFadeOutDuration", imgsFadeOutDuration).AtLeast(0);
}

void MapUIManager::SpawnUI(const std::vector<int>& levelNumbers, float delay) {
    for (const int level : levelNumbers) SpawnStage(level);
    InitPath();
    After(delay, [this] { FadeMapUI(1); });
}

// A level without a slot adds nothing to stageImgs, so the path closes over it: if 4 is missing
// from 3, 4, 5, one stroke runs from 3 to 5.
void MapUIManager::SpawnStage(int level) {
    const Ref<LevelHandler> slot = SlotOf(level);
    if (!slot) return Log::Error("level {} has no level slot, so the map leaves it out", level);
    const Vec3 position = slot->Owner().Position() + UP * stageItemUpMargin;
    const Ref<Object> badge =
        Instantiate(stageItemPrefab, position, stageItemPrefab->Prototype().LocalRotation(), canvas->Owner());
    stageImgs.push_back(badge);

    const Ref<StageItem> stage = badge->Get<StageItem>();
    const int saved = SavedLevel();
    // With saved level 5, level 4 is a won one with its stars, 5 is the active one and 6 is
    // inactive, the last two without stars.
    if (level < saved) {
        stage->Init(StageItemState::Default, level, STARS_OF_A_WON_LEVEL);
    } else {
        stage->Init(level == saved ? StageItemState::Active : StageItemState::Inactive, level, 0);
    }
    if (level == saved) CurrentStage = stage;
}

void MapUIManager::InitPath() {
    // Starts at 1 to pair each badge with the one before it; no badge or a single one gives no
    // stroke.
    for (std::size_t i = 1; i < stageImgs.size(); ++i)
        LinkPaths(stageImgs[i - 1]->Position(), stageImgs[i]->Position());
}

void MapUIManager::LinkPaths(Vec3 from, Vec3 to) {
    // The quarter turn about the right axis lays the image's height, not its depth, along the
    // path.
    const Quat lyingAlong = LookRotation(to - from) * AngleAxis(90, RIGHT);
    const Ref<Object> stroke = Instantiate(pathImagePrefab, (from + to) / 2.0f, lyingAlong, canvas->Owner());
    // First among its siblings, so that the badges are drawn over it.
    stroke->SetSiblingIndex(0);
    const Ref<Image> image = stroke->Get<Image>();
    // The height is in the stroke's local units, hence the division: a distance of 30 at a world
    // scale of 0.1 needs a height of 300. The width stays as the prefab has it.
    image->GetRect()->SetSize({image->GetRect()->Size().x, glm::distance(from, to) / stroke->WorldScale().y});
    image->SetAlpha(0);
    pathImgs.push_back(image);
}

void MapUIManager::FadeMapUI(float target) {
    // Badges return to the prefab's own scale, not to 1. Its x stands for all axes, so the prefab
    // must be scaled evenly.
    const float scale = target == 1 ? stageItemPrefab->Prototype().LocalScale().x : 0;
    for (const Ref<Image>& stroke : pathImgs) Tweens::Fade(stroke, target, imgsFadeOutDuration);
    for (const Ref<Object>& badge : stageImgs) {
        Tweens::Scale(badge, scale, imgsFadeOutDuration).SetEase(target != 0 ? Ease::OutBack : Ease::InBack);
    }
}

}  // namespace TRAMELGameKit
