#pragma once

#include "tutorials/steps/tutorial_base.h"

/// One-step tutorials that point at a feature once, the first time it matters. Their `Force` operations are for the
/// overlay's button, so that the taught action happens from there.
namespace Vostrel {

class NukeManager;
class RV_SWAT_Manager;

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

/// When an enemy first nears the finish line, from `startLevel` on; and whenever a nuke is given away.
class NukeTutorial : public TutorialBase {
public:
    void Describe(Fields& f) override;
    void Expose(Methods& m) override;
    void ForceClickHUD();
    void ForceClickPopup();

private:
    void OnLevelStart() override;
    void InitializeTutorialSteps() override { AddStep(clickInHUD); }
    void OnTutorialStart() override;

    Ref<NukeManager> nukeManager;
    int startLevel = 5;
    Ref<TutorialScreen> clickInHUD;
};

/// At the start of the level that brings the SWAT button.
class RV_SWAT_Tutorial : public TutorialBase {
public:
    void Describe(Fields& f) override;
    void Expose(Methods& m) override;
    void ForceClickHUD();
    void ForceClickPopup();

private:
    void OnLevelStart() override;
    void InitializeTutorialSteps() override { AddStep(clickInHUD); }
    void OnTutorialStart() override;

    Ref<RV_SWAT_Manager> swatManager;
    Ref<TutorialScreen> clickInHUD;
};

}  // namespace Vostrel
