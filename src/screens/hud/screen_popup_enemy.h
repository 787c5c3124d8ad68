/*
 * Declares a popup that can present either of two enemies: the screen owns one set of name,
 * description and picture for each thrower, two getters lend them out, and the Display overload
 * that takes an EnemyPopupData receives the set to present.
 */
#pragma once

#include <string>

#include "screens/framework/screen.h"

namespace TRAMELGameKit {

enum class EnemyType { StoneThrower, MolotovThrower };

struct EnemyPopupData {
    void Describe(Fields& f);

    // Both sets held by Screen_PopupEnemy start with these texts, the molotov one too, until other
    // values are put in.
    std::string enemyName = "Stone Thrower";
    std::string enemyDescription = "Weaker, but hard to reach";
    Ref<Object> enemyIMG;
};

/// Introduces a new enemy before its first level. Time stands still until Continue.
class Screen_PopupEnemy : public Screen {
public:
    void Describe(Fields& f) override;
    void Expose(Methods& m) override;
    void Display() override;
    void Display(const EnemyPopupData& enemy);

    void BTNContinue_OnClick();
    void OnOutroEnd();

    // A reference into this screen, valid only while the screen lives.
    const EnemyPopupData& StoneThrowerDatas() const { return _stoneThrowerDatas; }
    const EnemyPopupData& MolotovThrowerDatas() const { return _molotovThrowerDatas; }

private:
    void Started() override;

    EnemyPopupData _stoneThrowerDatas, _molotovThrowerDatas;
    Ref<UIButton> btnContinue;
    Ref<Label> txtEnemyName, txtEnemyDescription;
    bool hasAlreadyClicked = false;
};

}  // namespace TRAMELGameKit
