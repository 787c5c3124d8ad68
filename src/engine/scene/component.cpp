/*
 * The base versions of the step methods take the component off the scene's lists when first
 * called, so a class that doesn't override them costs one call and no more.
 */
#include "platform/component.h"

#include "engine/scene/scene_graph.h"

namespace platform {

using engine::SceneGraph;
using engine::TheScene;

void Component::SetOn(bool on) {
    if (std::exchange(switchedOn, on) != on && host) TheScene().UpdateRunning(*this);
}

void Component::PhysicsStep() { TheScene().DropStep(*this, SceneGraph::Step::Physics); }

void Component::Frame() { TheScene().DropStep(*this, SceneGraph::Step::Frame); }

void Component::AfterFrame() { TheScene().DropStep(*this, SceneGraph::Step::AfterFrame); }

void Component::Moved() { engineState.hearsMoves = false; }

}  // namespace platform
