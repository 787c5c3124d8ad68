#pragma once

#include <memory>

#include "platform/asset.h"
#include "platform/component.h"

namespace platform {

struct Value;

/// A tree of objects described in a file under templates/, checked when it is loaded.
class Template : public Asset {
public:
    /// An instance that never comes alive, to read the template's values from.
    const Object& Prototype() const { return *prototype; }

private:
    friend class AssetAccess;
    const Value* description = nullptr;
    std::unique_ptr<Object> prototype;
};

/// Makes the template's objects, with the template's placement as the local one. If they are active, their creation
/// and enable steps have run on return. Throws for an empty `source`.
Ref<Object> Instantiate(Ref<Template> source, Ref<Object> parent = {});
/// The same, at a place in the world.
Ref<Object> Instantiate(Ref<Template> source, Vec3 position, Quat rotation, Ref<Object> parent = {});

}  // namespace platform
