/*
 * Finds overlaps with triggers and turns each step's contacts into enter, stay and exit calls.
 * FindTriggerContacts appends to a list that the caller owns. Report puts such a list in order
 * without duplicates, compares it with the last one, and has Tell call the listeners of both
 * sides. A side is the collider's own object and, if that is another one, the object of its body.
 */
#include "engine/physics/contacts.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "engine/system.h"

namespace engine {
namespace {

// These values index the two arrays of calls below, so the order must match.
enum Stage { ENTER, STAY, EXIT };

constexpr std::array TRIGGER_CALLS{&ContactListener::TriggerEntered, &ContactListener::TriggerStayed,
                                   &ContactListener::TriggerExited};
constexpr std::array COLLISION_CALLS{&ContactListener::CollisionEntered, &ContactListener::CollisionStayed,
                                     &ContactListener::CollisionExited};

// The vectors are left out, so a contact that slides along is still the same contact.
auto Key(const Contact& contact) {
    return std::tuple(contact.first.GetHandle(), contact.second.GetHandle(), contact.isTrigger);
}

/// A listener may add components, so the list is read afresh each time.
template <class Call>
void CallListeners(Object& object, const Call& call) {
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        auto* listener = dynamic_cast<ContactListener*>(&component);
        // Asked anew for each component, since an earlier listener may have switched this one off.
        if (listener && component.IsRunning()) Guard(object, [&] { call(*listener); });
    }
}

void TellSide(Collider& own, Collider& other, const Contact& contact, Stage stage) {
    const auto call = [&](ContactListener& listener) {
        if (contact.isTrigger) return (listener.*TRIGGER_CALLS[stage])(other);
        (listener.*COLLISION_CALLS[stage])({own, other, contact.point, contact.normal, contact.relativeVelocity});
    };
    const Ref<RigidBody> body = own.AttachedBody();
    CallListeners(own.Owner(), call);
    if (body && &body->Owner() != &own.Owner()) CallListeners(body->Owner(), call);
}

/// The second side hears of it even when the first answers by switching itself off.
void Tell(const Contact& contact, Stage stage) {
    // A collider that has stopped running has no proxy any more, so its contacts end without an
    // exit call.
    if (!contact.first || !contact.second) return;
    Collider& first = contact.first->collider;
    Collider& second = contact.second->collider;
    TellSide(first, second, contact, stage);
    TellSide(second, first, contact.Swapped(), stage);
}

}  // namespace

void FindTriggerContacts(ColliderIndex& colliders, std::vector<Contact>& contacts) {
    colliders.Refresh();
    for (ColliderProxy* trigger : colliders.All()) {
        if (!trigger->collider.isTrigger) continue;
        const Ref<RigidBody> body = trigger->collider.AttachedBody();
        colliders.SearchNear(trigger->bounds, [&](ColliderProxy& other) {
            // Two triggers that overlap find each other twice, once from each side; Report drops
            // the second.
            if (&other == trigger || !trigger->Meets(other) || !trigger->solid.Overlaps(other.solid)) return;
            // Equal also when neither has a body.
            if (other.collider.AttachedBody() != body) contacts.push_back({trigger, other, true});
        });
    }
}

void ContactReporter::Report(std::vector<Contact> contacts) {
    for (Contact& contact : contacts) {
        // A pair may come as A, B in one step and as B, A in the next; a fixed order gives both
        // the same key.
        if (contact.second < contact.first) contact = contact.Swapped();
    }
    // Being stable, the sort lets the contact that was given first survive among those with equal
    // keys. The binary searches below need this order too.
    std::ranges::stable_sort(contacts, {}, Key);
    const auto isSame = [](const Contact& a, const Contact& b) { return Key(a) == Key(b); };
    contacts.erase(std::unique(contacts.begin(), contacts.end(), isSame), contacts.end());

    for (const Contact& contact : previous) {
        if (!std::ranges::binary_search(contacts, Key(contact), {}, Key)) Tell(contact, EXIT);
    }
    for (const Contact& contact : contacts) {
        Tell(contact, std::ranges::binary_search(previous, Key(contact), {}, Key) ? STAY : ENTER);
    }
    previous = std::move(contacts);
}

}  // namespace engine
