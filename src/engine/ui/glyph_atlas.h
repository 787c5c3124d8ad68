#pragma once

#include <unordered_map>

#include "engine/render/gl.h"

namespace engine {

using namespace platform;

/// The distance fields of the characters drawn so far, in one texture that serves every size of text.
class GlyphAtlas {
public:
    struct Glyph {
        Area bounds;  // from the pen, in shares of the text's size
        Area uv;
    };

    /// An atlas that has run full starts again here.
    void BeginFrame();
    /// A glyph for which there is no room is blank for this frame.
    const Glyph& Find(char32_t character);
    const gl::Texture& Texture() const { return texture; }

private:
    static constexpr int SIDE = 2048;

    Glyph Add(char32_t character);

    gl::Texture texture{SIDE, SIDE, nullptr, gl::Texture::Format::Red};
    std::unordered_map<char32_t, Glyph> glyphs;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    bool full = false;
};

}  // namespace engine
