// The settings a copy was made with, recorded on the copy so that a later run with --update
// can tell, from the file system's answers alone, that the copy needs no remaking.
//
// The record is an extended attribute of the copy, not a manifest beside it: it is set on the
// written file before the file takes its name, so the record and the bytes are replaced
// together, in one step, by a run that is killed at any point, and it follows the copy when
// it is moved or removed; a manifest per output folder would have to be rewritten by every
// worker that writes into it, could disagree with the files after a kill, and would be one
// more file in the web copy. Where the file system keeps no extended attributes the copy is
// written all the same, unrecorded, and told: a later --update run makes it again, never
// skips a copy it cannot vouch for.
#pragma once

#include <string>

#include "engine/files/file_entry.h"
#include "engine/run/file_settings.h"

namespace pixmora {

// The extended attribute that holds the record.
inline constexpr char kCopySettingsAttribute[] = "user.pixmora.settings";

// The record of settings: every choice that changes a copy's bytes (the ratio or the fit
// box, the quality, the filter, the metadata kept), and nothing else (not the folders, jobs
// or memory). A new choice that changes the bytes must be added to it.
std::string CopySettingsRecord(const FileSettings& settings);

// Whether the copy at output can stand for source: it is a regular file (not a link) last
// written after source was, recorded with record. Asks the file system for the two files'
// status and the copy's attribute only; the source is never opened. False on any doubt.
bool CopyUpToDate(const std::string& source, const std::string& output, const std::string& record);

}  // namespace pixmora
