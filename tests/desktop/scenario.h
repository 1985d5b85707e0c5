// A test that runs a real program, of either platform, on a desktop of its own.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "tests/pixels.h"
#include "tests/virtual_desktop/desktop.h"
#include "tests/virtual_desktop/process.h"

namespace tests {

struct Program {
  const char* name;
  std::filesystem::path file;
  bool under_wine;
};

inline void PrintTo(const Program& program, std::ostream* out) { *out << program.name; }

inline const Program kLinux{"Linux", BUILDS "/linux/snow", false};
inline const Program kSanitized{"Sanitized", BUILDS "/tests/snow", false};
inline const Program kWindows{"Windows", BUILDS "/windows/snow.scr", true};

// The scenarios' time zone, whose hour and minute are never those of UTC.
inline constexpr const char* kTimeZone = "TZ=TEST-5:45";
inline constexpr std::chrono::minutes kAheadOfUtc{5 * 60 + 45};

// What the stand-in browser was started with.
struct Browser {
  pid_t id = 0;
  std::filesystem::path folder;
  Words arguments;
};

class Scenario : public testing::TestWithParam<Program> {
 protected:
  void TearDown() override;

  void OpenDesktop(const DesktopOptions& options = {});
  // `settings` go to `env`, in front of the program.
  std::unique_ptr<Process> Start(const Words& settings = {}, const Words& arguments = {});
  // Starts one of `tests/tools`, built for the same platform as the program.
  std::unique_ptr<Process> StartTool(const std::string& name, const Words& arguments = {});
  // Starts the program, on an ordinary desktop unless one is open, and waits for its first picture.
  void StartAndSeeTheDolls(const Words& settings = {}, const Words& arguments = {});
  // Leaves by the exit label, and checks that nothing went wrong on the way.
  void ExitCleanly();

  // The stand-in with that behaviour, or none for an empty one.
  void InstallNotifier(const std::string& behaviour);
  std::filesystem::path NotifierFolder(const std::string& behaviour) const;
  std::string NotifierRecord() const { return ReadFile(scratch_ / "notifier"); }
  bool BrowserStarted() const { return exists(scratch_ / "browser"); }
  Browser AwaitBrowser();
  // Clicks the about text and waits for the browser.
  Browser FollowTheLink();

  // Wait for a screenshot that passes a test.
  bool Sees(const std::function<bool(const Bitmap&)>& test) const;
  // Nothing but that scenery, snow and the strip; on the whole screen if no monitor is given.
  bool SeesScenery(Bytes picture, std::optional<Rect> monitor = {}) const;
  bool SeesSnowFall() const;

  std::optional<Desktop> desktop;
  std::unique_ptr<Process> program;

 private:
  static std::filesystem::path MakeScratchFolder();
  Words InEnvironment(const Words& command) const;
  std::unique_ptr<Process> Launch(const Words& settings, const Words& command) const;
  std::filesystem::path TestBuild() const;
  void EditRegistry(const Words& request) const;

  std::filesystem::path scratch_ = MakeScratchFolder();
  std::filesystem::path library_path_;
  std::optional<Browser> browser_;
};

}  // namespace tests
