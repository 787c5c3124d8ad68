/*
 * Reads each remote value from the publisher on every call, passing a default along with the key,
 * so nothing is cached here.
 */
#include "bridge/dvr.h"

#include "platform/publisher.h"

namespace Vostrel::DVR {

bool IsInitialised() { return Service<Publisher>().IsRemoteInitialised(); }

bool ENABLE_GDPR() { return Service<Publisher>().RemoteBool("B_ENABLE_GDPR", false); }
bool ENABLE_IDFA_PREPOPUP() { return Service<Publisher>().RemoteBool("B_ENABLE_IDFA_PREPOPUP", false); }
bool ENABLE_IDFA() { return Service<Publisher>().RemoteBool("B_ENABLE_IDFA", true); }
int IS_DELTA_LEVEL() { return Service<Publisher>().RemoteInt("I_IS_DELTA_LEVEL", 2); }
// The 4 here is separate from AdsManager's own 6, which holds until IsInitialised.
int IS_FIRST_LEVEL() { return Service<Publisher>().RemoteInt("I_IS_FIRST_LEVEL", 4); }
int EASY_LEVELS() { return Service<Publisher>().RemoteInt("I_EASY_LEVELS", 10); }

double ALLY_LEVELUP_POWER_MULTIPLIER() {
    return Service<Publisher>().RemoteDouble("F_ALLY_LEVELUP_POWER_MULTIPLIER", 1.65);
}

}  // namespace Vostrel::DVR
