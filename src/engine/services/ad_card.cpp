/*
 * Holds game time while the card is enabled and counts its seconds in real time, which goes on
 * meanwhile. Running out, completing and closing all end in Finish.
 */
#include "engine/services/ad_card.h"

#include "platform/fields.h"
#include "platform/input.h"
#include "platform/number_text.h"
#include "platform/time.h"

namespace engine {

void AdCard::Describe(Fields& f) {
    f("seconds", seconds).AtLeast(0);
    f("countdown", countdown).Optional();
    f("progress", progress).Optional();
}

void AdCard::Expose(Methods& m) {
    m("Complete", this, &AdCard::Complete);
    m("Close", this, &AdCard::Close);
}

void AdCard::Enabled() { Time::Hold(); }
void AdCard::Disabled() { Time::Release(); }

void AdCard::AfterFrame() {
    // In the card's first frame elapsed is still 0, so the key press that may have opened the card
    // does not close it.
    if (Input::BackWentDown() && elapsed > 0) return Close();
    elapsed += Time::RealDelta();
    if (seconds == 0) return;
    if (countdown) countdown->text = NumberText(CeilToInt(seconds - elapsed));
    if (progress) progress->fillAmount = Clamp01(elapsed / seconds);
    if (elapsed >= seconds) Complete();
}

void AdCard::Finish(bool completed) {
    if (!IsRunning()) return;
    // Switched off at once, so IsRunning fails for a second call before the object is gone, and
    // closed is raised once.
    Owner().SetActive(false);
    Destroy(Owner());
    closed(completed);
}

}  // namespace engine
