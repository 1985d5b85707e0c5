// The second of a backend's two jobs: the services of the operating system. Texts are UTF-8.
#pragma once

#include <memory>
#include <string>

#include "toolkit/checked.h"
#include "toolkit/display.h"

namespace toolkit {

inline constexpr int kShowNormal = 1;

struct ShellRequest {
  WindowHandle owner;
  std::string operation;
  std::string file;
  std::string parameters;
  std::string folder;
  int show_command;

  bool operator==(const ShellRequest&) const = default;
};

// An object from outside the program, known only by name. Destroying it releases it.
class Component {
 public:
  virtual ~Component() = default;

  // Raises an error if the method is missing or fails.
  virtual void Call(const std::string& method, std::string& by_reference,
                    const std::string& by_value) = 0;
};

class System {
 public:
  virtual ~System() = default;

  // `kTrue` or `kFalse`. The first copy to ask becomes the one that the others find.
  virtual Boolean AnotherCopyRunning() = 0;
  virtual std::string ProgramFolder() = 0;
  // The local date and time, as the user's locale writes them.
  virtual std::string DateAndTime() = 0;
  // Hands an address to the shell, and does not learn what becomes of it.
  virtual void OpenAddress(const ShellRequest& request) = 0;
  // Raises an error if there is no such component.
  virtual std::unique_ptr<Component> CreateComponent(const std::string& identifier) = 0;
  virtual void ReportError(const std::string& message) = 0;
};

// Defined by the backend that the build picks.
std::unique_ptr<System> MakeSystem();

}  // namespace toolkit
