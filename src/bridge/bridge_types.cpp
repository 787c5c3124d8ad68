/*
 * Adds the four bridge components to the type registry handed in, in a single call.
 */
#include "bridge/bridge_types.h"

#include "bridge/ads_manager.h"
#include "bridge/exit_panel_script.h"
#include "bridge/ga_manager.h"
#include "bridge/ovra_manager.h"

namespace Vostrel {

void RegisterBridgeTypes(platform::Types& types) { types.Add<AdsManager, ExitPanelScript, GAManager, OVRAManager>(); }

}  // namespace Vostrel
