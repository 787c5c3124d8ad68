/*
 * Forward declarations let a header name these classes without including their definitions, so
 * headers that refer to each other form no cycle. Code that uses their members needs the full
 * header. Each name must stand in its class's own namespace.
 */
#pragma once

#include "kit/namespaces.h"

/// The classes that the screens' headers hold references to.
namespace platform {
class Button;
class Camera;
class CanvasGroup;
class Image;
class Label;
class PanelAnimator;
class ParticleEffect;
class Rect;
class Slider;
class Sprite;
class Template;
class Toggle;
}  // namespace platform

namespace TRAMELGameKit {
class Screen;
class Screen_Debug_Rewarded;
class Screen_HUD;
class Screen_LevelCompleted;
class Screen_LevelFailed;
class Screen_PopupEnemy;
class Screen_Upgrade;
class UIButton;
}  // namespace TRAMELGameKit

namespace Vostrel {
class DailyRewardUI;
class EnergySlider;
class NukeManager;
class PopUpReward;
class PopupInfo;
class RV_SWAT_Manager;
class RVButton;
class SpinWheel;
class StarterPackButton;
class UIManager;
class UISmoothInt;
class UITutorial;
class UIUnitShopReforged;
}  // namespace Vostrel
