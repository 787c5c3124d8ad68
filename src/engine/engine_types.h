#pragma once

namespace platform {
class Types;
}

/// The components and assets that the engine brings, by folder.
namespace engine {

void RegisterAssetTypes(platform::Types& types);

void RegisterPhysicsTypes(platform::Types& types);
void RegisterNavigationTypes(platform::Types& types);

void RegisterRenderTypes(platform::Types& types);
void RegisterAnimationTypes(platform::Types& types);

void RegisterUiTypes(platform::Types& types);

void RegisterAudioTypes(platform::Types& types);
void RegisterServiceTypes(platform::Types& types);

}  // namespace engine
