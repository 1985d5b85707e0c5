// A virtual X desktop that a test can look at and drive.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/virtual_desktop/process.h"
#include "toolkit/bitmap.h"
#include "toolkit/pictures.h"

namespace tests {

struct DesktopOptions {
  toolkit::Size size{1280, 600};
  int depth = 24;
  bool window_manager = true;
};

class Desktop {
 public:
  using WindowId = unsigned long;

  explicit Desktop(const DesktopOptions& options = {});
  ~Desktop();

  // The setting that sends a program here: "DISPLAY=:7".
  std::string Setting() const { return "DISPLAY=" + name_; }
  pid_t ServerId() const { return server_.Id(); }
  // Runs a tool on this desktop, and raises an error if it fails.
  void Run(const Words& command) const;
  void MoveMouse(toolkit::Point point) const;
  void Click(toolkit::Point point, int button = 1) const;
  // Puts a grey window over an area, and takes it away again.
  void CoverAndUncover(toolkit::Rect area) const;

  toolkit::Bitmap Screenshot() const;
  toolkit::Bitmap Screenshot(toolkit::Rect area) const;
  toolkit::Icon PointerImage() const;

  // The following need the window manager.
  std::vector<WindowId> Windows() const;
  toolkit::Rect BoundsOf(WindowId window) const;
  Words StatesOf(WindowId window) const;
  // For each size that it has: the width, the height and the pixels.
  std::vector<toolkit::Pixel> IconOf(WindowId window) const;

 private:
  // Keeps Xlib's macros away from the tests.
  struct Connection;

  Process server_;
  std::string name_;
  std::unique_ptr<Connection> connection_;
  std::optional<Process> window_manager_;
};

}  // namespace tests
