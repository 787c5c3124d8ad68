/*
 * Names the skins that profiles, progressions and unlock conditions refer to.
 */
#pragma once

namespace Vostrel {

enum class SkinType { Default, Army, Electric, Ninja, AntiRiot, Tank, PostApo, Police, Civil };

}  // namespace Vostrel
