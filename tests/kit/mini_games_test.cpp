/*
 * Plays the two tapping games in their scene and applies colour schemes to materials, a light and
 * objects. The games are reached through their instances, driven by taps and waiting, and judged
 * by what the screen parts show. The skin tests put a level into the save first, build the manager
 * with one item of each kind and read the shared materials back.
 */
#include "kit/color_skins/skin_manager.h"
#include "kit/save/save_manager.h"
#include "kit/tap_games/tap_fast_sequence.h"
#include "kit/tap_games/timed_tap_sequence.h"
#include "platform/sprite.h"
#include "platform/ui_graphics.h"
#include "playtest/hand.h"
#include "support/test_world.h"

namespace {

using namespace Vostrel;
using testing::ElementsAre;
using enum TimedTapColors;

class TapGames : public TestWorld {
public:
    TapGames() { LoadScene("TapGames"); }
    void Tap() { playtest::Hand(*this).Tap({100, 100}); }
    static Ref<Object> Part(const std::string& path) { return Scenes::FindObject("Screen/" + path); }
};

TEST_F(TapGames, FastTapsFillAGaugeThatDrains) {
    const auto game = TapFastSequence::Instance();
    TapFastSequenceUI::Instance()->OnHUDStartDisplay();
    game->StartSequence();
    for (int i = 0; i < 30; ++i) Tap();
    EXPECT_GT(game->CurrentTapPercent, 0.9f);

    // The taps leave the gauge somewhere above 0.9, so it is set to full to give the drain a known
    // start. One second takes away about a third.
    game->CurrentTapPercent = 1;
    Wait(1);
    EXPECT_NEAR(Part("Fast/Gauge")->Get<Image>()->fillAmount, 0.654f, 0.005f);
    game->StopSequence();
    Wait(0.4f);
    EXPECT_FALSE(Part("Fast")->IsActive());
}

TEST_F(TapGames, OneTapStopsTheArrowOnAColour) {
    const auto game = TimedTapSequence::Instance();
    std::vector<TimedTapColors> results;
    game->OnSequenceStopped.Add(this, [&](TimedTapColors color) { results.push_back(color); });
    game->StartSequence(0.25f);
    Wait(8 + 1.85f);  // a whole swing, and on to the middle
    Tap();
    // The round is over after the first tap, so this one must add no second result.
    Tap();
    EXPECT_THAT(results, ElementsAre(Green));
    const Vec3 reach = Part("Timed/Dial/Arrow")->Position() - Part("Timed/Dial")->Position();
    // The arrow is about 200 long, and 200 / sqrt(2) is 141 both ways, so it stands near 45
    // degrees, in the green part.
    EXPECT_LT(glm::distance(reach, Vec3(141, 141, 0)), 15);

    game->StartSequence(1);
    Wait(2);
    EXPECT_EQ(Part("Timed")->Get<CanvasGroup>()->alpha, 1) << "the last round's end does not hide this one";
    // A stop with true hides the dial but reports no colour, so the results stay at one.
    game->StopSequence(true);
    Wait(1.6f);
    EXPECT_EQ(Part("Timed")->Get<CanvasGroup>()->alpha, 0);
    EXPECT_EQ(results.size(), 1u);

    // The bands mirror each other around 45 degrees, and a limit belongs to the better colour: 10
    // and 80 are both orange, 9.5 and 80.5 both red.
    const std::pair<float, TimedTapColors> edges[] = {{9.5f, Red}, {10, Orange}, {20, Yellow}, {30, LightGreen},
                                                      {40, Green}, {50, Green},  {80, Orange}, {80.5f, Red}};
    for (const auto& [angle, color] : edges) EXPECT_EQ(TimedTapSequence::GetColor(angle), color) << angle;
}

class ColorSkins : public TestWorld {
public:
    // The level has to be in the save before the manager is made and takes its first step, as that
    // is when the scheme is chosen.
    Ref<Object> MakeAt(int level) {
        SaveManager::currentSave().SetLevel(level);
        // The three materials differ only in _Scheme, so reading that number back from the roof
        // tells which one replaced it.
        AddFile("materials/test.json", R"({"type": "Material", "library": {"wall": {}, "roof": {},
            "a": {"floats": {"_Scheme": 0}}, "b": {"floats": {"_Scheme": 1}}, "c": {"floats": {"_Scheme": 2}}}})");
        // The wall has four colours while the other lists have three entries, so the scheme with
        // index 3 exists for the wall alone.
        const Ref<Object> root = Make(R"({
            "SkinManager": {"changeSkin": true, "skinItems": ["."], "skinItemsReplaceMaterialParam": ["."],
                            "skinItemsCustomParam": ["More"], "skinItemsLightColor": ["More"], "skinItemsReplaceTextureParam": ["More"]},
            "SkinItemColor": {"mat": "materials/test#wall", "skins": ["#ff0000", "#00ff00", "#0000ff", "#000000"]},
            "SkinItemReplaceMaterial": {"currentMaterial": "materials/test#roof",
                                        "mats": ["materials/test#a", "materials/test#b", "materials/test#c"]},
            "SkinModules": {"parents": ["A", "B", "C"]},
            "children": {"A": {}, "B": {}, "C": {}, "More": {"Light": {},
                "SkinItemCustomParam": {"mat": "materials/test#wall", "param": "Trim", "skins": ["ink", "ink", "#00ff00"]},
                "SkinItemLightColor": {"lightItem": ".", "skins": ["ink", "ink", "ink"], "shadowStrengths": [0, 0, 0.5]},
                "SkinItemReplaceTexture": {"mat": "materials/test#wall",
                    "texs": ["sprites/icons/coin.svg", "sprites/icons/coin.svg", "sprites/icons/gem.svg"]}}}})");
        Step();
        return root;
    }
    static Color Wall() { return Assets::Load<Material>("materials/test#wall")->MainColor(); }
};

TEST_F(ColorSkins, TheSavedLevelChoosesTheScheme) {
    // Level 27 leads to index 2, the third entry of each list: blue, material c, the gem, a shadow
    // of 0.5 and object C.
    const Ref<Object> root = MakeAt(27);
    EXPECT_EQ(Wall(), (Color{0, 0, 1}));
    EXPECT_EQ(Assets::Load<Material>("materials/test#roof")->GetFloat("_Scheme"), 2);
    const auto wall = Assets::Load<Material>("materials/test#wall");
    EXPECT_EQ(wall->GetColor("_Trim"), (Color{0, 1, 0}));
    EXPECT_EQ(wall->GetTexture("_MainTex"), Assets::Load<Sprite>("sprites/icons/gem.svg"));
    EXPECT_EQ(root->GetInChildren<Light>()->shadowStrength, 0.5f);
    EXPECT_TRUE(root->Find("C")->IsActive() && !root->Find("A")->IsActive());
}

TEST_F(ColorSkins, ASchemeThatOneItemLacksChangesNothing) {
    // Level 15 has made the wall red. The wall does have a fourth colour, black, so staying red
    // shows that the lists are checked before the first change is made.
    MakeAt(15)->Get<SkinManager>()->SetSkin3();
    EXPECT_EQ(Wall(), (Color{1, 0, 0}));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("no colour scheme 3")));
}

}  // namespace
