/*
 * Keeps named values in four separate tables, one per value type, and answers a missing name with
 * a fallback. The getters and setters share two small templates, so all types follow the same
 * lookup rule. A material describes the inherited tables first and its shading after them.
 */
#include "platform/fields.h"
#include "platform/rendering.h"
#include "platform/sprite.h"

namespace platform {
namespace {

template <class Table, class T>
T Look(const Table& table, std::string_view name, T fallback) {
    const auto found = table.find(name);
    return found == table.end() ? fallback : found->second;
}

template <class Table, class T>
void Put(Table& table, std::string_view name, T value) {
    // Looks the name up first, so that a std::string is built only for a name that is not there
    // yet; a known name has its value overwritten.
    const auto found = table.find(name);
    (found == table.end() ? table[std::string(name)] : found->second) = value;
}

}  // namespace

void Properties::Describe(Fields& f) {
    f("floats", floats);
    f("colors", colors);
    f("vectors", vectors);
    f("textures", textures);
}

// Also true for a texture entry that holds null, which lets a caller tell "set to nothing" from
// "not set".
bool Properties::Has(std::string_view name) const {
    return floats.contains(name) || colors.contains(name) || vectors.contains(name) || textures.contains(name);
}

float Properties::GetFloat(std::string_view name, float fallback) const { return Look(floats, name, fallback); }
Color Properties::GetColor(std::string_view name, Color fallback) const { return Look(colors, name, fallback); }
Vec4 Properties::GetVector(std::string_view name, Vec4 fallback) const { return Look(vectors, name, fallback); }
Ref<Sprite> Properties::GetTexture(std::string_view name) const { return Look(textures, name, Ref<Sprite>()); }
void Properties::SetFloat(std::string_view name, float value) { Put(floats, name, value); }
void Properties::SetColor(std::string_view name, Color value) { Put(colors, name, value); }
void Properties::SetVector(std::string_view name, Vec4 value) { Put(vectors, name, value); }
void Properties::SetTexture(std::string_view name, Ref<Sprite> value) { Put(textures, name, value); }

void Material::Describe(Fields& f) {
    Properties::Describe(f);
    f("shading", shading);
}

}  // namespace platform
