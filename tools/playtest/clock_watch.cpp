#include "playtest/clock_watch.h"

#include "engine/services/ad_card.h"
#include "kit/save/save_manager.h"
#include "level/flow/level_manager.h"
#include "platform/scenes.h"
#include "platform/time.h"
#include "screens/framework/cover.h"

namespace playtest {

std::string WhatCoversTheLevel() {
    const Ref<LevelManager> level = LevelManager::Instance();
    if (!level || !level->IsUnderway()) return {};
    if (const auto card = Scenes::Find<engine::AdCard>()) return card->Owner().Path();
    const Ref<Cover> cover = Cover::Shown();
    return cover ? cover->Owner().Path() : std::string();
}

ClockWatch::ClockWatch(Session& session) { session.afterEachFrame.Add(this, &ClockWatch::Look); }

void ClockWatch::Look() {
    if (!coveredBy.empty() && Time::Delta() > 0 && !std::exchange(told, true)) {
        Log::Error("game time ran on behind {}, at level {}, time scale {}", coveredBy, SavedLevel(), Time::Scale());
    }
    std::string now = WhatCoversTheLevel();
    if (now != coveredBy) told = false;
    coveredBy = std::move(now);
}

}  // namespace playtest
