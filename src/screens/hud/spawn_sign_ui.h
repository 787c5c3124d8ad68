#pragma once

#include "screens/declarations.h"

namespace Vostrel {

/// An arrow near the edge of the screen that points at its object, until it is hidden or the level ends.
class SpawnSignUI : public Component {
public:
    void Describe(Fields& f) override;

    void Display();
    void Hide();

protected:
    virtual void CreateUI();

    Ref<Object> UIArrow;

private:
    void Enabled() override;
    void Disabled() override { StopListening(); }
    void StopListening();
    void Place();

    Vec3 offset;
    Ref<Template> UIArrowPrefab;
};

}  // namespace Vostrel
