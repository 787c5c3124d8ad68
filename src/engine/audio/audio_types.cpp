/*
 * Registers the types for sound, so that they can be found by name.
 */
#include "engine/audio/mixer.h"
#include "engine/engine_types.h"
#include "platform/types.h"

void engine::RegisterAudioTypes(platform::Types& types) { types.Add<AudioClip, AudioSource, SoundGroup>(); }
