#pragma once

#include <string>
#include <vector>

#include "kit/namespaces.h"

namespace platform {
class Material;
class ModelRenderer;
class ParticleEffect;
}  // namespace platform

namespace Vostrel {

/// A pedestal of the upgrade stage, with the model of one unit at its current level.
class UpgradePlatform : public Component {
public:
    void Describe(Fields& f) override;

    void LockPlatform(bool locked);
    /// The current model cheers, whatever the level given.
    void SetUnitGrade(int level, bool levelUp);
    /// Shows the next model, if there is one.
    void UpgradeUnit();

    std::string unitName;
    int CurrentUnitLevel = 1;

private:
    void Started() override;
    Ref<Object> CurrentModel() const { return units.at(CurrentUnitLevel - 1); }

    std::vector<Ref<Object>> units;  // one for each level
    Ref<ParticleEffect> spawnParticles, upgradeParticles;
    Ref<ModelRenderer> cylinderMesh;
    Ref<Object> lockTransform, unlockTransform;
    Ref<Material> unlockMat, lockMat;
};

}  // namespace Vostrel
