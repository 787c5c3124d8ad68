#pragma once

#include <functional>
#include <string>
#include <string_view>

/// What outlives a run, in the data folder. A write is atomic and durable: after a kill or a full disk the earlier file
/// is whole. A damaged file is never overwritten: it is kept under another name, and the last good one is used.
namespace platform {

class Fields;

/// Whether a record or a preference could not be written at some point of this run. Whatever a failed write left out
/// goes with the next write that works.
bool HasFailedToWrite();
/// Whether another copy of the game took the data folder, which this one had not been able to lock. Nothing more is
/// written from then on, so that the other copy's saves stand.
bool IsTakenOver();
/// Whether a record of the save store was damaged at its load, with no good spare copy, so that it began afresh. The
/// damaged file stays in the data folder.
bool HasLostARecord();

/// Small settings in preferences.json, written at every change. A value of the other kind counts as absent.
namespace Preferences {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);

}  // namespace Preferences

/// Records under a key in a named file, which gets the extension ".json".
namespace SaveStore {

using Describer = std::function<void(Fields&)>;

/// Whether a valid record was read. `describe` may be run on a damaged record before it is run on a good one, so it
/// must start afresh each time. While the file lacks what this run stored in it, because the last write failed or
/// the folder is another copy's, the record as last stored is read in place of the file.
bool Load(std::string_view file, std::string_view key, const Describer& describe);
/// False, with an error line, when the record could not be written.
bool Save(std::string_view file, std::string_view key, const Describer& describe);
/// Removes a file of the data folder, named with its extension, if it is there.
void DeleteFile(std::string_view fileName);

}  // namespace SaveStore

}  // namespace platform
