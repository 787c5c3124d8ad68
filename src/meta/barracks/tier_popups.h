#pragma once

#include "meta/declarations.h"
#include "platform/tween.h"

namespace Vostrel {

/// What the tier-up popups share: the texts, bonuses and model of one tier, on a panel that fades in and out.
class TierPopup : public Component {
public:
    void Describe(Fields& f) override;
    void Expose(Methods& m) override;

    void SetLevel(int level);
    void SetSprite(Ref<Sprite> sprite);
    /// Makes the tier's model the popup's `unit`.
    Ref<Object> InstanciateUnit(Ref<UnitTierData> tierData);
    void Open();
    virtual void Close();

protected:
    void ShowTier(Ref<UnitTierData> tierData);
    /// The closing fade has ended.
    virtual void OnClosed() { Owner().SetActive(false); }

    Ref<Object> unit;

private:
    void Loaded() override;

    Ref<Label> levelText, unitGrade;
    Ref<Image> image;
    Ref<CanvasGroup> canvasGroup;
    Ref<UIBonusList> bonusList;
    Ref<Object> noBonusText;
    Ref<UILevelSlider> levelSlider;
    Ref<Object> unitTransform;  // the parent of the model
};

/// Shows a tier without ceremony.
class UILevelUp : public TierPopup {
public:
    virtual void PopLevelUp(Ref<UnitTierData> tierData);
};

/// Celebrates a new tier, or a new skin.
class UISkinTierDetailPopup : public TierPopup {
public:
    void Describe(Fields& f) override;

    /// A new skin is shown at once; a new tier takes the place of the one before in a burst.
    void Init(Ref<UnitTierData> tierData, bool newSkin);
    void LevelUpSequence(Ref<UnitTierData> tierData);
    void Close() override;
    void OnPopUpDisplayed(bool value);

private:
    void Enabled() override;
    void Disabled() override;
    void OnClosed() override;
    void SpawnBurst();

    Ref<Label> skinTypeText;
    Ref<Template> spawnParticlePrefab;
    Ref<Object> spawnParticleTransform;
    Ref<RotatePad> rotatePad;
    float lvlUpRotationSpeed = 2;

    bool notifyNewSkinProg = false;
    TweenSequence levelUpSequence;
    Ref<Object> spawnParticles;
};

}  // namespace Vostrel
