#include "engine/services/event_log.h"

#include <fstream>

#include "engine/storage/stored_file.h"
#include "engine/world.h"
#include "platform/date_time.h"

namespace engine {

void RecordEvent(std::string_view line) {
    const std::filesystem::path& folder = Settings().dataFolder;
    // Asked before the log is moved aside, too: a copy that took the folder late touches nothing in one that another
    // copy has taken since.
    if (!MayWriteInDataFolder()) return;
    const std::filesystem::path log = folder / "events.log";
    std::error_code absent;
    const std::uintmax_t size = file_size(log, absent);
    if (absent) {
        create_directories(folder, absent);
    } else if (size >= EVENT_LOG_BYTES) {
        rename(log, folder / "events.old.log", absent);
    }
    std::ofstream(log, std::ios::app) << DateTime::Now().ToText() << ' ' << line << '\n';
}

}  // namespace engine
