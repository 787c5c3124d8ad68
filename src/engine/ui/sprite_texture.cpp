#include "engine/ui/sprite_texture.h"

#include <SDL_image.h>

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/render/overlay.h"
#include "platform/log.h"
#include "platform/run_state.h"

namespace engine {

namespace {

struct SpriteTextures {
    std::map<std::tuple<Handle, int, bool>, gl::Texture> made;
};

/// Two sizes to each doubling, so that a picture that grows is not drawn anew in every frame.
int StandardSize(int pixels) {
    for (int size : {16, 24, 32, 48, 64, 96, 128, 192, 256, 384, 512, 768}) {
        if (size >= pixels) return size;
    }
    return 1024;
}

std::vector<Uint8> PremultipliedFromBottom(const SDL_Surface& surface) {
    std::vector<Uint8> bytes;
    bytes.reserve(static_cast<std::size_t>(surface.w) * surface.h * 4);
    for (std::ptrdiff_t row = surface.h - 1; row >= 0; --row) {
        const Uint8* pixel = static_cast<const Uint8*>(surface.pixels) + row * surface.pitch;
        for (int column = 0; column < surface.w; ++column, pixel += 4) {
            for (int channel : {0, 1, 2}) bytes.push_back(static_cast<Uint8>((pixel[channel] * pixel[3] + 127) / 255));
            bytes.push_back(pixel[3]);
        }
    }
    return bytes;
}

gl::Texture Rasterise(const Sprite& sprite, int pixels) {
    SDL_RWops* file = SDL_RWFromConstMem(sprite.Svg().data(), static_cast<int>(sprite.Svg().size()));
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        file ? IMG_LoadSizedSVG_RW(file, pixels, pixels) : nullptr, SDL_FreeSurface);
    if (file) SDL_RWclose(file);
    if (surface) return {surface->w, surface->h, PremultipliedFromBottom(*surface).data()};
    Log::Error("{}: cannot be drawn: {}", sprite.AssetPath(), SDL_GetError());
    const Uint8 clear[4] = {};
    return {1, 1, clear};
}

}  // namespace

const gl::Texture& SpriteTexture(const Sprite& sprite, int pixels, bool mipmaps) {
    const int size = StandardSize(pixels);
    if (sprite.model) return ModelPortrait(*sprite.model, std::clamp(size, 64, 512), sprite.turn);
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
