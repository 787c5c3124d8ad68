#pragma once

#include <vector>

#include "kit/namespaces.h"

namespace platform {
class Sprite;
class Template;
}  // namespace platform

namespace Vostrel {

/// Fills a grid with houses, each turned at random. A house's origin is its corner.
class MapGenerator : public Component {
public:
    void Describe(Fields& f) override;
    void Expose(Methods& m) override;

    void InstantiateHouses();
    /// One of the four quarter turns; `offset` gets the move that keeps the turned house in its cell.
    Quat GetRandomRot(Vec3& offset) const;

private:
    Ref<Template> HousesPrefab;
    int gridWidth = 0;
    int gridHeight = 0;
    float gridSize = 0;
};

/// Puts a unit here, facing the way of the road below.
class UnitSpawner : public Component {
public:
    void Describe(Fields& f) override;
    void Expose(Methods& m) override;

    void Spawn();

private:
    Ref<Template> unitPrefab;
};

/// The same for a tank chosen by the face of a die.
class TankSpawner : public Component {
public:
    void Describe(Fields& f) override;
    void Expose(Methods& m) override;

    /// Does nothing for a number that is no face, or has no tank.
    void Spawn(int value);

private:
    std::vector<Ref<Template>> tankPrefabs;
};

class CursorHelper : public Component {
public:
    void Describe(Fields& f) override;

    Ref<Sprite> cursorHover;
    Ref<Sprite> cursorDown;
    LayerMask groundLayer;
};

}  // namespace Vostrel
