/*
 * Enters the UI's component types in the type registry and ties `.svg` files to sprites; a `World`
 * does this before adding the game's types.
 */
#include "engine/engine_types.h"
#include "platform/types.h"
#include "platform/ui.h"

void engine::RegisterUiTypes(platform::Types& types) {
    using namespace platform;
    types.Add<Sprite>();
    types.AddFile<Sprite>(".svg");
    types.Add<Canvas, Rect, CanvasGroup, ClipArea>();
    types.Add<Image, Label, Spotlight, Shine>();
    types.Add<PointerReceiver, Button, Toggle, ToggleGroup, Slider, ScrollView>();
    types.Add<RowLayout, ColumnLayout, GridLayout>();
    types.Add<PanelAnimator, IdleMotion>();
}
