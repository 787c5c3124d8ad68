/*
 * Dresses one map badge for its level and places the marker between two stages. A badge carries
 * three faces; Created hides them all and Init shows the one for the level's state.
 */
#include "screens/map/stage_item.h"

#include "platform/fields.h"
#include "platform/number_text.h"
#include "platform/ui_graphics.h"

namespace TRAMELGameKit {

void StageItem::Describe(Fields& f) {
    // The order must match StageItemState, because Init uses the state's number as the index:
    // Default is 0, Active 1, Inactive 2.
    auto& [won, saved, ahead] = faces;
    f("stageDefault", won.object);
    f("stageActive", saved.object);
    f("stageInactive", ahead.object);
    f("stageDefaultLevelText", won.levelText);
    f("stageActiveLevelText", saved.levelText);
    f("stageInactiveLevelText", ahead.levelText);
    f("starsItem", starsItem);
    f("tutorialObj", tutorialObj);
    f("tutorialText", tutorialText);
}

void StageItem::Created() {
    for (const Face& face : faces) face.object->SetActive(false);
}

void StageItem::Init(StageItemState state, int levelNumber, int starCount) {
    Owner().SetLocalScale(0);
    const Face& face = faces.at(static_cast<std::size_t>(state));
    // Init switches no other face off, so it is meant to run once for each badge.
    face.object->SetActive(true);
    face.levelText->text = NumberText(levelNumber);
    if (levelNumber == 1) {
        tutorialText->text = "Tutorial";
    } else {
        tutorialObj->SetActive(false);
    }
    // starCount must not exceed the number of children of starsItem.
    for (int i = 0; i < starCount; ++i) starsItem->Child(i)->SetActive(true);
}

void Frontier::PlaceFrontier(Vec3 thisStage, Vec3 nexStage) {
    Owner().SetPosition((thisStage + nexStage) / 2.0f);
    Owner().LookAt(nexStage);
}

}  // namespace TRAMELGameKit
