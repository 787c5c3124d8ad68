#pragma once

#include <deque>
#include <string>

#include "battle/data/unit_type.h"
#include "kit/namespaces.h"

namespace Vostrel {

class MainCharacter;
class Unit;
class UnitSelector;
class UnitTierData;

/// A request to lay one unit. The type laid is always the selected one; the tier gives the footprint.
struct SpawnData {
    std::string ToString() const;
    void Log() const;

    Ref<UnitTierData> unitLevelData;
    std::string unitName;
    Vec3 spawnPos;
    Vec3 lastSpawnPos;
    bool held = false;  // it continues a stroke from `lastSpawnPos`
};

/// Lays units along the player's strokes, each paid with energy and turned to face the enemies.
class DrawController : public Component {
public:
    void Describe(Fields& f) override;

    /// A tap, or a sample of a stroke, at a screen point.
    void OnDraw(Vec3 pointer);
    /// Ends the stroke.
    void HoldBreak();
    /// False, and nothing is paid, when something is in the way.
    bool SpawnUnit(const SpawnData& request);

    virtual Vec3 GetLevelRootPosition() const;
    /// Where the enemies walk to.
    virtual Vec3 GetLevelDestinationPosition() const;

    /// Raised for every tap and sample while a unit is selected, whether or not one is laid.
    Event<> onDraw;
    /// Laid a few at a time, in the frames to come.
    std::deque<SpawnData> spawnQueue;

protected:
    void Started() override;
    /// The unit is laid and paid.
    virtual void PostSpawn(Ref<Unit> /*unit*/) {}

private:
    void Frame() override;
    void Disabled() override;

    void OnTap(Vec3 pointer);
    void OnHold(Vec3 pointer);
    void DrawSoftSnap(Vec3 pointer);
    void DelayedSpawnUnit(Vec3 point, bool held, Vec3 previous);
    Vec3 DelayedSpawnUnitsBetween(Vec3 from, Vec3 to);
    void SmoothPreviousUnits(Vec3 point);
    void NeedEnergyStopInstant();
    void BreakLine();
    /// A new skin or tier ends the old one's pool, with its units: those on the street come back in the new look,
    /// where they stand.
    void RedrawSurvivors(UnitType type);
    bool CanPay() const;
    bool IsBlocked(const SpawnData& request, Quat rotation) const;
    Vec3 AwayFromDestination(Vec3 point) const;

    Ref<MainCharacter> character;
    float spawnDelay = 0.1f;  // seconds before the queue is served
    int instancePerFrame = 5;
    LayerMask groundLayer;
    LayerMask obstacleLayer;

    Ref<UnitSelector> unitSelector;
    Vec3 lastPoint;  // of the stroke's latest unit
    Ref<Unit> lastUnit, beforeLastUnit;
    bool hold = false;
    bool lineBreak = false;  // the next sample starts a new stroke
    bool haveStop = false;   // this stroke has been told that the energy is out
};

}  // namespace Vostrel
