/*
 * Starts analytics before subscribing to the log, so no error line passes through here before the
 * service has started.
 */
#include "bridge/ga_manager.h"

#include "platform/publisher.h"

namespace Vostrel {

void GAManager::Started() {
    Service<Analytics>().Start();
    Log::OnMessage().Add(this, &GAManager::TrackExceptionEvent);
}

void GAManager::TrackExceptionEvent(Log::Level level, std::string_view) {
    if (level == Log::Level::Error) Service<Analytics>().DesignEvent("Exception");
}

}  // namespace Vostrel
