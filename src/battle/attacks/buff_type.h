#pragma once

namespace Vostrel {

/// What is seen clinging to a unit after a hit. `None` and `Stun` show nothing.
enum class BuffType { None, Flamme, Electricity, Stun };

}  // namespace Vostrel
