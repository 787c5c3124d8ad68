#include "engine/ui/sprite_texture.h"

#include <SDL_image.h>

#include <algorithm>
#include <bit>
#include <map>
#include <memory>
#include <tuple>

#include "engine/render/overlay.h"
#include "platform/log.h"
#include "platform/run_state.h"

namespace engine {

namespace {

constexpr int SMALLEST_PORTRAIT = 66, LARGEST_PORTRAIT = 520;

struct SpriteTextures {
    std::map<std::tuple<Handle, int, bool>, gl::Texture> made;
};

using Drawing = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

/// Two sizes to each doubling, so that a picture that grows is not drawn anew in every frame.
int StandardSize(int pixels) {
    for (int size : {17, 24, 33, 48, 66, 96, 130, 192, 260, 384, 520, 768}) {
        if (size >= pixels) return size;
    }
    return 1020;
}

Drawing Draw(const Sprite& sprite, int pixels) {
    SDL_RWops* file = SDL_RWFromConstMem(sprite.Svg().data(), static_cast<int>(sprite.Svg().size()));
    Drawing drawing(file ? IMG_LoadSizedSVG_RW(file, pixels, pixels) : nullptr, SDL_FreeSurface);
    if (file) SDL_RWclose(file);
    return drawing;
}

/// A software driver would stop to compile its shaders anew for such a texture.
bool HasPowerOfTwoSide(const SDL_Surface& surface) {
    return std::has_single_bit(static_cast<unsigned>(surface.w)) ||
           std::has_single_bit(static_cast<unsigned>(surface.h));
}

void PremultiplyAndFlip(SDL_Surface& surface) {
    auto* top = static_cast<Uint8*>(surface.pixels);
    Uint8* end = top + std::ptrdiff_t{surface.h} * surface.pitch;
    for (Uint8* pixel = top; pixel < end; pixel += 4) {
        if (pixel[3] == 255) continue;
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<Uint8>((pixel[channel] * pixel[3] + 127) / 255);
    }
    for (Uint8* bottom = end - surface.pitch; top < bottom; top += surface.pitch, bottom -= surface.pitch) {
        std::swap_ranges(top, top + surface.pitch, bottom);
    }
}

gl::Texture Rasterise(const Sprite& sprite, int pixels) {
    Drawing drawing = Draw(sprite, pixels);
    if (drawing && HasPowerOfTwoSide(*drawing)) drawing = Draw(sprite, pixels + pixels / 8);
    if (drawing) {
        PremultiplyAndFlip(*drawing);
        return {drawing->w, drawing->h, drawing->pixels};
    }
    Log::Error("{}: cannot be drawn: {}", sprite.AssetPath(), SDL_GetError());
    const Uint8 clear[4] = {};
    return {1, 1, clear};
}

}  // namespace

const gl::Texture& SpriteTexture(const Sprite& sprite, int pixels, bool mipmaps) {
    // What is blown up further is a glow or a backdrop, which would take several frames' time and look no better.
    const int most = std::max(LARGEST_PORTRAIT, CeilToInt(2 * std::max(sprite.Size().x, sprite.Size().y)));
    const int size = StandardSize(std::min(pixels, most));
    if (sprite.model)
        return ModelPortrait(*sprite.model, std::clamp(size, SMALLEST_PORTRAIT, LARGEST_PORTRAIT), sprite.turn);
    auto& made = RunState<SpriteTextures>().made;
    const std::tuple key(sprite.GetHandle(), size, mipmaps);
    auto found = made.find(key);
    if (found == made.end()) {
        found = made.emplace(key, Rasterise(sprite, size)).first;
        if (mipmaps) found->second.MakeMipmaps();
    }
    return found->second;
}

}  // namespace engine
