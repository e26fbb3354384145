// Files on POSIX systems (Linux, and the browser's file system).
#include <fcntl.h>

#include "platform/core/system_files.h"

namespace platform {

// O_NONBLOCK lets a FIFO open at once (it is then refused); O_NOCTTY keeps a terminal device
// from becoming ours.
int OpenWithoutWaiting(const char* path) {
  return open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

// The same folders, written with '/'.
std::string NativePath(const char* path) {
  std::string native = path;
  for (char& c : native)
    if (c == '\\') c = '/';
  return native;
}

}  // namespace platform
