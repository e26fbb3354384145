#pragma once
// What reading the game's files asks of the system it runs on. Each system answers in a file of
// its own, chosen by the build: ports/posix/posix_files.cpp (Linux, the browser) and
// ports/windows/windows_files.cpp.
#include <string>

namespace platform {

// Opens a file for reading without waiting for it (a FIFO opens at once, to be refused by its
// type), and without making a terminal device ours. A file descriptor, or -1.
int OpenWithoutWaiting(const char* path);

// The game writes its file names with the Windows separator, '\'; this is the name the system
// itself takes for the same file.
std::string NativePath(const char* path);

}  // namespace platform
