#pragma once

#include <string_view>
#include <vector>

#include "battle/bonuses/bonus.h"
#include "screens/declarations.h"

namespace Vostrel {

/// One row of a bonus list.
class UIBonus : public Component {
public:
    /// The colour that highlights numbers in bonus descriptions.
    static constexpr std::string_view UIColor = BONUS_TEXT_COLOR;

    void Describe(Fields& f) override;
    void SetDescription(std::string_view text);
    void SetIcon(Ref<Sprite> sprite);

private:
    Ref<Label> description;
    Ref<Image> icon;
};

/// Its children are the rows.
class UIBonusList : public Component {
public:
    void Describe(Fields& f) override;
    void Populate(const std::vector<Ref<UnitBonus>>& bonuses, int tier);
    void Clear();

private:
    Ref<Template> UIBonusPrefab;
};

}  // namespace Vostrel
