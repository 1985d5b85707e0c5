// What the stand-in notifiers share. Each is built once for every behaviour.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace tests {

enum class Behaviour { working, failing, without_notify };
inline constexpr Behaviour kBehaviour = Behaviour::BEHAVIOUR;

// Adds a line to the file that the test watches.
static void Record(const std::string& line) {
  const char* path = std::getenv("NOTIFIER_RECORD");
  if (std::FILE* file = path != nullptr ? std::fopen(path, "ab") : nullptr) {
    std::fprintf(file, "%s\n", line.c_str());
    std::fclose(file);
  }
}

struct RecordedLife {
  RecordedLife() { Record("created"); }
  ~RecordedLife() { Record("released"); }
};

}  // namespace tests
