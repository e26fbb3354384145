#pragma once
// For the probes loaded into the game with LD_PRELOAD: the monotonic clock, and a log of records
// kept in memory while the game runs and written, a line each, to the file that an environment
// variable names when the game closes down, so that measuring adds no file work to a frame.
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

inline long long MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000000000LL + now.tv_nsec;
}

template <typename Record>
class ProbeLog {
 public:
  ProbeLog() { records_.reserve(1 << 16); }
  void Add(const Record& record) { records_.push_back(record); }
  // Writes each record with `print(file, record)` to the file named by `variable`, if set.
  template <typename Print>
  void WriteTo(const char* variable, Print print) const {
    const char* path = std::getenv(variable);
    if (!path) return;
    if (std::FILE* file = std::fopen(path, "w")) {
      for (const Record& record : records_) print(file, record);
      std::fclose(file);
    }
  }

 private:
  std::vector<Record> records_;
};
