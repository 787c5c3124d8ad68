/*
 * Shows one model out of a list according to CurrentUnitLevel, and plays the effects of an
 * upgrade. Levels count from 1 and list indices from 0, so level 1 shows units[0]. Started puts
 * the platform in its first state, and UpgradeUnit moves it on one model at a time.
 */
#include "meta/stage/upgrade_platform.h"

#include "platform/animation.h"
#include "platform/fields.h"
#include "platform/particles.h"
#include "platform/random.h"

namespace Vostrel {

void UpgradePlatform::Describe(Fields& f) {
    f("unitName", unitName).NotEmpty();
    f("units", units).NotEmpty();
    f("spawnParticles", spawnParticles);
    f("upgradeParticles", upgradeParticles);
    f("cylinderMesh", cylinderMesh);
    f("lockTransform", lockTransform);
    f("unlockTransform", unlockTransform);
    f("unlockMat", unlockMat);
    f("lockMat", lockMat);
}

void UpgradePlatform::Started() {
    for (const Ref<Object>& model : units) model->SetActive(false);
    CurrentUnitLevel = 1;
    CurrentModel()->SetActive(true);
}

void UpgradePlatform::LockPlatform(bool locked) {
    lockTransform->SetActive(locked);
    unlockTransform->SetActive(!locked);
    cylinderMesh->material = locked ? lockMat : unlockMat;
}

void UpgradePlatform::SetUnitGrade(int, bool levelUp) {
    for (const Ref<Animator>& animator : CurrentModel()->GetAllInChildren<Animator>()) {
        animator->SetTrigger("Victory");
        // Drawn anew for each animator, so those of one model can get different values.
        animator->SetBool("Random", Random().Fraction() > 0.5f);
    }
    if (levelUp) upgradeParticles->Play();
}

void UpgradePlatform::UpgradeUnit() {
    // With 3 models, level 3 is the last: going on would make CurrentModel ask for index 3 and
    // throw.
    if (CurrentUnitLevel >= std::ssize(units)) return;
    spawnParticles->Play();
    // CurrentModel follows CurrentUnitLevel, so the old model must be hidden before the increment
    // and the new one shown after it.
    CurrentModel()->SetActive(false);
    ++CurrentUnitLevel;
    CurrentModel()->SetActive(true);
}

}  // namespace Vostrel
