// The services of the system on Linux.

#include <X11/Xlib.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <spawn.h>
#include <unistd.h>

#include <array>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <cwchar>
#include <filesystem>
#include <string_view>

#include "backends/linux/connection.h"
#include "backends/linux/notifier.h"
#include "toolkit/errors.h"
#include "toolkit/owned.h"
#include "toolkit/system.h"

namespace backend {

using namespace toolkit;

namespace {

// Whether `x` now owns the selection that marks the running copy. The server forgets an owner
// when its connection ends, so not even a killed copy leaves anything behind.
bool ClaimDesktop(::Display* x) {
  const Atom mark = AtomNamed(x, "_SNOW_RUNNING");
  // The grab keeps other copies from coming between the question and the claim.
  XGrabServer(x);
  const bool vacant = XGetSelectionOwner(x, mark) == None;
  if (vacant) {
    const Window owner = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(x, mark, owner, CurrentTime);
  }
  XUngrabServer(x);
  XSync(x, False);
  return vacant;
}

Owned<locale_t, freelocale> UsersTimeLocale() {
  locale_t locale = newlocale(LC_TIME_MASK, "", nullptr);
  return Owned<locale_t, freelocale>(locale != nullptr ? locale
                                                       : newlocale(LC_TIME_MASK, "C", nullptr));
}

std::string ToUtf8(std::wstring_view text) {
  std::string utf8;
  for (const wchar_t character : text) {
    std::array<FcChar8, FC_UTF8_MAX_LEN> bytes{};
    const int length = FcUcs4ToUtf8(static_cast<FcChar32>(character), bytes.data());
    utf8.append(bytes.begin(), bytes.begin() + length);
  }
  return utf8;
}

// Starts a program from the PATH that shares nothing with us, and forgets it.
void Launch(std::string program, std::string argument, const std::string& folder) {
  // The kernel then reaps our children itself.
  std::signal(SIGCHLD, SIG_IGN);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addchdir_np(&files, folder.c_str());
  for (const int standard : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    posix_spawn_file_actions_addopen(&files, standard, "/dev/null", O_RDWR, 0);
  }
  posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t signals;
  sigemptyset(&signals);
  posix_spawnattr_setsigmask(&attributes, &signals);
  sigfillset(&signals);
  posix_spawnattr_setsigdefault(&attributes, &signals);
  // Apart from our terminal, so that Ctrl+C there does not end the browser too.
  posix_spawnattr_setflags(&attributes,
                           POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSID);

  const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
  pid_t child = 0;
  posix_spawnp(&child, program.c_str(), &files, &attributes, arguments.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&files);
}

class SharedLibrary final : public Component {
 public:
  // A name without a slash is looked for on the loader's path, and not in the working folder.
  explicit SharedLibrary(const std::string& identifier)
      : library_(dlopen(("lib" + identifier + ".so").c_str(), RTLD_NOW | RTLD_LOCAL)) {
    Require(library_ != nullptr, "cannot load the component");
  }

  void Call(const std::string& method, std::string& by_reference,
            const std::string& by_value) override {
    const auto function =
        reinterpret_cast<decltype(&Notify)>(dlsym(library_.get(), method.c_str()));
    Require(function != nullptr, "the component has no such method");
    std::string copy = by_reference;
    char* text = copy.data();
    Require(function(&text, by_value.c_str()) == 0, "the component's method failed");
    by_reference = text != nullptr ? text : "";
  }

 private:
  Owned<void*, dlclose> library_;
};

class LinuxSystem final : public System {
 public:
  Boolean AnotherCopyRunning() override {
    if (claim_) return kFalse;
    Connection connection = Connect();
    if (!ClaimDesktop(connection.get())) return kTrue;
    claim_ = std::move(connection);
    return kFalse;
  }

  std::string ProgramFolder() override {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
  }

  std::string DateAndTime() override {
    tzset();  // The time zone may have changed.
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    Require(localtime_r(&now, &local) != nullptr && locale_, "cannot read the date and time");
    // Wide characters come out the same whatever encoding the locale has.
    std::array<wchar_t, 256> text{};
    const auto length = wcsftime_l(text.data(), text.size(), L"%x %X", &local, locale_.get());
    return ToUtf8({text.data(), length});
  }

  void OpenAddress(const ShellRequest& request) override {
    Launch("xdg-open", request.file, request.folder);
  }

  std::unique_ptr<Component> CreateComponent(const std::string& identifier) override {
    return std::make_unique<SharedLibrary>(identifier);
  }

  void ReportError(const std::string& message) override {
    std::fprintf(stderr, "snow: %s\n", message.c_str());
  }

 private:
  Connection claim_;
  Owned<locale_t, freelocale> locale_ = UsersTimeLocale();
};

}  // namespace
}  // namespace backend

std::unique_ptr<toolkit::System> toolkit::MakeSystem() {
  return std::make_unique<backend::LinuxSystem>();
}
