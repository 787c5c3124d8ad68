/*
 * Lists the relays' editable fields and lets a trigger accept only one entry.
 */
#include "kit/triggers/contact_relays.h"

#include "platform/fields.h"

namespace TRAMELGameKit {

void ContactRelay::Describe(Fields& f) {
    f("masksToCheck", masksToCheck);
    f("onEnter", onEnter);
    f("onStay", onStay);
    f("onExit", onExit);
}

void Trigger::Describe(Fields& f) {
    ContactRelay::Describe(f);
    f("triggerOnce", triggerOnce);
}

void Trigger::TriggerEntered(Collider& other) {
    // An entry that the mask rejects does not use up the single one.
    if (!isTriggered && Relay(other, other, OnEnter, onEnter) && triggerOnce) isTriggered = true;
}

}  // namespace TRAMELGameKit
