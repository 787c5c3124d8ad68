#pragma once

#include <string>

#include "meta/powers/hud_power.h"

namespace Vostrel {

/// The helicopter. Its animation calls `OnSpawn` when it is over the street.
class RV_SWAT_Event : public Component {
public:
    void Describe(Fields& f) override;
    void Expose(Methods& m) override;

    void OnSpawn();
    bool SpawnUnit(Vec3 position);

private:
    void Enabled() override;

    std::string unitName;
    Ref<Object> spawn;        // where the unit lands
    Ref<Object> spawnHeight;  // and how high
};

/// The SWAT call-in.
class RV_SWAT_Manager : public HudPower {
public:
    static constexpr int FIRST_LEVEL = 10;

    void Describe(Fields& f) override;

    void CallSWAT() { Call(); }
    void StartSwating() { Fire(); }
    void ForceTutorial() { GrantForTutorial(); }
    int RemainingSWATToken() const { return Tokens(); }
    void AddTokens(int count) override;

    Ref<RV_SWAT_Event> swatEvent;  // the last call-in

private:
    void Started() override;
    int Tokens() const override;
    bool& IsExplained() const override;
    int FirstLevel() const override { return FIRST_LEVEL; }
    void Strike(Vec3 slotPosition) override;
    void BeforeDirectFire() override;
    void Recall();

    Ref<Template> swatEventPrefab;
};

}  // namespace Vostrel
