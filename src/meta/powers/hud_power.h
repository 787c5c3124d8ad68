#pragma once

#include "kit/namespaces.h"
#include "screens/declarations.h"

namespace Vostrel {

class PowerPopUp;

/// What the nuke strike and the SWAT call-in share: a HUD button that fires once a level, for a token or for gems, and
/// explains itself the first time. It belongs on an object that stays active.
class HudPower : public Component {
public:
    void Describe(Fields& f) override;

    void UpdateToken();
    void TryShowButton();
    void DrawButton();
    void HideButton();
    void EnableHUDButton() { WireButton(true); }
    void DisableHUDButton() { WireButton(false); }
    void UpdateButtonColor();
    void ButtonEmptyFeedback();

    /// The button's click.
    void Call();
    /// Spends a token and strikes.
    void Fire();
    /// Gives a token, and has the next press explain the power.
    void GrantForTutorial();
    bool IsPopupOpen() const;
    virtual void AddTokens(int count) = 0;

protected:
    void Started() override;
    void Disabled() override;

    Ref<UIButton> hudButton;
    Ref<Label> tokenAmount;
    Ref<PowerPopUp> popup;
    bool used = false;    // in this level
    bool isTuto = false;  // the next press explains

private:
    virtual int Tokens() const = 0;
    /// The record's flag.
    virtual bool& IsExplained() const = 0;
    /// From here on the button shows without a token.
    virtual int FirstLevel() const = 0;
    virtual void Strike(Vec3 slotPosition) = 0;
    virtual void BeforeDirectFire() {}

    void OnLevelStart();
    void OnAttemptEnd();
    /// Saved with the frame, so that an explanation once shown is not shown again.
    void MarkExplained();
    void WireButton(bool enabled);
    Ref<Image> ButtonImage() const;

    Color whiteColor, grayColor;
    bool buttonIsAlreadyEnable = false;
};

}  // namespace Vostrel
