#pragma once

#include <string>

namespace zr {

// Replaces `file` with `data` through a temporary file that is synced and renamed
// over it (and the folder synced after), so a crash or a power cut leaves either the
// old file or the new one, never a torn one. False, with the reason in `error`, when
// writing failed: the old file is then kept and no temporary file is left.
bool ReplaceFileAtomically(const std::string& file, const std::string& data, std::string& error);

}  // namespace zr
