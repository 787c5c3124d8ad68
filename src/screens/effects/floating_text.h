#pragma once

#include <string_view>

#include "screens/declarations.h"

namespace Vostrel {

/// A pooled text that pops up and rises.
class FloatingText : public Component {
public:
    /// Over that point of the world.
    static void SpawnNewText(std::string_view text, Vec3 position);

    void Describe(Fields& f) override;

private:
    void Rise();

    float popUpDuration = 1;
    float popUpDistance = 5;  // canvas units
    float popUpPunchScale = 1.5f;
};

/// Says where the scene's floating texts go.
class FloatingTextManager : public Component {
public:
    static Ref<FloatingTextManager> Instance() { return instance; }

    void Describe(Fields& f) override;
    Vec2 GetScreenPosition(Vec3 worldPosition) const;
    Ref<Object> GetSpawnFolder() const { return spawnFolder; }

private:
    void Created() override;

    static inline Ref<FloatingTextManager> instance;

    Ref<Object> spawnFolder;
};

}  // namespace Vostrel
