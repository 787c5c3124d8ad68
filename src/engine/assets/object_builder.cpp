/*
 * Turns a parsed description into a tree of dormant objects in three passes. Shape makes the
 * objects, reads their own fields and attaches components whose fields are still unread, noting
 * those in parts. Then the fields of the parts are read, and last the loaded step runs on them.
 * reading.owner is moved along to the object at hand, since references are resolved from there.
 * The description must outlive the build, as the parts refer into it.
 */
#include "engine/assets/object_builder.h"

#include <cctype>

#include "engine/scene/scene_graph.h"
#include "platform/run_state.h"
#include "platform/types.h"

namespace engine {

namespace {

/// Makes every object and component first, so that fields can refer to any of them.
class ObjectBuilder {
public:
    explicit ObjectBuilder(Reading& reading) : reading(reading) {}

    std::unique_ptr<Object> Build(const Value& tree, std::string_view name) {
        std::unique_ptr<Object> root = SceneGraph::NewDormant(name);
        Shape(*root, tree);
        ForEachPart(ReadFields);
        // A pass of its own, so that a component finds the fields of the others already read.
        ForEachPart([](Component& component, const Source&) { SceneGraph::RunLoaded(component); });
        reading.owner = nullptr;
        return root;
    }

private:
    struct Part {
        Component& component;
        Source fields;
    };

    void Shape(Object& object, const Value& node) {
        reading.owner = &object;
        ReadObject(object, Source{node, reading});
        const Value* children = node.Find("children");
        for (std::size_t i = 0; children && i < children->keys.size(); ++i) {
            Object& child = SceneGraph::AddChild(object, SceneGraph::NewDormant(children->keys[i]));
            // Set before the child's own fields are read, so a child that gives no layer takes its
            // parent's, and so on down.
            child.layer = object.layer;
            Shape(child, children->items[i]);
        }
    }

    void ReadObject(Object& object, const Source& source) {
        Fields f(source);
        ReadOwnFields(object, f);
        f.Skip("children");
        const Value& node = source.value;
        for (std::size_t i = 0; i < node.keys.size(); ++i) {
            // A key with a capital letter names a component; the others are the object's own. The
            // cast matters because isupper is undefined for a negative char.
            if (!std::isupper(static_cast<unsigned char>(node.keys[i][0]))) continue;
            f.Skip(node.keys[i]);
            AddComponent(object, Source{node.items[i], reading, nullptr, node.keys[i]});
        }
    }

    static void ReadOwnFields(Object& object, Fields& f) {
        Vec3 position, scale(1);
        Quat rotation;
        bool active = true;
        f("name", object.name);
        f("tag", object.tag);
        f("layer", object.layer);
        f("active", active);
        f("position", position);
        f("rotation", rotation);
        f("scale", scale);
        object.SetActive(active);
        object.SetLocalPosition(position);
        object.SetLocalRotation(rotation);
        object.SetLocalScale(scale);
    }

    void AddComponent(Object& object, const Source& fields) {
        // A key such as "AudioSource#2" gives the type "AudioSource", which lets an object hold
        // two of a type though a key may stand only once. Without a '#', find gives npos and the
        // whole key is taken.
        const Types::Factory factory = RunState<Types>().Find(fields.key.substr(0, fields.key.find('#')));
        std::unique_ptr<Tracked> made(factory ? factory() : nullptr);
        if (!dynamic_cast<Component*>(made.get())) return fields.Refuse("is not a type of component");
        if (!fields.Expect(Value::Kind::Record)) return;
        std::unique_ptr<Component> component(static_cast<Component*>(made.release()));
        // The reference is taken before the pointer is moved away; it stays good because the
        // component itself does not move.
        parts.push_back({*component, fields});
        SceneGraph::AddComponent(object, std::move(component));
    }

    static void ReadFields(Component& component, const Source& source) {
        Fields f(source);
        bool on = component.IsOn();
        f("on", on);
        component.SetOn(on);
        component.Describe(f);
    }

    // An exception ends the step for that part alone and becomes a problem at its place in the
    // description.
    void ForEachPart(void (*step)(Component&, const Source&)) {
        for (const Part& part : parts) {
            reading.owner = &part.component.Owner();
            try {
                step(part.component, part.fields);
            } catch (const std::exception& failure) {
                part.fields.Refuse(failure.what());
            }
        }
    }

    Reading& reading;
    std::vector<Part> parts;
};

}  // namespace

std::unique_ptr<Object> BuildTemplate(const Value& tree, std::string_view name, Reading& reading) {
    return ObjectBuilder(reading).Build(tree, name);
}

std::unique_ptr<Object> BuildScene(const Value& tree, Reading& reading) {
    const Source source{tree, reading};
    for (std::size_t i = 0; i < tree.keys.size(); ++i) {
        if (tree.keys[i] != "children") source[i].Refuse("a scene has only \"children\"");
    }
    return ObjectBuilder(reading).Build(tree, "");
}

}  // namespace engine
