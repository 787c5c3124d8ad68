/*
 * Fills a row with one cell per skin of a unit type and keeps a preview of the equipped skin
 * beside it. Enabling the row runs Init, which reads skins, levels and tiers from BarracksManager,
 * and then subscribes to the popups and the gem button. Clicking a cell opens the details popup;
 * selecting one equips its skin and renews the preview. Cells are found by id, which is their
 * index in _skinButtons, so sorting for display moves the child objects and leaves that vector
 * alone.
 */
#include "meta/barracks/unit_skin_list.h"

#include <fmt/core.h>

#include <algorithm>

#include "battle/catalogue/unit_data_base.h"
#include "kit/save/save_manager.h"
#include "kit/ui/ui_button.h"
#include "meta/barracks/screen_barracks.h"
#include "meta/barracks/skin_details_popup.h"
#include "meta/barracks/unit_preview.h"
#include "meta/barracks/unit_skin_button.h"
#include "meta/shop/screen_shop.h"
#include "meta/skins/barracks_manager.h"
#include "platform/fields.h"
#include "platform/ui.h"
#include "screens/framework/ui_manager.h"
#include "screens/framework/ui_smooth_int.h"

namespace Vostrel {

namespace {

int IdOf(Ref<UnitSkinButton> cell) { return cell->id; }

void MoveToEnd(Object& object) { object.SetSiblingIndex(object.Parent()->ChildCount()); }

}  // namespace

void UnitSkinList::Describe(Fields& f) {
    f("_screen", _screen);
    f("_level", _level);
    f("_unitContainer", _unitContainer);
    f("_unitType", _unitType);
    f("_skinButtonPrefab", _skinButtonPrefab);
    f("_skinButtons", _skinButtons);
    f("emptySpace", emptySpace);
    f("txtGems", txtGems).Optional();
    f("_scrollRect", _scrollRect);
}

void UnitSkinList::Enabled() {
    Init();
    UIManager::Instance()->OnPopUpDisplayed.Add(this, &UnitSkinList::UIManager_OnPopUpDisplayed);
    // The details popup and the UI manager report to the same handler, so either can hide the
    // preview.
    _screen->detailsPopup->OnDisplay.Add(this, &UnitSkinList::UIManager_OnPopUpDisplayed);
    _screen->detailsPopup->OnBought.Add(this, &UnitSkinList::Skin_OnBought);
    _screen->gemButton->OnClick.Add(this, &UnitSkinList::BtnGemBonus_OnClick);
}

void UnitSkinList::Disabled() {
    // Init subscribes to the cells again at each enabling, so handlers left here would pile up.
    for (const auto& cell : _skinButtons) {
        cell->OnClick.RemoveAll(this);
        cell->OnSelect.RemoveAll(this);
    }
    if (const Ref<UIManager> ui = UIManager::Instance()) ui->OnPopUpDisplayed.RemoveAll(this);
    _screen->detailsPopup->OnDisplay.RemoveAll(this);
    _screen->detailsPopup->OnBought.RemoveAll(this);
    _screen->gemButton->OnClick.RemoveAll(this);
    RemoveModel();
}

void UnitSkinList::Init() {
    const SkinList& skins = BarracksManager::Instance()->GetSkinProgressions(_unitType);
    lockedSkins.clear();
    unlockedSkins.clear();
    // Undoes the order of the last filling, in which the locked cells were moved behind the owned
    // ones.
    SortButtonListById();
    _level->text = fmt::format("等级 {}", UnitDataBase::Instance()->GetUnitLevel(_unitType));
    // Sets _currentSkin, which FillCell compares with each skin to find the equipped one.
    UpdateCurrentSkin();
    // FillCell indexes _skinButtons directly, so there must be a cell for each skin by now. With 2
    // cells and 3 skins, one more is created.
    ProvideCells(skins.size());
    for (int id = 0; id < std::ssize(skins); ++id) FillCell(id, skins[id].second);
    SortLockedSkins();
    Layout::RebuildNow(*Owner().Parent());
}

void UnitSkinList::ProvideCells(std::size_t count) {
    for (std::size_t i = count; i < _skinButtons.size(); ++i) _skinButtons[i]->Owner().SetActive(false);
    while (_skinButtons.size() < count) {
        _skinButtons.push_back(Instantiate(_skinButtonPrefab, Owner())->Get<UnitSkinButton>());
    }
}

void UnitSkinList::FillCell(int id, Ref<SkinProgression> skin) {
    const BarracksManager& barracks = *BarracksManager::Instance();
    const Ref<UnitSkinButton> cell = _skinButtons[id];
    cell->Owner().name = NameOf(skin->skinType);
    const bool equipped = skin->skinType == _currentSkin;
    cell->SetSelected(equipped);
    if (equipped) _selectedButton = id;

    const int level = barracks.GetSkinLevel(_unitType, skin->skinType);
    (level < 0 ? lockedSkins : unlockedSkins).push_back(cell);
    cell->Init(id, _unitType, skin->skinType, skin, level, barracks.GetSkinTier(_unitType, skin->skinType),
               _scrollRect);
    cell->OnClick.Add(this, &UnitSkinList::SkinButton_OnClick);
    cell->OnSelect.Add(this, &UnitSkinList::SkinButton_OnSelect);
}

void UnitSkinList::SortButtonListById() {
    std::ranges::stable_sort(_skinButtons, {}, IdOf);
    for (const auto& cell : _skinButtons) MoveToEnd(cell->Owner());
}

// With skins 0 to 4, of which 1 and 3 are locked, the children end as 0, 2, 4, 1, 3 and then the
// empty space.
void UnitSkinList::SortLockedSkins() {
    for (const auto& cell : lockedSkins) MoveToEnd(cell->Owner());
    MoveToEnd(*emptySpace);
}

void UnitSkinList::UpdateCurrentSkin(UnitType unitType) {
    RemoveModel();
    _currentSkin = BarracksManager::Instance()->GetCurrentSkinType(unitType);
    const UnitTierData& tierData = *BarracksManager::Instance()->GetUnitTierData(unitType, _currentSkin);
    _displayModel = UnitPreview::Create(tierData, _unitContainer, Owner().layer);
    UnitPreview::Grow(_displayModel, tierData, 0.4f).Unscaled();
}

void UnitSkinList::RemoveModel() {
    Destroy(_displayModel);
    _displayModel = nullptr;
}

void UnitSkinList::UpdateGems() {
    if (txtGems) txtGems->Value = SaveManager::currentSave().Gems();
}

void UnitSkinList::SkinButton_OnSelect(int id) {
    if (id == _selectedButton) return;
    // Uses the old index, so it must run before _selectedButton changes.
    _skinButtons.at(_selectedButton)->SetSelected(false);
    _selectedButton = id;
    _skinButtons.at(id)->SetSelected(true);
    // The manager has to know the new skin first, because UpdateCurrentSkin reads the equipped one
    // back from it.
    BarracksManager::Instance()->SelectSkin(_unitType, _skinButtons[id]->skinType);
    UpdateCurrentSkin();
}

void UnitSkinList::SkinButton_OnClick(Ref<UnitSkinButton> cell) { _screen->detailsPopup->Init(cell); }

// Every row hears of every purchase.
void UnitSkinList::Skin_OnBought(Ref<UnitSkinButton> cell) {
    // Nothing is erased when the cell belongs to another row or has already been moved, and the
    // purchase is then ignored.
    if (std::erase(lockedSkins, cell) == 0) return;
    // Keeps the owned list sorted: with 0, 2 and 4 owned, a bought 3 goes in before 4. No child
    // object is moved here.
    unlockedSkins.insert(std::ranges::upper_bound(unlockedSkins, cell->id, {}, IdOf), cell);
}

void UnitSkinList::UIManager_OnPopUpDisplayed(bool shown) {
    if (_displayModel) _displayModel->SetActive(!shown);
}

void UnitSkinList::BtnGemBonus_OnClick() {
    // Closed without waiting, so that the popup is not left over the shop.
    _screen->detailsPopup->CloseImmediate();
    UIManager::Instance()->Screens().shopScreen->RedirectToShopGemPos();
}

}  // namespace Vostrel
