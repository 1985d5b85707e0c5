/*
 * Runs a child with both its output streams going to an anonymous file in memory, which, unlike a
 * pipe, never fills up for want of a reader. `Running` collects the exit status and keeps it in
 * `status_`; `Signal` and `Wait` both rely on it.
 */
#include "tests/virtual_desktop/process.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include "toolkit/errors.h"

namespace tests {

bool Eventually(const std::function<bool()>& condition) {
  using namespace std::chrono_literals;
  const auto give_up = std::chrono::steady_clock::now() + 60s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > give_up) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ostringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

// The file has to exist before the fork for both sides to share it, so `output_` is declared ahead
// of `id_`.
Process::Process(Words command) : output_(memfd_create("output", MFD_CLOEXEC)), id_(fork()) {
  toolkit::Require(output_ >= 0 && id_ >= 0, "cannot start a process");
  if (id_ > 0) return;

  prctl(PR_SET_PDEATHSIG, SIGTERM);
  // The copies do not inherit the close-on-exec flag, so they outlast `execvp`.
  dup2(output_, STDOUT_FILENO);
  dup2(output_, STDERR_FILENO);
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  execvp(arguments[0], arguments.data());
  // Reached only if `execvp` fails. `_exit` skips the exit handlers and buffers copied from the
  // parent.
  _exit(127);
}

Process::~Process() {
  Signal(SIGTERM);
  if (!Wait()) Signal(SIGKILL);
  Wait();
  close(output_);
}

bool Process::Running() {
  int status = 0;
  // Once a child has been collected, its number may go to another process, so it is not asked
  // about again.
  if (!status_ && waitpid(id_, &status, WNOHANG) == id_) {
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return !status_;
}

void Process::Signal(int number) {
  if (Running()) kill(id_, number);
}

std::optional<int> Process::Wait() {
  Eventually([this] { return !Running(); });
  return status_;
}

// Opening the file anew by this path reads from its start without moving the position at which the
// child writes.
std::string Process::Output() const { return ReadFile("/proc/self/fd/" + std::to_string(output_)); }

}  // namespace tests
