#include "tests/desktop/scenario.h"

#include <csignal>
#include <cstdlib>
#include <fstream>

#include "snow_screen/assets.h"
#include "tests/virtual_desktop/wine.h"

namespace tests {

namespace fs = std::filesystem;

fs::path Scenario::MakeScratchFolder() {
  std::string path = fs::temp_directory_path() / "snow-test-XXXXXX";
  // `mkdtemp` writes the unique name over the X's in place, so `path` holds the real folder
  // afterwards.
  Require(mkdtemp(path.data()) != nullptr, "cannot make a scratch folder");
  return path;
}

void Scenario::TearDown() {
  if (HasFailure() && program) std::cout << "The program wrote:\n" << program->Output();
  // The output had to be read before this. The scratch folder goes last, because the processes
  // work in it and write their records there.
  program.reset();
  // The browser outlives the program that started it, so it has to be ended by itself.
  if (browser_) kill(browser_->id, SIGTERM);
  if (GetParam().under_wine) StopWine();
  fs::remove_all(scratch_);
}

Words Scenario::InEnvironment(const Words& command) const {
  // Without a desktop the variable is set to nothing rather than left alone, so that a program
  // cannot open a window on the display of whoever runs the tests.
  const Words settings{desktop ? desktop->Setting() : "DISPLAY=",
                       kTimeZone,
                       "PATH=" DESKTOP_TESTS "/stand_in:" + std::string(std::getenv("PATH")),
                       "BROWSER_RECORD=" + (scratch_ / "browser").string(),
                       "NOTIFIER_RECORD=" + (scratch_ / "notifier").string(),
                       "LD_LIBRARY_PATH=" + library_path_.string(),
                       "LSAN_OPTIONS=print_suppressions=0:suppressions=" DESKTOP_TESTS
                       "/leaks.supp"};
  // `env` takes the first word that is neither option nor setting as the command, so `command`
  // must come last.
  return Words{"env", "--chdir", scratch_} + settings + kWineSettings + command;
}

void Scenario::EditRegistry(const Words& request) const {
  // `/f` keeps `reg` from asking for confirmation, which nobody would answer.
  desktop->Run(InEnvironment(Words{"wine", "reg"} + request + Words{"/f"}));
}

void Scenario::OpenDesktop(const DesktopOptions& options) {
  // `emplace` destroys an earlier desktop first, so a test may open several in turn.
  desktop.emplace(options);
  if (!GetParam().under_wine) return;
  // This also starts Wine, and the first time makes the prefix.
  const Words set_browser{"add", R"(HKCU\Software\Wine\WineBrowser)", "/v", "Browsers",
                          "/d",  DESKTOP_TESTS "/stand_in/xdg-open"};
  try {
    EditRegistry(set_browser);
  } catch (const FailedOperation& failure) {
    // A cold start of Wine fails on rare occasions, which says nothing about our program.
    std::cout << "Starting Wine once more, after: " << failure.what() << '\n';
    StopWine();
    // A second failure is not caught and reaches the test.
    EditRegistry(set_browser);
  }
}

std::unique_ptr<Process> Scenario::Launch(const Words& settings, const Words& command) const {
  const Words launcher = GetParam().under_wine ? Words{"wine"} : Words{};
  // The inner `env` runs after the outer one, so a test's `settings` override the common ones, as
  // with a `PATH` of its own.
  return std::make_unique<Process>(InEnvironment(Words{"env"} + settings + launcher + command));
}

std::unique_ptr<Process> Scenario::Start(const Words& settings, const Words& arguments) {
  return Launch(settings, Words{GetParam().file} + arguments);
}

std::unique_ptr<Process> Scenario::StartTool(const std::string& name, const Words& arguments) {
  const std::string file = name + (GetParam().under_wine ? ".exe" : "");
  // The locale decides how a date is written.
  return Launch({"LC_ALL=C"}, Words{TestBuild() / "tools" / file} + arguments);
}

void Scenario::StartAndSeeTheDolls(const Words& settings, const Words& arguments) {
  // A test that needs special options opens its desktop beforehand, and it is kept.
  if (!desktop) OpenDesktop();
  program = Start(settings, arguments);
  Require(SeesScenery(snow::assets::scenery1_bmp), "the dolls did not appear");
}

void Scenario::ExitCleanly() {
  desktop->Click(Middle(kExitLabel));
  EXPECT_EQ(program->Wait(), 0);
  EXPECT_EQ(program->Output(), "");
  Require(Sees([](const Bitmap& screen) { return Count(screen, kFloorLine) == 0; }),
          "the window stayed");
}

fs::path Scenario::TestBuild() const {
  return fs::path(BUILDS) / (GetParam().under_wine ? "windows-tests" : "tests") / "tests";
}

fs::path Scenario::NotifierFolder(const std::string& behaviour) const {
  return TestBuild() / "notifiers" / behaviour;
}

void Scenario::InstallNotifier(const std::string& behaviour) {
  // Each installation starts with no record, so a test reads only what came after it. It is no
  // error if there is none.
  fs::remove(scratch_ / "notifier");
  if (!GetParam().under_wine) {
    // Only remembered here: it takes effect at the next start, through `LD_LIBRARY_PATH`. Under
    // Wine the registry changes at once.
    library_path_ = behaviour.empty() ? "" : NotifierFolder(behaviour);
    return;
  }
  const std::string name = R"(HKCR\ZUDivede.CNotify)";
  const std::string id = "{5B0C7E52-93A1-4D6F-8E27-1C4F6A9D3B80}";
  if (behaviour.empty()) {
    EditRegistry({"delete", name});
    return;
  }
  // Wine shows the root of the Unix file system as drive Z.
  const std::string file = "Z:" + (NotifierFolder(behaviour) / "libZUDivede.CNotify.dll").string();
  const std::string server = R"(HKCR\CLSID\)" + id + R"(\InprocServer32)";
  // COM goes from the name to the class identifier and from there to the library, so both entries
  // are needed. The program knows only the name.
  EditRegistry({"add", name + R"(\CLSID)", "/ve", "/d", id});
  EditRegistry({"add", server, "/ve", "/d", file});
  EditRegistry({"add", server, "/v", "ThreadingModel", "/d", "Apartment"});
}

Browser Scenario::FollowTheLink() {
  desktop->Click(Middle(kInfoLabel));
  return AwaitBrowser();
}

Browser Scenario::AwaitBrowser() {
  Require(Eventually([this] { return BrowserStarted(); }), "no browser started");
  std::ifstream record(scratch_ / "browser");
  Words lines;
  for (std::string line; std::getline(record, line);) lines.push_back(line);
  // The record holds the process number, the folder, and then one argument a line. Braces are
  // evaluated from left to right, so `at` throws on a record of fewer than two lines before the
  // iterator steps over them. Keeping the result lets `TearDown` end the browser.
  browser_ = {std::stoi(lines.at(0)), lines.at(1), {lines.begin() + 2, lines.end()}};
  return *browser_;
}

bool Scenario::Sees(const std::function<bool(const Bitmap&)>& test) const {
  return Eventually([&] { return test(desktop->Screenshot()); });
}

bool Scenario::SeesScenery(Bytes picture, std::optional<Rect> monitor) const {
  const Rect area = monitor.value_or(desktop->Screenshot().Bounds());
  // The expected picture is as large as the monitor and counts from its corner, as does the
  // screenshot of `area` below. It holds no flakes, so snow is accepted at any point.
  const Bitmap expected = WithScenery(area.Extent(), DecodeBitmap(picture));
  return Eventually([&] {
    const Bitmap screen = desktop->Screenshot(area);
    const auto wrong = [&](Point point) {
      return screen[point] != expected[point] && screen[point] != kSnow;
    };
    // Each flake that was caught in the picture may have left a hole or two.
    return CountIf(screen, BelowStrip(screen), wrong) <= 2 * kFlakes;
  });
}

bool Scenario::SeesSnowFall() const {
  const Bitmap before = desktop->Screenshot();
  return Sees([&](const Bitmap& now) {
    const auto arrived = [&](Point point) {
      // Only points that were empty in the first picture count, so snow that has settled and stays
      // put does not pass for falling snow.
      return now[point] == kSnow && before[point] == kEmpty;
    };
    return CountIf(now, BelowStrip(now), arrived) > kFlakes / 4;
  });
}

}  // namespace tests
