/*
 * Registers the card component and the settings asset under their types.
 */
#include "engine/engine_types.h"
#include "engine/services/ad_card.h"
#include "engine/services/service_settings.h"
#include "platform/types.h"

void engine::RegisterServiceTypes(platform::Types& types) { types.Add<AdCard, ServiceSettings>(); }
