#pragma once

#include "tutorials/steps/tutorial_base.h"

/// One-step tutorials that point at a feature once, the first time it matters. Their `Force` operations are for the
/// overlay's button, so that the taught action happens from there.
namespace Vostrel {

class HudPower;

/// On the full home screen of `targetLevel`.
class TutorialUpgrade : public TutorialBase {
public:
    void Describe(Fields& f) override;
    void Expose(Methods& m) override;
    void ForcePlayInUpgradeScene();

private:
    void Started() override;
    void Disabled() override;
    void OnLevelStart() override {}
    void InitializeTutorialSteps() override { AddStep(upgradeStep); }
    void OnTutorialStart() override {}
    void UIManager_OnUpgradeScreenDisplayed();

    int targetLevel = 0;
    Ref<TutorialScreen> upgradeStep;
};

/// Freezes the game, gives a token and points at a power's button. The power's own popup takes over from there.
class PowerTutorial : public TutorialBase {
public:
    void Describe(Fields& f) override;
    void Expose(Methods& m) override;
    void ForceClickHUD();
    void ForceClickPopup();

protected:
    void OnTutorialStart() override;

    Ref<HudPower> power;

private:
    void Started() override;
    void InitializeTutorialSteps() override;
    void CloseScreens() override;

    Ref<TutorialScreen> clickInHUD;
};

/// When an enemy first nears the finish line, from `startLevel` on; and whenever a nuke is given away.
class NukeTutorial : public PowerTutorial {
public:
    void Describe(Fields& f) override;

private:
    void OnLevelStart() override;
    void OnTutorialStart() override;

    int startLevel = 5;
};

/// At the start of the level that brings the SWAT button.
class RV_SWAT_Tutorial : public PowerTutorial {
public:
    void Describe(Fields& f) override;

private:
    void OnLevelStart() override;
    void OnTutorialStart() override;
};

}  // namespace Vostrel
