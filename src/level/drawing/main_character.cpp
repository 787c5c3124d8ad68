/*
 * Exposes the references that join input, unit selection and drawing to the field system under
 * fixed names; the rotation controller alone is marked optional.
 */
#include "level/drawing/main_character.h"

#include "level/drawing/draw_controller.h"
#include "level/drawing/main_character_input.h"
#include "level/drawing/unit_selector.h"
#include "level/props/cannon.h"
#include "platform/fields.h"

namespace Vostrel {

void MainCharacter::Describe(Fields& f) {
    f("mainCharacterInput", mainCharacterInput);
    f("unitSelector", unitSelector);
    f("drawController", drawController);
    f("rotationController", rotationController).Optional();
}

}  // namespace Vostrel
