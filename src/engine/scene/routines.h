#pragma once

namespace engine {

void StepRoutines();
void DropAllRoutines();

}  // namespace engine
