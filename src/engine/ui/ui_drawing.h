#pragma once

namespace engine {

/// Throws, with one line for the player, when a font is not installed.
void RequireFonts();

/// Draws every canvas into the bound target. A canvas puts this into the `Overlay` when it is enabled.
void DrawCanvases();
/// Whether some opaque image fills the screen.
bool CanvasesHideWorld();

}  // namespace engine
