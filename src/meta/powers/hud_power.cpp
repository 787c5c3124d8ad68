/*
 * Runs one HUD button through a level: the level's start re-arms it, and a press goes through
 * Call, which ends in a refusal, the buy panel, the explanation or a strike. Fire is reached
 * straight from Call or from the popup, whose claim button runs Call a second time. Subclasses
 * supply the token count, the explained flag, the first level and the strike. Started adds the
 * level listeners and Disabled takes them off again.
 */
#include "meta/powers/hud_power.h"

#include "kit/save/save_manager.h"
#include "kit/ui/ui_button.h"
#include "level/flow/level_manager.h"
#include "level/town/level_handler.h"
#include "level/town/town_generator.h"
#include "meta/powers/power_popups.h"
#include "platform/audio.h"
#include "platform/fields.h"
#include "platform/ui_motion.h"

namespace Vostrel {

namespace {
constexpr Color REFUSAL_COLOR{1, 0, 0};
constexpr float REFUSAL_SECONDS = 0.5f;
}  // namespace

void HudPower::Describe(Fields& f) {
    f("whiteColor", whiteColor);
    f("grayColor", grayColor);
}

void HudPower::Started() {
    LevelManager& level = *LevelManager::Instance();
    level.OnLevelStart.Add(this, &HudPower::OnLevelStart);
    level.OnLevelComplete.Add(this, &HudPower::OnAttemptEnd);
    level.OnLevelFailed.Add(this, &HudPower::OnAttemptEnd);
}

void HudPower::Disabled() {
    if (const auto level = LevelManager::Instance()) {
        level->OnLevelStart.RemoveAll(this);
        level->OnLevelComplete.RemoveAll(this);
        level->OnLevelFailed.RemoveAll(this);
    }
}

/// Something else may have ended the popup's pause, and nobody should buy a strike on an empty street.
void HudPower::OnAttemptEnd() { popup->ClosePopup(true); }

bool HudPower::IsPopupOpen() const { return popup->IsDisplayed; }

void HudPower::OnLevelStart() {
    used = false;
    TryShowButton();
}

void HudPower::UpdateToken() {
    tokenAmount->text = std::to_string(Tokens());
    TryShowButton();
    UpdateButtonColor();
}

// Either condition is enough: a player with one token sees the button before FirstLevel, and from
// that level on it shows even at zero tokens, where a press leads to the buy panel.
void HudPower::TryShowButton() { Tokens() > 0 || SavedLevel() >= FirstLevel() ? DrawButton() : HideButton(); }

void HudPower::DrawButton() {
    EnableHUDButton();
    UpdateButtonColor();
    hudButton->Owner().SetActive(true);
}

void HudPower::HideButton() {
    DisableHUDButton();
    hudButton->Owner().SetActive(false);
}

void HudPower::WireButton(bool enabled) {
    // The exchange returns the previous state, so repeated DrawButton calls add Call just once; a
    // second listener would run it twice per click.
    if (std::exchange(buttonIsAlreadyEnable, enabled) == enabled) return;
    enabled ? hudButton->OnClick.Add(this, &HudPower::Call) : hudButton->OnClick.Remove(this, &HudPower::Call);
    hudButton->SetOn(enabled);
}

Ref<Image> HudPower::ButtonImage() const { return hudButton->Get<Image>(); }

void HudPower::UpdateButtonColor() {
    // A refusal tint still running would paint over the colour set next.
    Tweens::KillAll(ButtonImage());
    ButtonImage()->color = Tokens() <= 0 || used ? grayColor : whiteColor;
}

void HudPower::ButtonEmptyFeedback() {
    Tweens::KillAll(ButtonImage());
    ButtonImage()->color = REFUSAL_COLOR;
    Tweens::Tint(ButtonImage(), grayColor, REFUSAL_SECONDS);
    SoundGroups::Play("Refuse");
}

// With a token and an unexplained power, the first press sets the flag and opens the popup. Its
// claim button calls this again, and now the same checks lead to Fire.
void HudPower::Call() {
    // The HUD is up a moment before the level starts, and the start would forget that the power was used.
    if (!LevelManager::Instance()->IsLevelStarted) return;
    if (used) return ButtonEmptyFeedback();
    if (Tokens() <= 0) return popup->DisplayBuyPopup();
    if (!isTuto && IsExplained()) {
        BeforeDirectFire();
        return Fire();
    }
    MarkExplained();
    isTuto = false;
    popup->OpenPopup();
}

void HudPower::MarkExplained() {
    IsExplained() = true;
    SaveManager::SaveGame();
}

// Takes a token without checking for one, so callers make sure of it: Call tests the count, and
// the popup's purchase adds one first. Marking here covers a power bought before it was ever
// explained.
void HudPower::Fire() {
    MarkExplained();
    AddTokens(-1);
    used = true;
    Strike(CurrentSlot().Owner().Position());
    UpdateButtonColor();
}

void HudPower::GrantForTutorial() {
    // Clears an earlier use in this level, or the tutorial's press would be refused.
    used = false;
    isTuto = true;
    AddTokens(1);
    UpdateButtonColor();
}

}  // namespace Vostrel
