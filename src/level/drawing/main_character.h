#pragma once

#include "kit/namespaces.h"

namespace Vostrel {

class DrawController;
class MainCharacterInput;
class MainCharacterRotationController;
class UnitSelector;

/// The player's hand: ties the input, the selected unit and the drawing together.
class MainCharacter : public Component {
public:
    void Describe(Fields& f) override;

    Ref<MainCharacterInput> mainCharacterInput;
    Ref<UnitSelector> unitSelector;
    Ref<DrawController> drawController;
    Ref<MainCharacterRotationController> rotationController;
};

}  // namespace Vostrel
