/*
 * Keeps a queue of answers that Step runs, and a table of placeholders by placement. Cards report
 * their closing through the queue, and placeholders are made from it.
 */
#include "engine/services/stand_in.h"

#include <algorithm>

#include "engine/services/ad_card.h"
#include "platform/scenes.h"
#include "platform/template.h"

namespace engine {

namespace {

Ref<Object> Show(std::string_view kind, Ref<Object> anchor) {
    const Ref<Object> shown = Instantiate(Assets::Load<Template>("templates/services/" + std::string(kind)), anchor);
    // Without a parent the object is a root of the active scene, and the next Single load would
    // take it away.
    if (!anchor) Scenes::KeepAcrossLoads(*shown);
    return shown;
}

}  // namespace

StandIn::StandIn() : System(Phase::Services), settings(Assets::Load<ServiceSettings>("data/services")) {}

void StandIn::Step() {
    // Answers queued by an answer go into the emptied list and run in the next step.
    for (const Action& answer : std::exchange(answers, {})) Guard({}, answer);
}

void StandIn::Later(Action answer) { answers.push_back(std::move(answer)); }

void StandIn::ShowCard(std::string_view kind, Outcome onClosed) {
    const Ref<Object> card = Show(kind, {});
    if (!onClosed) return;
    card->Get<AdCard>()->closed.Add(
        card.Pointer(), [this, onClosed](bool completed) { Later([onClosed, completed] { onClosed(completed); }); });
}

/// Screens ask for their ads as they close, also when the run ends, so the objects are made in the next step.
void StandIn::Place(std::string_view kind, std::string_view placement, Ref<Object> anchor) {
    // The empty entry reserves the placement at once, so a second request changes nothing.
    if (!placeholders.try_emplace(std::string(placement)).second) return;
    Later([this, kind = std::string(kind), placement = std::string(placement), anchor] {
        const auto wanted = placeholders.find(placement);
        // Remove may have erased the entry since, which cancels the request. If it was then placed
        // again, two requests are queued, and the second finds the entry filled.
        if (wanted != placeholders.end() && !wanted->second) wanted->second = Show(kind, anchor);
    });
}

void StandIn::Remove(std::string_view placement) {
    const auto shown = placeholders.find(placement);
    if (shown == placeholders.end()) return;
    Destroy(shown->second);
    placeholders.erase(shown);
}

bool Lists(const std::vector<std::string>& placements, std::string_view placement) {
    return std::ranges::find(placements, placement) != placements.end();
}

}  // namespace engine
