/*
 * Runs particle effects from birth to drawing. An enabled `ParticleEffect` is on the roster of
 * `ParticleSimulation`, whose step calls `Advance`: force fields pull the living particles, they
 * move and age, and new ones are born if the effect is emitting. The particles live in
 * `EmitterState`, in the object's space if `attached` and in the world's otherwise, and births,
 * pulls, bounds and drawing all have to respect that choice. `Draw` turns each particle into a
 * quad or a small model in the `DrawList`.
 */
#include "platform/particles.h"

#include <algorithm>
#include <glm/matrix.hpp>

#include "engine/render/draw_list.h"
#include "engine/render/roster.h"
#include "engine/system.h"
#include "platform/fields.h"
#include "platform/random.h"
#include "platform/sprite.h"
#include "platform/time.h"

namespace engine {

/// How an effect's particles are born, move and look, and the particles themselves. A `Vec2` is a range to draw from.
struct EmitterState {
    enum class Volume { Sphere, Box, Circle };
    // `Camera` turns the quads to the viewer, `Up` lays them flat, and `Motion` faces the viewer
    // too but points the quad's top along its path.
    enum class Facing { Camera, Up, Motion };

    // Angle and spin are in degrees, and the spin is per second. Position and velocity are in the
    // space the particles are kept in.
    struct Particle {
        Vec3 position, velocity;
        float age, life, size, angle, spin;
        Color color;
    };

    void Describe(Fields& f);
    Particle Birth(const Mat4& placement) const;
    void Move(float seconds, float scale);
    void Pull(const ForceField& field, const Mat4& toWorld, float seconds);
    void Draw(DrawList& list, const Particle& particle, const Mat4& toWorld) const;

    Vec2 life{0.6f}, speed{2}, size{0.3f}, spin;
    Volume volume = Volume::Sphere;
    // The full size of the volume, which `Birth` halves: 2 reaches from -1 to 1.
    Vec3 extent;
    Vec3 direction = UP;
    // Degrees from `direction` to the cone's edge, so 180 means every way.
    float spread = 180;
    float outward = 0;
    float gravity = 0;
    float drag = 0;
    bool attached = false;
    int most = 300;

    std::vector<Color> colors{Color()};
    std::optional<Color> endColor;
    Curve sizeOverLife{{{0, 0.5f}, {0.2f, 1}, {0.6f, 0.85f}, {1, 0}}};
    Curve alphaOverLife{{{0, 1}}};
    Stamp stamp = Stamp::Disc;
    Ref<Sprite> sprite;
    Ref<Model> model;
    Facing facing = Facing::Camera;
    float stretch = 1;
    bool additive = false;
    bool onTop = false;

    std::vector<Particle> particles;
    bool emitting = false;
    float owed = 0;        // a share of the next particle
    float lastingFor = 0;  // the longest that any particle can still live
};

class ParticleSimulation : public System {
public:
    ParticleSimulation() : System(Phase::Particles) {}

    void Step() override {
        for (ParticleEffect* effect : effects.Members()) effect->Advance();
    }

    Roster<ParticleEffect> effects;
};

namespace {

float DrawFrom(Vec2 range) { return CosmeticRandom().Range(range.x, range.y); }

// Points around the origin that reach 1 from it along the axes. The circle gives its rim alone,
// lying flat; the sphere and the box are filled.
Vec3 PointIn(EmitterState::Volume volume) {
    const Vec2 across{-1, 1};
    if (volume == EmitterState::Volume::Box) return {DrawFrom(across), DrawFrom(across), DrawFrom(across)};
    if (volume == EmitterState::Volume::Circle) return Euler(0, DrawFrom({0, 360}), 0) * FORWARD;
    return CosmeticRandom().InsideUnitSphere();
}

Vec3 WithinCone(Vec3 axis, float degrees) {
    // Drawing the cosine evenly, and not the angle, spreads the directions evenly over the sphere
    // instead of crowding them at the axis. 180 degrees gives -1 to 1, the whole sphere; 90 gives
    // 0 to 1, half of it.
    const float along = DrawFrom({std::cos(degrees * RADIANS_PER_DEGREE), 1});
    const Vec3 aside = Normalized(glm::cross(axis, CosmeticRandom().OnUnitSphere()));
    // Rounding can take the difference just below 0, whose root is not a number.
    return axis * along + aside * std::sqrt(std::max(0.0f, 1 - along * along));
}

// Measures the x axis alone, so it speaks for the whole placement only if that is scaled evenly.
float ScaleOf(const Mat4& placement) { return glm::length(Vec3(placement[0])); }

}  // namespace

void EmitterState::Describe(Fields& f) {
    f("life", life);
    f("speed", speed);
    f("size", size);
    f("spin", spin);
    f("volume", volume);
    f("extent", extent);
    f("direction", direction);
    f("spread", spread).AtLeast(0).AtMost(180);
    f("outward", outward);
    f("gravity", gravity);
    f("drag", drag).AtLeast(0);
    f("attached", attached);
    f("most", most).AtLeast(1);
    f("colors", colors).NotEmpty();
    f("endColor", endColor);
    f("sizeOverLife", sizeOverLife);
    f("alphaOverLife", alphaOverLife);
    f("stamp", stamp);
    f("sprite", sprite).Optional();
    f("model", model).Optional();
    f("facing", facing);
    f("stretch", stretch).Above(0);
    f("additive", additive);
    f("onTop", onTop);
    // Both ends, as the range may be written either way round. `Draw` divides the age by the life.
    if (std::min(life.x, life.y) <= 0) f.Refuse("life", "must be above 0");
}

EmitterState::Particle EmitterState::Birth(const Mat4& placement) const {
    // The same point gives the place and the outward direction, so particles fly away from the
    // centre of the volume.
    const Vec3 start = PointIn(volume);
    const Vec3 velocity = WithinCone(Normalized(direction), spread) * DrawFrom(speed) + Normalized(start) * outward;
    // The last component is 1 for a place and 0 for a velocity, which must turn and scale with the
    // object but not shift with it. A particle that does not spin starts upright; one that does
    // starts at a random angle.
    return {.position = placement * Vec4(start * extent * 0.5f, 1),
            .velocity = placement * Vec4(velocity, 0),
            .age = 0,
            .life = DrawFrom(life),
            .size = DrawFrom(size) * ScaleOf(placement),
            .angle = spin == Vec2(0) ? 0 : DrawFrom({0, 360}),
            .spin = DrawFrom(spin),
            .color = CosmeticRandom().Pick(colors)};
}

void EmitterState::Move(float seconds, float scale) {
    // Exponential, so the result does not depend on the frame rate: a drag of 1 leaves about 0.37
    // of the speed after a second, in one step or in many.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        // `Birth` scaled the velocities with the object, so gravity is scaled to match and the
        // effect keeps its shape at any size.
        particle.velocity = particle.velocity * kept - UP * (gravity * scale * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void EmitterState::Pull(const ForceField& field, const Mat4& toWorld, float seconds) {
    const float spaceScale = ScaleOf(toWorld);
    // Such a space cannot be inverted, and the next line would divide by 0.
    if (spaceScale == 0) return;
    // Brings the field's lengths into the particles' space. A field scaled by 2 and particles in a
    // space scaled by 4 give 0.5, so an `endRange` of 6 reaches 3 there.
    const float scale = ScaleOf(field.Owner().WorldMatrix()) / spaceScale;
    const Vec3 center = glm::inverse(toWorld) * Vec4(field.Owner().Position(), 1);
    for (Particle& particle : particles) {
        const float distance = glm::distance(center, particle.position);
        if (distance >= field.endRange * scale) continue;
        particle.velocity *= std::exp(-field.drag * seconds);
        particle.velocity += Normalized(center - particle.position) * (field.pull * scale * seconds);
        // Also caught is a particle that would reach the centre in this step: at a speed of 10 and
        // a step of 0.02 that is within 0.2. Otherwise fast ones would shoot through and swing
        // back.
        if (distance < std::max(field.catchRadius * scale, glm::length(particle.velocity) * seconds)) {
            // `Move` erases it later in the same step, which is why the pulling comes first.
            particle.age = particle.life;
        }
    }
}

void EmitterState::Draw(DrawList& list, const Particle& particle, const Mat4& toWorld) const {
    const float t = particle.age / particle.life;
    const Vec3 place = toWorld * Vec4(particle.position, 1);
    // The object's scale counts once either way: `Birth` applied it for particles kept in the
    // world, where this factor is 1, and for attached ones it is applied here.
    const float width = particle.size * sizeOverLife.Evaluate(t) * ScaleOf(toWorld);
    Color color = Lerp(particle.color, endColor.value_or(particle.color), t);
    color.a *= alphaOverLife.Evaluate(t);
    if (model) {
        // One angle drives three axes at different rates, so the model tumbles: 100 degrees
        // becomes 70, 100 and 40.
        const Quat tumble = Euler(Vec3(0.7f, 1, 0.4f) * particle.angle);
        return list.AddModel(*model, Placement(place, tumble, Vec3(width)), {}, {color});
    }
    const Vec3 right = facing == Facing::Up ? RIGHT : list.view.right;
    const Vec3 up = facing == Facing::Up ? FORWARD : list.view.up;
    const Vec3 velocity = toWorld * Vec4(particle.velocity, 0);
    // The angle that brings the quad's up side onto the motion as the viewer sees it. Moving right
    // gives -90 degrees, and up turned by that is right.
    const float angle = facing == Facing::Motion ? std::atan2(-glm::dot(velocity, right), glm::dot(velocity, up))
                                                 : particle.angle * RADIANS_PER_DEGREE;
    const float cosine = std::cos(angle) * width / 2, sine = std::sin(angle) * width / 2;
    // Only the up side is stretched, so with `Motion` the particle grows into a streak along its
    // path.
    list.AddQuad(place, right * cosine + up * sine, (up * cosine - right * sine) * stretch,
                 Premultiplied(color, additive));
}

}  // namespace engine

namespace platform {
namespace {

std::vector<Ref<ParticleEffect>> Reached(ParticleEffect& effect, Reach reach) {
    return reach == Reach::Alone ? std::vector<Ref<ParticleEffect>>{effect}
                                 : effect.Owner().GetAllInChildren<ParticleEffect>();
}

/// From the space in which the particles are kept.
Mat4 ToWorld(const engine::EmitterState& state, const Object& object) {
    return state.attached ? object.WorldMatrix() : Mat4(1);
}

}  // namespace

void ForceField::Describe(Fields& f) {
    f("endRange", endRange).AtLeast(0);
    f("pull", pull);
    f("drag", drag).AtLeast(0);
    f("catchRadius", catchRadius).AtLeast(0);
}

void ParticleEffect::Burst::Describe(Fields& f) {
    f("time", time).AtLeast(0);
    f("count", count).AtLeast(0);
}

ParticleEffect::ParticleEffect() : state(std::make_unique<engine::EmitterState>()) {}
// Defined here because deleting the state needs the whole of `EmitterState`, which is declared in
// this file.
ParticleEffect::~ParticleEffect() = default;

void ParticleEffect::Describe(Fields& f) {
    f("duration", duration).AtLeast(0.01);
    f("loop", loop);
    f("playOnEnable", playOnEnable);
    f("unscaled", unscaled);
    f("rate", rate).AtLeast(0);
    f("bursts", bursts);
    f("forceFields", forceFields);
    state->Describe(f);
}

void ParticleEffect::Expose(Methods& m) {
    // Called by name, it starts afresh and drops living particles, whereas `Play` leaves a running
    // effect as it is.
    m("Play", this, &ParticleEffect::Restart);
    m("Stop", this, &ParticleEffect::StopAll);
    m("Emit", this, &ParticleEffect::Emit);
}

void ParticleEffect::Enabled() {
    Renderer::Enabled();
    RunState<engine::ParticleSimulation>().effects.Add(this);
    // Alone, since every effect below has a `playOnEnable` of its own.
    if (playOnEnable) Play(Reach::Alone);
}

void ParticleEffect::Disabled() {
    Renderer::Disabled();
    RunState<engine::ParticleSimulation>().effects.Remove(this);
    Stop(Reach::Alone);
    Clear(Reach::Alone);
}

void ParticleEffect::Play(Reach reach) {
    for (const Ref<ParticleEffect>& effect : Reached(*this, reach)) {
        // An effect that is already emitting keeps its time, so playing it twice does not repeat
        // its bursts.
        if (!std::exchange(effect->state->emitting, true)) effect->time = 0;
    }
}

void ParticleEffect::Stop(Reach reach) {
    // Living particles are left to finish; `Clear` is what removes them.
    for (const Ref<ParticleEffect>& effect : Reached(*this, reach)) effect->state->emitting = false;
}

void ParticleEffect::Clear(Reach reach) {
    for (const Ref<ParticleEffect>& effect : Reached(*this, reach)) {
        effect->state->particles.clear();
        effect->state->lastingFor = 0;
    }
}

void ParticleEffect::Restart() {
    Stop();
    Clear();
    Play();
}

void ParticleEffect::Emit(int count) {
    // `Advance` calls this in every emitting step, often with 0. Going on would renew `lastingFor`
    // although nothing was born.
    if (count <= 0) return;
    // Attached particles are kept in the object's own space, so they are born without a placement.
    const Mat4 placement = state->attached ? Mat4(1) : Owner().WorldMatrix();
    // Never beyond `most`: with 290 of 300 living, a count of 20 adds 10.
    for (int left = std::min(count, state->most - ParticleCount()); left > 0; --left) {
        state->particles.push_back(state->Birth(placement));
    }
    // Keeps `IsPlaying` true, and so `Advance` running, until the last particle is gone, even if
    // the effect is not emitting.
    state->lastingFor = std::max(state->life.x, state->life.y);
}

bool ParticleEffect::IsPlaying() const { return state->emitting || state->lastingFor > 0; }
bool ParticleEffect::IsEmitting() const { return state->emitting; }
int ParticleEffect::ParticleCount() const { return static_cast<int>(state->particles.size()); }

void ParticleEffect::Advance() {
    const float seconds = unscaled ? Time::RealDelta() : Time::Delta();
    if (seconds <= 0 || !IsPlaying()) return;
    state->lastingFor -= seconds;
    for (const Ref<ForceField>& field : forceFields) {
        if (field && field->IsRunning()) state->Pull(*field, ToWorld(*state, Owner()), seconds);
    }
    // Before the births below, so new particles are first drawn exactly where they were born.
    state->Move(seconds, state->attached ? 1 : engine::ScaleOf(Owner().WorldMatrix()));
    if (!state->emitting) return;

    const float before = std::exchange(time, time + seconds);
    for (const Burst& burst : bursts) {
        // The start of the step counts and its end does not, so a burst at 0 fires in the first
        // step and one on the border between two steps fires once.
        if (burst.time >= before && burst.time < time) Emit(burst.count);
    }
    // Carries the fraction over: a rate of 50 and a step of 0.025 owe 1.25, so one is born and
    // 0.25 waits. Without it, low rates would never emit at high frame rates.
    state->owed += rate * seconds;
    Emit(FloorToInt(state->owed));
    state->owed -= std::floor(state->owed);
    if (time < duration) return;
    state->emitting = loop;
    // Back to the start, so the bursts come round again.
    if (loop) time = 0;
}

Bounds ParticleEffect::WorldBounds() const {
    // Without size, which tells `RenderersUnder` in the painter that there is nothing to show.
    if (state->particles.empty()) return {Owner().Position(), Owner().Position()};
    Bounds bounds{state->particles.front().position, state->particles.front().position};
    for (const auto& particle : state->particles) {
        // The whole size, not half of it, leaves room for a quad's corners as it turns.
        const float reach = particle.size * std::max(1.0f, state->stretch);
        bounds = bounds.Joined({particle.position - reach, particle.position + reach});
    }
    return bounds.Placed(ToWorld(*state, Owner()));
}

void ParticleEffect::Draw(engine::DrawList& list) const {
    using Level = engine::SheetStyle::Level;
    if (state->particles.empty() || !list.view.Sees(WorldBounds())) return;
    list.BeginSheet({state->stamp, state->sprite.Pointer(), state->onTop ? Level::Top : Level::Air},
                    Owner().Position());
    const Mat4 toWorld = ToWorld(*state, Owner());
    for (const auto& particle : state->particles) state->Draw(list, particle, toWorld);
}

}  // namespace platform
