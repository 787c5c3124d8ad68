/*
 * Checks how skins are unlocked, levelled, raised in tier and saved, against a small catalogue
 * written for the purpose. Open stores that catalogue, builds a BarracksManager on it and records
 * the manager's events as text in the order in which they arrive. Tests then call the manager
 * directly and compare its return values, its state and the recorded events. Reopen repeats this
 * on the stored save to show what outlives a restart.
 */
#include <fmt/format.h>

#include "battle/data/unit_tier_data.h"
#include "kit/save/save_manager.h"
#include "meta/skins/barracks_manager.h"
#include "support/test_world.h"

using namespace Vostrel;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Police with an owned skin of three tiers and a locked one of two; one skin of one tier for the barrier.
class BarracksRules : public TestWorld {
protected:
    static constexpr UnitType POLICE = UnitType::Melee;

    // The settings are the inside of a JSON object, without its braces, because the format string
    // below adds them. The catalogue file comes first since the manager's profile refers to it.
    void Open(std::string_view settings = R"("barracksProfile": "data/skins#all")") {
        AddFile("data/skins.json", R"({"library": {
            "stats": {"type": "UnitProgressionProfile", "attackSpeed": 1},
            "tier": {"type": "UnitTierData", "unitName": "UnitRiotPolice", "progressionProfile": "#stats"},
            "all": {"type": "BarracksProfile", "skinLists": [
                {"unitType": "Melee", "skins": [
                    {"skinType": "Police", "startLevel": 0, "unitTierDatas": [{"extends": "#tier"}, {"extends": "#tier"}, {"extends": "#tier"}]},
                    {"skinType": "Army", "price": 40, "unitTierDatas": [{"extends": "#tier"}, {"extends": "#tier"}]}]},
                {"unitType": "Barrier", "skins": [{"startLevel": 0, "unitTierDatas": ["#tier"]}]}]},
            "none": {"type": "BarracksProfile"}}})");
        barracks = Make(fmt::format(R"({{"BarracksManager": {{{}}}}})", settings))->Get<BarracksManager>();
        // Listeners can be added only once the manager exists, so nothing that it announces while
        // it is being made is recorded.
        barracks->OnSkinUnlock.Add(this, [this] { heard.emplace_back("unlock"); });
        barracks->OnSkinProgressionComplete.Add(this, [this] { heard.emplace_back("complete"); });
        barracks->OnSkinTierChange.Add(
            this, [this](UnitType, SkinType, int tier) { heard.push_back(fmt::format("tier {}", tier)); });
    }

    // The save is loaded before Open so that the new manager starts from the stored progress. The
    // events in heard are not cleared here.
    void Reopen() {
        Restart();
        SaveManager::LoadGame();
        Open();
    }

    Ref<BarracksManager> barracks;
    std::vector<std::string> heard;
};

TEST_F(BarracksRules, ASkinRisesATierEveryThirdLevelAndStopsAtTheLast) {
    Open();
    ASSERT_EQ(barracks->GetCurrentSkinType(POLICE), SkinType::Police);
    // Only the calls that reach a new tier return true: level 3 begins tier 1 and level 6 tier 2,
    // the last of three. The seventh call changes nothing, and the level stays at 6.
    for (bool newTier : {false, false, true, false, false, true, false}) {
        EXPECT_EQ(barracks->LevelUpSkin(POLICE), newTier);
    }
    EXPECT_THAT(heard, ElementsAre("tier 1", "tier 2", "complete"));
    EXPECT_EQ(barracks->GetCurrentSkinLevel(POLICE), 6);
    EXPECT_EQ(barracks->GetCurrentUnitTierData(POLICE)->tier, 2);

    barracks->TierUpSkin(POLICE);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("TierUpSkin(Melee,Police) : Skin Tier Already Maxed Up")));
    EXPECT_TRUE(barracks->IsCurrentSkinMaxedUp(UnitType::Barrier));
}

TEST_F(BarracksRules, ALockedSkinUnlocksWithItsFirstLevelAndEverythingIsSavedAtOnce) {
    Open();
    // A locked skin has tier -1, yet its unit data can still be asked for and is that of the first
    // tier.
    EXPECT_EQ(barracks->GetSkinTier(POLICE, SkinType::Army), -1);
    EXPECT_EQ(barracks->GetUnitTierData(POLICE, SkinType::Army)->tier, 0);
    EXPECT_TRUE(barracks->LevelUpSkin(POLICE, SkinType::Army));
    barracks->SelectSkin(POLICE, SkinType::Army);
    barracks->LevelUpSkin(POLICE);
    // Raising the tier takes the skin straight to level 3, where tier 1 begins. Army has two
    // tiers, so this one also completes it.
    barracks->TierUpSkin(POLICE);
    EXPECT_THAT(heard, ElementsAre("unlock", "tier 1", "complete"));

    Reopen();
    EXPECT_EQ(barracks->GetCurrentSkinType(POLICE), SkinType::Army);
    EXPECT_EQ(barracks->GetCurrentSkinLevel(POLICE), 3);
    EXPECT_EQ(barracks->GetSkinPrice(POLICE, SkinType::Army), 40);
    EXPECT_TRUE(barracks->HasAlreadyBeenSelected(POLICE, SkinType::Army));
}

TEST_F(BarracksRules, ASaveFromAnotherCatalogueIsMadeToFit) {
    GameData& save = SaveManager::currentSave();
    save.initialized = true;
    // The catalogue has no Ninja for this unit, so the selection falls back to Police. Level 50
    // lies far beyond the last tier and must still give tier 2, and skins that the save does not
    // mention get their starting state.
    save.UnitDatas()["UnitRiotPolice"]._skinType = SkinType::Ninja;
    save.SkinProgressionData[POLICE][SkinType::Police] = {50, 0};
    Open();

    EXPECT_EQ(barracks->GetCurrentSkinType(POLICE), SkinType::Police);
    EXPECT_EQ(barracks->GetCurrentUnitTierData(POLICE)->tier, 2);
    EXPECT_FALSE(barracks->LevelUpSkin(POLICE));
    EXPECT_FALSE(barracks->IsSkinUnlocked(POLICE, SkinType::Army));
    EXPECT_EQ(barracks->GetCurrentSkinLevel(UnitType::Barrier), 0);
}

TEST_F(BarracksRules, TheModesWithoutBarracksTakeEachOthersProfile) {
    Open(R"("barracksProgresionMode": "NoBarracks_OldProg",
            "noBarracks_OldProgProfile": "data/skins#none", "noBarracks_NewProgProfile": "data/skins#all")");
    EXPECT_FALSE(barracks->EnableBarracks());
    // The "none" profile lists no skins, so finding two shows that the profile named for the other
    // mode was used.
    EXPECT_EQ(barracks->GetSkinProgressions(POLICE).size(), 2u);
}

}  // namespace
