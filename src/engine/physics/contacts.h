#pragma once

#include <vector>

#include "engine/physics/collider_index.h"

namespace engine {

/// Two colliders that touch in one step. The vectors are as `first` sees them.
struct Contact {
    Ref<ColliderProxy> first, second;
    bool isTrigger = false;
    Vec3 point, normal, relativeVelocity;

    Contact Swapped() const { return {second, first, isTrigger, point, -normal, -relativeVelocity}; }
};

void FindTriggerContacts(ColliderIndex& colliders, std::vector<Contact>& contacts);

/// Compares each step's contacts with the last step's, and tells the listeners, oldest colliders first.
class ContactReporter {
public:
    void Report(std::vector<Contact> contacts);

private:
    std::vector<Contact> previous;
};

}  // namespace engine
