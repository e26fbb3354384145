/*
 * Opens the file, checks through the open descriptor that it is regular and small enough, then
 * reads it in chunks until end of file, failing on any read error or on passing the limit.
 */
#include "platform/core/regular_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/system_files.h"

namespace platform {
namespace {

class OpenFile {
 public:
  explicit OpenFile(const char* path) : fd_(OpenWithoutWaiting(path)) {}
  ~OpenFile() {
    // The descriptor is closed on every return from ReadRegularFile.
    if (fd_ >= 0) close(fd_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadRegularFile(const char* path, std::size_t maxBytes) {
  const OpenFile file(path);
  if (file.fd() < 0) return std::nullopt;
  struct stat status {};
  // The checks use the descriptor already open, so they apply to the very file that is read.
  if (fstat(file.fd(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size < 0 ||
      static_cast<std::uint64_t>(status.st_size) > maxBytes)
    return std::nullopt;
  // The size is only a hint, since the file may grow while it is read; the limit holds anyway.
  std::vector<std::uint8_t> bytes;
  bytes.reserve(static_cast<std::size_t>(status.st_size));
  std::uint8_t chunk[64 * 1024];
  for (;;) {
    const auto got = read(file.fd(), chunk, sizeof chunk);
    if (got < 0) return std::nullopt;
    if (got == 0) return bytes;
    // A file that grew past its stat size is still refused here once it passes maxBytes.
    if (bytes.size() + static_cast<std::size_t>(got) > maxBytes) return std::nullopt;
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
}

}  // namespace platform
