/*
 * Reads the references that a description holds: to objects, to assets and to the methods that
 * listeners call. An object path is resolved from reading.owner, so that must be set beforehand; a
 * path that starts with '@' first looks for the nearest object of that name. What does not resolve
 * is noted as a problem and gives null or adds no listener, so that the reading goes on.
 */
#include <fmt/core.h>

#include "engine/assets/asset_store.h"

namespace platform {

namespace {

void CollectNamed(Object& object, const Object* searched, std::string_view name, std::vector<Object*>& found) {
    if (&object == searched) return;
    if (object.name == name) found.push_back(&object);
    for (const auto& child : object.ChildList()) CollectNamed(*child, searched, name, found);
}

/// The objects of that name in the smallest tree around `start` that has any.
std::vector<Object*> NearestNamed(Object& start, std::string_view name) {
    std::vector<Object*> found;
    const Object* searched = nullptr;
    // Climbs from start towards the root and skips the branch already searched. For "@Switch" in a
    // lamp, the lamp's own tree comes first, then the rest of its room; another Switch elsewhere
    // in the house is not seen once the room has one.
    for (Object* around = &start; around && found.empty(); around = around->Parent().Pointer()) {
        CollectNamed(*around, searched, name, found);
        searched = around;
    }
    return found;
}

Object* Resolve(const Source& source, std::string_view path) {
    Object* start = source.reading.owner;
    std::string way(path);
    if (start && path.starts_with('@')) {
        const std::string_view name = path.substr(1, path.find('/') - 1);
        const std::vector<Object*> named = NearestNamed(*start, name);
        // Two matches in the same tree are an error, as picking the first would hang on the order
        // of the children.
        if (named.size() > 1) {
            source.Refuse(fmt::format("\"{}\" could be {} or {}", path, named[0]->Path(), named[1]->Path()));
            return nullptr;
        }
        start = named.empty() ? nullptr : named.front();
        // For "@Door/Handle" the name is "Door" and the way on from it "./Handle"; for "@Door" the
        // way is just ".".
        way = '.' + way.substr(name.size() + 1);
    }
    Object* found = start ? start->Find(way).Pointer() : nullptr;
    if (!found) source.Refuse(fmt::format("there is no object \"{}\"", path));
    return found;
}

/// "object:Method" or "object:Class.Method"
void Bind(const Source& call, const Source* constant, ListenerList& listeners, const std::type_info& signature) {
    if (!call.Expect(Value::Kind::Text)) return;
    const std::string_view text = call.value.text;
    const auto colon = text.rfind(':');
    if (colon == std::string_view::npos) return call.Refuse("must be \"object:Method\"");
    Object* object = Resolve(call, text.substr(0, colon));
    if (!object) return;

    const std::string_view qualified = text.substr(colon + 1);
    const auto dot = qualified.find('.');
    // Without a dot, npos + 1 is 0 and the whole text is the method's name.
    Methods methods(qualified.substr(dot + 1), signature, constant);
    const Tracked* target = object;
    methods("SetActive", object, &Object::SetActive);
    for (const auto& owned : object->Components()) {
        Component& component = *owned;
        // Stands before target changes, so target stays the one whose method was taken. The first
        // fit in component order wins.
        if (methods.call) break;
        if (dot != std::string_view::npos && TypeName(typeid(component)) != qualified.substr(0, dot)) continue;
        target = &component;
        component.Expose(methods);
    }
    if (methods.call) return listeners.Add(target->GetHandle(), {}, std::move(methods.call));
    call.Refuse(methods.known ? fmt::format("the arguments of {} do not fit", qualified)
                              : fmt::format("{} has no method {}", object->Path(), qualified));
}

}  // namespace

Object* detail::ReadObject(const Source& source) {
    return source.Expect(Value::Kind::Text) ? Resolve(source, source.value.text) : nullptr;
}

// A text is a path to load, and a record is an asset described on the spot; wanted matters for the
// record alone.
Asset* detail::ReadAsset(const Source& source, const std::type_info& wanted) {
    const bool inPlace = source.value.kind == Value::Kind::Record;
    if (!inPlace && !source.Expect(Value::Kind::Text)) return nullptr;
    try {
        engine::AssetStore& store = engine::TheAssets();
        return inPlace ? &store.LoadInPlace(source, wanted) : &store.Load(engine::AssetPathIn(source.value));
    } catch (const AssetError& failure) {
        source.reading.problems.push_back(inPlace ? failure.what() : source.Explain(failure.what()));
        return nullptr;
    }
}

void detail::RefuseKind(const Source& source, const std::type_info& wanted) {
    source.Refuse(fmt::format("\"{}\" gives no {}", source.value.text, TypeName(wanted)));
}

void detail::ReadBindings(const Source& source, ListenerList& listeners, const std::type_info& signature) {
    if (!source.Expect(Value::Kind::List)) return;
    for (std::size_t i = 0; i < source.value.items.size(); ++i) {
        const Source binding = source[i];
        const Value *call = binding.value.Find("call"), *with = binding.value.Find("with");
        // Exactly these two keys make a call with a constant argument. Anything else goes to Bind
        // as it is, which refuses what is not text.
        if (call && with && binding.value.keys.size() == 2) {
            const Source constant{*with, source.reading, &binding, "with"};
            Bind(Source{*call, source.reading, &binding, "call"}, &constant, listeners, signature);
        } else {
            Bind(binding, nullptr, listeners, signature);
        }
    }
}

}  // namespace platform
