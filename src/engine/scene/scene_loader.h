#pragma once

namespace engine {

/// Carries out the loads and unloads that are due.
void StepSceneChanges();

}  // namespace engine
