/*
 * Describes the player's record field by field and holds the setters that need more than a
 * comparison. SaveManager passes the same Describe to loading and to saving, so a name or limit
 * changed here affects both. A change to a unit raises that unit's own event, not one of the whole
 * record.
 */
#include "kit/save/game_data.h"

#include <algorithm>

#include "platform/fields.h"

namespace {
/// Of the campaign and of a unit: far beyond any player, and low enough for sums of levels to fit an int.
constexpr int MAX_LEVEL = 100'000'000;
}  // namespace

namespace Vostrel {

void UnitData::Describe(Fields& f) {
    f("_skinType", _skinType);
    f("_name", _name);
    f("_level", _level).AtLeast(0).AtMost(MAX_LEVEL);
}

// The clamp comes before the comparison: lowering a unit at 0 asks for -1, gets 0 again and raises
// no event.
void UnitData::SetLevel(int level) { SetField(_level, std::clamp(level, 0, MAX_LEVEL), "Level"); }

void UnitData::lvlUp() { SetLevel(_level + 1); }

void SkinProgressionData::Describe(Fields& f) {
    // LOCKED, which is -1, is a valid stored level; from 0 up the skin counts as unlocked.
    f("_currentSkinLevel", _currentSkinLevel).AtLeast(LOCKED);
    f("_skinPrice", _skinPrice);
    f("hasAlreadyBeenEquiped", hasAlreadyBeenEquiped);
}

}  // namespace Vostrel

namespace TRAMELGameKit {

void GameData::Describe(Fields& f) {
    f("_level", _level).AtLeast(1).AtMost(MAX_LEVEL);
    f("_coins", _coins);
    f("_gems", _gems);
    f("_tickets", _tickets);
    f("_nukeTokens", _nukeTokens);
    f("_specialTokens", _specialTokens);
    f("initialized", initialized);
    f("_upgradeUnlocked", _upgradeUnlocked);
    f("_version", _version);
    f("freeRVCount", freeRVCount);
    f("vibrationsEnabled", vibrationsEnabled);
    f("soundsEnabled", soundsEnabled);
    f("haveCompleteUpgradeTutorial", haveCompleteUpgradeTutorial);
    f("haveRetryTutorialLevel", haveRetryTutorialLevel);
    f("haveDoneNukeTutorial", haveDoneNukeTutorial);
    f("haveDoneSWATTutorial", haveDoneSWATTutorial);
    f("totalFreeNukeUsed", totalFreeNukeUsed);
    f("giftTicketAlreadyGiven", giftTicketAlreadyGiven);
    f("lastTimeAppWasClosed", lastTimeAppWasClosed);
    f("lastDailyRewardTime", lastDailyRewardTime);
    f("haveRateTheGame", haveRateTheGame);
    f("haveReceiveFirstReview", haveReceiveFirstReview);
    f("gotNoAds", gotNoAds);
    f("gotStarterPack", gotStarterPack);
    f("gotDystopianPack", gotDystopianPack);
    f("gotDefenderPack", gotDefenderPack);
    f("_unitDatas", _unitDatas);
    f("SkinProgressionData", SkinProgressionData);
}

void GameData::SetLevel(int value) { SetField(_level, std::min(value, MAX_LEVEL), "Level"); }

void GameData::SetUnitDatas(const UnitTable& value) {
    // UnitDatas() hands out the live table itself, so passing that back changes nothing and raises
    // no event. Units have no equality operator, so a different table is not compared by content.
    if (&value == &_unitDatas) return;
    _unitDatas = value;
    OnPropertyChanged("UnitDatas");
}

}  // namespace TRAMELGameKit
