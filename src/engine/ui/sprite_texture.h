#pragma once

#include "engine/render/gl.h"
#include "platform/sprite.h"

namespace engine {

using namespace platform;

/// The sprite drawn with about that many pixels along its longer side: premultiplied, the bottom row first, and kept
/// for the run. With mipmaps it may be shown at any smaller size.
const gl::Texture& SpriteTexture(const Sprite& sprite, int pixels, bool mipmaps = false);

/// False until it has been drawn.
bool IsOpaque(const Sprite& sprite);

}  // namespace engine
