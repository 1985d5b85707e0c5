// Child processes, and waiting for something to come true.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tests {

using Words = std::vector<std::string>;

inline Words operator+(Words first, const Words& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// False if the condition has not come true after far longer than anything should take.
bool Eventually(const std::function<bool()>& condition);

// Empty if there is no such file.
std::string ReadFile(const std::filesystem::path& path);

// Ended when it is destroyed, or when the test program dies.
class Process {
 public:
  explicit Process(Words command);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  pid_t Id() const { return id_; }
  bool Running();
  void Signal(int number);
  // The exit status, 128 and more after a signal, or nothing if it will not end.
  std::optional<int> Wait();
  // What it has written so far, to either stream.
  std::string Output() const;

 private:
  int output_;
  pid_t id_;
  std::optional<int> status_;
};

}  // namespace tests
