#include "engine/ui/sprite_texture.h"

#include <SDL_image.h>

#include <algorithm>
#include <bit>
#include <map>
#include <memory>
#include <numeric>
#include <set>
#include <tuple>

#include "engine/render/overlay.h"
#include "platform/log.h"
#include "platform/run_state.h"

namespace engine {

namespace {

constexpr Uint8 NEARLY_OPAQUE = 253;  // gradients are rounded down
constexpr int SMALLEST_PORTRAIT = 66, LARGEST_PORTRAIT = 520;

struct SpriteTextures {
    std::map<std::tuple<Handle, int, bool>, gl::Texture> made;
    std::set<Handle> opaque;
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

/// A longer side near `pixels`. Where it can, it makes the shorter one whole too, or the last row would be half clear.
/// It avoids powers of two, for which a software driver would stop to compile its shaders anew.
int FittingSize(const Sprite& sprite, int pixels) {
    const int longer = CeilToInt(std::max(sprite.Size().x, sprite.Size().y));
    const int shorter = CeilToInt(std::min(sprite.Size().x, sprite.Size().y));
    const int wholeStep = longer / std::gcd(longer, shorter);
    const int step = wholeStep <= pixels / 4 ? wholeStep : 1;
    const auto isPowerOfTwo = [](int side) { return std::has_single_bit(static_cast<unsigned>(side)); };
    int size = (pixels + step - 1) / step * step;
    while (size < 2 * pixels && (isPowerOfTwo(size) || isPowerOfTwo((size * shorter + longer - 1) / longer)))
        size += step;
    return size;
}

bool IsFilled(const SDL_Surface& surface) {
    for (std::ptrdiff_t row = 0; row < surface.h; ++row) {
        const Uint8* alpha = static_cast<const Uint8*>(surface.pixels) + row * surface.pitch + 3;
        for (int column = 0; column < surface.w; ++column, alpha += 4) {
            if (*alpha < NEARLY_OPAQUE) return false;
        }
    }
    return true;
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
    if (const Drawing drawing = Draw(sprite, FittingSize(sprite, pixels))) {
        if (IsFilled(*drawing)) RunState<SpriteTextures>().opaque.insert(sprite.GetHandle());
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

bool IsOpaque(const Sprite& sprite) { return RunState<SpriteTextures>().opaque.contains(sprite.GetHandle()); }

}  // namespace engine
