/*
 * Gives each tracked thing a slot and a new generation, and zeroes the slot's entry at
 * destruction, so that old handles stay dead even after the slot is reused.
 */
#include "platform/ref.h"

#include <stdexcept>
#include <vector>

#include "platform/types.h"

namespace platform {

namespace {

struct Slots {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> vacant;
    std::uint32_t lastGeneration = 0;
};

/// Never destroyed, since static things are tracked too.
Slots& TheSlots() {
    static auto* slots = new Slots;
    return *slots;
}

}  // namespace

Tracked::Tracked() {
    Slots& slots = TheSlots();
    if (slots.vacant.empty()) {
        slots.vacant.push_back(slots.generations.size());
        slots.generations.emplace_back();
        // Growth can move the array, so the pointer that IsAlive() reads must be renewed.
        Handle::living = slots.generations.data();
    }
    handle.slot = slots.vacant.back();
    slots.vacant.pop_back();
    // Incremented before use, so the first generation is 1 and 0 can mean dead.
    handle.generation = slots.generations[handle.slot] = ++slots.lastGeneration;
}

Tracked::~Tracked() {
    TheSlots().generations[handle.slot] = 0;
    TheSlots().vacant.push_back(handle.slot);
}

void ThrowEmptyRef(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    name.pop_back();
    throw std::logic_error("used an empty reference to " + name);
}

}  // namespace platform
