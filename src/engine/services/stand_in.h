#pragma once

#include <functional>

#include "engine/services/service_settings.h"
#include "engine/system.h"

namespace engine {

/// What the offline publishers share: their settings, their late answers, and what they show in place of ads, which
/// is made from the templates under templates/services/.
class StandIn : public System {
public:
    using Outcome = std::function<void(bool completed)>;

    StandIn();
    void Step() override;

    /// Runs outside the request, as the answer of a real service would.
    void Later(Action answer);
    /// A card over the whole screen. `onClosed` may be empty.
    void ShowCard(std::string_view kind, Outcome onClosed);
    /// Shows a placeholder until `Remove`; one for each placement. Without an anchor it needs a canvas of its own.
    void Place(std::string_view kind, std::string_view placement, Ref<Object> anchor = {});
    void Remove(std::string_view placement);

    const Ref<ServiceSettings> settings;

private:
    std::vector<Action> answers;
    ServiceSettings::Table<Ref<Object>> placeholders;
};

inline StandIn& TheStandIn() { return RunState<StandIn>(); }

bool Lists(const std::vector<std::string>& placements, std::string_view placement);

template <class T>
T ValueOr(const ServiceSettings::Table<T>& table, std::string_view key, std::type_identity_t<T> fallback = {}) {
    const auto found = table.find(key);
    return found == table.end() ? fallback : found->second;
}

}  // namespace engine
