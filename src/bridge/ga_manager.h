#pragma once

#include "kit/namespaces.h"
#include "platform/log.h"

namespace Vostrel {

/// Starts the analytics service, and tells it of each error line without its text.
class GAManager : public Component {
private:
    void Started() override;
    void TrackExceptionEvent(Log::Level level, std::string_view message);
};

}  // namespace Vostrel
