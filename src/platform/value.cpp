/*
 * Builds and edits values whose records are two parallel vectors, keys[i] naming items[i],
 * searched from the front. Set and Erase change both together, and either may invalidate pointers
 * that Find returned.
 */
#include "platform/value.h"

#include <algorithm>
#include <utility>

namespace platform {

Value Value::Of(Kind kind, double number) { return {.kind = kind, .number = number}; }

Value Value::OfText(std::string_view text) { return {.kind = Kind::Text, .text = std::string(text)}; }

const Value* Value::Find(std::string_view key) const {
    const auto found = std::ranges::find(keys, key);
    return found == keys.end() ? nullptr : &items[found - keys.begin()];
}

Value* Value::Find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

void Value::Set(std::string_view key, Value value) {
    if (Value* present = Find(key)) {
        *present = std::move(value);
    } else {
        keys.emplace_back(key);
        items.push_back(std::move(value));
    }
}

void Value::Erase(std::string_view key) {
    const auto found = std::ranges::find(keys, key);
    if (found == keys.end()) return;
    // The index comes from `found`, which erasing from keys invalidates, so the item goes first.
    items.erase(items.begin() + (found - keys.begin()));
    keys.erase(found);
}

}  // namespace platform
