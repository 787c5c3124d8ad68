#pragma once

#include <memory>
#include <vector>

#include "platform/rendering.h"

namespace engine {
struct EmitterState;
class ParticleSimulation;
}  // namespace engine

namespace platform {

/// Whether an order also goes to the effects on the object's descendants.
enum class Reach { WithChildren, Alone };

/// Pulls the particles of the effects that list it toward its object.
class ForceField : public Component {
public:
    void Describe(Fields& f) override;

    /// Nothing farther away is pulled. Like the rest, it is scaled with the object.
    float endRange = 1;
    /// Metres a second, each second.
    float pull = 60;
    /// The share of its speed that a pulled particle loses in a second, so that it lands and does not orbit.
    float drag = 5;
    /// A particle that comes this near is gone.
    float catchRadius = 0.3f;
};

/// An emitter and its particles; docs/content.md lists its fields. Particles never change the course of play.
class ParticleEffect : public Renderer {
public:
    struct Burst {
        void Describe(Fields& f);

        float time = 0;
        int count = 10;
    };

    ParticleEffect();
    ~ParticleEffect() override;
    void Describe(Fields& f) override;
    void Expose(Methods& m) override;
    Bounds WorldBounds() const override;
    void Draw(engine::DrawList& list) const override;

    /// Starts emitting from time 0, unless it is emitting already.
    void Play(Reach reach = Reach::WithChildren);
    /// Stops emitting; the particles live out their time.
    void Stop(Reach reach = Reach::WithChildren);
    /// Removes the particles.
    void Clear(Reach reach = Reach::WithChildren);
    /// Stops, clears and plays, with the children.
    void Restart();
    /// That many particles at once.
    void Emit(int count);

    /// Emitting, or some of its particles may still be alive.
    bool IsPlaying() const;
    bool IsEmitting() const;
    int ParticleCount() const;

    /// Seconds into the current round of emission.
    float time = 0;
    float duration = 1;
    bool loop = false;
    bool playOnEnable = true;
    /// Runs in real time.
    bool unscaled = false;
    /// Particles a second.
    float rate = 0;
    std::vector<Burst> bursts;
    std::vector<Ref<ForceField>> forceFields;

private:
    friend class engine::ParticleSimulation;
    void Enabled() override;
    void Disabled() override;
    void Advance();
    void StopAll() { Stop(); }

    std::unique_ptr<engine::EmitterState> state;
};

}  // namespace platform
