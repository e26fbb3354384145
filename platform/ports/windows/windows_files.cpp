// Files on Windows.
#include <fcntl.h>
#include <io.h>

#include "platform/core/system_files.h"

namespace platform {

// Windows has no FIFOs to wait on; devices are still refused by their type.
int OpenWithoutWaiting(const char* path) { return open(path, O_RDONLY | O_BINARY); }

// Windows takes the names as the game writes them, with the backslash.
std::string NativePath(const char* path) { return path; }

}  // namespace platform
