#pragma once

#include "screens/declarations.h"

/// The classes that the meta-game's headers hold references to, beyond those of the screens.
namespace platform {
class ScrollView;
}

namespace TRAMELGameKit {
class Screen_Barracks;
class ScrollUIButton;
}  // namespace TRAMELGameKit

namespace Vostrel {
class PopupDescription;
class PopupStarterPack;
class RotatePad;
class ShopButton;
class SkinDetailsPopup;
class SkinProgression;
class UIBonusList;
class UIIntSlider;
class UILevelSlider;
class UISkinTierDetailPopup;
class UIUnitUpgradePanel;
class UnitSkinButton;
class UnitTierData;
}  // namespace Vostrel
