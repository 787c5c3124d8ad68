/*
 * Checks number formatting against tables and the kit's interface pieces through simulated
 * touches. The fixture puts each described element under a canvas of its own, counts clicks if it
 * finds a button, and steps once before any gesture. Tests then press, drag or wait, and compare
 * clicks, scale, transparency or text.
 */
#include "platform/ui.h"
#include "kit/ui/ui_button.h"
#include "kit/ui/ui_utils.h"
#include "platform/time.h"
#include "support/gestures.h"

using namespace Vostrel;
namespace InputFeed = engine::InputFeed;

namespace {

/// The screen is 540 x 960, so a pixel is two canvas units.
const Vec2 MIDDLE{270, 480};

class KitUi : public TestWorld {
protected:
    // May be called again within a test: the button then becomes the newest one, while the click
    // count carries on. Elements without a button, such as the toast, leave it null.
    Ref<Object> Show(std::string_view json) {
        const Ref<Object> shown = Make(json, Make(R"({"Canvas": {}})"));
        button = shown->GetInChildren<UIButton>();
        if (button) button->OnClick.Add(this, [this] { ++clicks; });
        Step();
        return shown;
    }

    Ref<UIButton> button;
    int clicks = 0;
};

TEST(KiloFormat, AbbreviatesAboveTenThousandWithHalvesToEven) {
    // A unit is used only above ten thousand of the one before, so 10000000 is still 10000k and
    // one more makes 10M. Halves go to the even neighbour: 10.5 gives 10k, 11.5 gives 12k.
    // Negative numbers are left whole.
    const std::pair<int, const char*> whole[] = {{10000, "10000"},  {10001, "10k"},       {10500, "10k"},
                                                 {11500, "12k"},    {10000000, "10000k"}, {10000001, "10M"},
                                                 {-50000, "-50000"}};
    for (const auto& [number, text] : whole) EXPECT_EQ(UIUtils::KiloFormat(number), text);
    const std::pair<double, const char*> real[] = {{1234.5, "1234.5"}, {12500, "12k"},    {1e7, "10000k"},
                                                   {2.5e7, "25M"},     {2e10, "20B"},     {3e13, "30T"},
                                                   {4e16, "40Q"},      {3.4e38, "3.4e38"}};
    for (const auto& [number, text] : real) EXPECT_EQ(UIUtils::KiloFormat(number), text);
}

TEST_F(KitUi, TheReleaseAreaReachesFurtherToTheRight) {
    Show(R"({"Rect": {}, "Image": {}, "UIButton": {}})");
    // In canvas units the finger ends 70 to the left, which is too far, and then 100 to the right,
    // which still counts.
    Drag(*this, MIDDLE, MIDDLE - Vec2(35, 0));
    EXPECT_EQ(clicks, 0);
    Drag(*this, MIDDLE, MIDDLE + Vec2(50, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(KitUi, AButtonShrinksWhilePausedAndRecoversHoweverThePressEnds) {
    const Ref<Object> object = Show(R"({"extends": "templates/ui/button"})");
    Time::SetScale(0);
    // Disabling must be the last ending: each round switches the object on again but not the
    // button, and the checks after the loop need it disabled.
    const Action endings[] = {InputFeed::CancelAll, [&] { object->SetActive(false); }, [&] { button->Enable(false); }};
    for (const Action& ending : endings) {
        object->SetActive(true);
        InputFeed::Press(MIDDLE);
        Wait(0.2f);
        EXPECT_FLOAT_EQ(object->LocalScale().x, UIButton::PRESSED_SCALE);
        ending();
        InputFeed::Release(MIDDLE);
        Wait(0.2f);
        EXPECT_FLOAT_EQ(object->LocalScale().x, 1);
    }
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(engine::TapPointOf(*object));
    button->Enable(true);
    Tap(*this, object);
    EXPECT_EQ(clicks, 1);
}

TEST_F(KitUi, ADraggedButtonScrollsItsListAndDoesNotClick) {
    for (const std::string kind : {"ScrollUIButton", "UIButton"}) {
        clicks = 0;
        const Ref<Object> list = Show(R"({"extends": "templates/ui/scroll_list", "children": {"Content": {"children": {
            "Row": {"Rect": {"size": [800, 3000]}, "Image": {}, ")" +
                                      kind + R"(": {}}}}}})");
        Drag(*this, MIDDLE, MIDDLE + Vec2(0, 100));
        EXPECT_EQ(clicks, 0) << kind;
        EXPECT_LT(list->Get<ScrollView>()->NormalizedPosition().y, 0.95f) << kind;
        Tap(*this, MIDDLE);
        EXPECT_EQ(clicks, 1) << kind;
    }
}

TEST_F(KitUi, AToastComesAndGoesWhilePausedAndASecondShowingStartsAgain) {
    const Ref<CanvasGroup> toast = Show(R"({"extends": "templates/ui/toast"})")->Get<CanvasGroup>();
    Time::SetScale(0);
    UIUtils::DisplayAndHidePopup(toast, 0.3f, 2);
    Wait(1);
    UIUtils::DisplayAndHidePopup(toast, 0.3f, 2);
    // Counted from the second call, the toast is full at 1.9 seconds, fading at 2.2 and gone at
    // 2.4. Had the first showing gone on, it would have begun to fade about a second sooner.
    Wait(1.9f);
    EXPECT_EQ(toast->alpha, 1);
    Wait(0.3f);
    EXPECT_LT(toast->alpha, 1);
    EXPECT_TRUE(toast->Owner().IsActive());
    Wait(0.2f);
    EXPECT_FALSE(toast->Owner().IsActive());
}

TEST_F(KitUi, RepeatedBumpsLeaveTheScaleAsItWasAndACountEndsOnItsValue) {
    const Ref<Label> label = Show(R"({"extends": "templates/ui/label"})")->Get<Label>();
    // If a bump took the scale it finds in mid-swing for the resting scale, the error would grow
    // with each call.
    for (int i = 0; i < 5; ++i) {
        UIUtils::BumpText(label->Owner(), 0.5f, 0.4f, 1);
        Wait(0.1f);
    }
    Wait(0.5f);
    EXPECT_FLOAT_EQ(label->Owner().LocalScale().x, 1);

    std::string last;
    label->StartRoutine(UIUtils::ChangeTextValueOverTimeWithBump(
        label, 0.4f, 99.9f, 3, 1.2f, 0.1f, [&] { last = label->text; }, 0.1f, "+"));
    Wait(0.7f);
    // The fraction of 99.9 is cut off, not rounded up to 100.
    EXPECT_EQ(last, "+99");
}

}  // namespace
