/*
 * Filters physics contacts by layer and passes them to two kinds of listener. The physics
 * callbacks of the trigger and collision classes all go through `Relay`, which checks the mask,
 * then calls the code event with the contact and the file's event without it.
 */
#pragma once

#include "kit/namespaces.h"
#include "platform/physics.h"

namespace TRAMELGameKit {

/// Passes on the contacts with colliders on `masksToCheck`: first to the code event, then to the file's.
class ContactRelay : public Component, public ContactListener {
public:
    void Describe(Fields& f) override;

    LayerMask masksToCheck;
    BindableEvent<> onEnter, onStay, onExit;

protected:
    /// Says whether the contact counted.
    template <class Contact>
    bool Relay(const Collider& other, Contact& contact, const Event<Contact&>& codeEvent,
               const BindableEvent<>& fileEvent) const {
        // The layer is that of the other object, not of this one.
        if (!masksToCheck.Contains(other.Owner().layer)) return false;
        codeEvent(contact);
        fileEvent();
        return true;
    }
};

class Trigger : public ContactRelay {
public:
    void Describe(Fields& f) override;

    Event<Collider&> OnEnter, OnStay, OnExit;
    /// Only the first entry counts; stays and exits still do.
    bool triggerOnce = false;
    // Set only while `triggerOnce` is on. Clearing it lets the next entry count again.
    bool isTriggered = false;

private:
    // Defined apart from its neighbours because entries alone depend on `isTriggered`.
    void TriggerEntered(Collider& other) override;
    void TriggerStayed(Collider& other) override { Relay(other, other, OnStay, onStay); }
    void TriggerExited(Collider& other) override { Relay(other, other, OnExit, onExit); }
};

class SphereTrigger : public Trigger {
public:
    Ref<SphereCollider> sphereCol;

private:
    // Looks the collider up on creation, so `sphereCol` is not set before that.
    void Created() override { sphereCol = Get<SphereCollider>(); }
};

class CollisionCheck : public ContactRelay {
public:
    Event<const Collision&> OnEnter, OnStay, OnExit;

private:
    // The collider serves only for the layer check; listeners get the whole collision.
    void CollisionEntered(const Collision& collision) override { Relay(*collision.other, collision, OnEnter, onEnter); }
    void CollisionStayed(const Collision& collision) override { Relay(*collision.other, collision, OnStay, onStay); }
    void CollisionExited(const Collision& collision) override { Relay(*collision.other, collision, OnExit, onExit); }
};

class CollisionTrigger : public CollisionCheck {};

}  // namespace TRAMELGameKit
