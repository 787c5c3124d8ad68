/*
 * Fills a list with one instantiated row for each bonus, with its text for the given tier and its
 * icon. A refill starts by emptying the list.
 */
#include "screens/widgets/ui_bonus_list.h"

#include "platform/fields.h"
#include "platform/template.h"
#include "platform/ui.h"

namespace Vostrel {

void UIBonus::Describe(Fields& f) {
    f("description", description);
    f("icon", icon);
}

void UIBonus::SetDescription(std::string_view text) { description->text = text; }

void UIBonus::SetIcon(Ref<Sprite> sprite) { icon->sprite = sprite; }

void UIBonusList::Describe(Fields& f) { f("UIBonusPrefab", UIBonusPrefab); }

void UIBonusList::Populate(const std::vector<Ref<UnitBonus>>& bonuses, int tier) {
    Clear();
    for (const Ref<UnitBonus>& bonus : bonuses) {
        const Ref<UIBonus> row = Instantiate(UIBonusPrefab, Owner())->Get<UIBonus>();
        row->SetDescription(bonus->GetUIDescription(tier));
        row->SetIcon(bonus->sprite);
    }
}

// Takes each child, not only those that Populate made, so nothing lasting can be parented to the
// list.
void UIBonusList::Clear() {
    for (const Ref<Object>& row : Owner().Children()) DestroyNow(row);
}

}  // namespace Vostrel
