#pragma once

#include "kit/core/singleton.h"

namespace TRAMELGameKit {

/// A component that is told when a game or a level starts and ends, once for each change.
class GameBehaviour : public Component {
public:
    static inline Event<Ref<GameBehaviour>> OnEnabling;
    static inline Event<Ref<GameBehaviour>> OnDisabling;

    void Expose(Methods& m) override;

    void NotifyGameStart();
    void NotifyGameEnd();
    void NotifyLevelStart();
    void NotifyLevelEnd();

protected:
    void Enabled() override { OnEnabling(this); }
    void Disabled() override { OnDisabling(this); }
    virtual void OnGameStart() {}
    virtual void OnGameEnd() {}
    virtual void OnLevelStart() {}
    virtual void OnLevelEnd() {}

    bool isGameEnded() const { return !isGameStarted; }
    bool isLevelEnded() const { return !isLevelStarted; }

    bool isGameStarted = false;
    bool isLevelStarted = false;
};

/// From the start of the game on, hangs in the air in front of its target.
class DustMote : public GameBehaviour {
public:
    void Describe(Fields& f) override;

private:
    void OnGameStart() override { update = true; }
    void Frame() override;

    Ref<Object> target;
    Vec3 targetLocalOffset{0, 1.5f, 5};
    bool update = false;
};

class GameManagerBase : public Singleton<GameManagerBase> {};
class UIManagerBase : public Singleton<UIManagerBase> {};
class LevelManagerBase : public Singleton<LevelManagerBase> {};

}  // namespace TRAMELGameKit
