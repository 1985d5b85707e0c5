// What the real programs cost on a virtual desktop: processor time, memory, pace and start.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/pixels.h"
#include "tests/virtual_desktop/desktop.h"
#include "tests/virtual_desktop/wine.h"
#include "toolkit/errors.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace tests;

constexpr int kRounds = 7;
constexpr auto kRound = 6s;

const Words kFloor{BUILDS "/bench/bench/floor"};
const Words kLinuxSnow{BUILDS "/linux/snow"};
const Words kWindowsSnow = kWineSettings + Words{"wine", BUILDS "/windows/snow.scr"};

double Seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

fs::path FolderOf(pid_t process) { return "/proc/" + std::to_string(process); }

double ProcessorSeconds(const fs::path& process) {
  double nanoseconds = 0;
  std::error_code gone;
  for (const auto& thread : fs::directory_iterator(process / "task", gone)) {
    nanoseconds += std::atof(ReadFile(thread.path() / "schedstat").c_str());
  }
  return nanoseconds / 1e9;
}

// The program, the server and the services: all that runs in our prefix.
std::vector<fs::path> WineProcesses() {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator("/proc")) {
    if (ReadFile(entry.path() / "environ").find(kWineSettings.front()) != std::string::npos) {
      found.push_back(entry.path());
    }
  }
  return found;
}

// A program on a desktop.
class Run {
 public:
  Run(const Desktop& desktop, const Words& command)
      : desktop_(desktop), program_(Words{"env", desktop.Setting()} + command) {}

  // Gives the time since the start.
  double AwaitFirstPicture(Size size) const {
    const Rect floor = Rect::At({0, size.height - 4}, {20, 1});
    while (Count(desktop_.Screenshot(floor), kFloorLine) == 0) {
      Require(Seconds() < started_ + 60, "the program showed nothing");
      std::this_thread::sleep_for(1ms);
    }
    return Seconds() - started_;
  }

  std::vector<fs::path> WithItsServer() const {
    return {FolderOf(program_.Id()), FolderOf(desktop_.ServerId())};
  }

  double ResidentMegabytes() const {
    const std::string status = ReadFile(FolderOf(program_.Id()) / "status");
    return std::stod(status.substr(status.find("VmRSS:") + 6)) * 1024 / 1e6;
  }

 private:
  const Desktop& desktop_;
  double started_ = Seconds();
  Process program_;
};

// The percentage of a core that some processes have used since the last reading.
class Meter {
 public:
  explicit Meter(std::vector<fs::path> processes) : processes_(std::move(processes)) { Read(); }

  double Read() {
    double used = 0;
    for (const fs::path& process : processes_) used += ProcessorSeconds(process);
    const double now = Seconds();
    return 100 * (used - std::exchange(used_, used)) / (now - std::exchange(then_, now));
  }

 private:
  std::vector<fs::path> processes_;
  double used_ = 0;
  double then_ = 0;
};

// Finds how far the pattern of flakes in the open sky moves down in four seconds.
double RowsPerSecond(const Desktop& desktop) {
  constexpr int kDrift = 30;
  const Rect sky{0, kStripHeight, 1920, 850};
  const double start = Seconds();
  const Bitmap before = desktop.Screenshot(sky);
  std::this_thread::sleep_for(std::chrono::duration<double>(start + 4 - Seconds()));
  const double elapsed = Seconds() - start;
  const Bitmap after = desktop.Screenshot(sky);

  std::vector<int> votes(sky.Height());
  ForEachPoint(before.Bounds(), [&](Point from) {
    if (before[from] != kSnow) return;
    const Rect reach{from.x - kDrift, from.y, from.x + kDrift, sky.Height()};
    ForEachPoint(Overlap(reach, after.Bounds()),
                 [&](Point to) { votes[to.y - from.y] += after[to] == kSnow ? 1 : 0; });
  });
  return static_cast<double>(std::ranges::max_element(votes) - votes.begin()) / elapsed;
}

void MeasureLinux(Size size) {
  std::printf("Linux at %dx%d\n", size.width, size.height);
  const Desktop floor_desktop({.size = size});
  const Desktop desktop({.size = size});
  const Run floor(floor_desktop, kFloor);
  const Run snow(desktop, kLinuxSnow);
  std::printf("  start to first picture  %.0f ms\n", 1000 * snow.AwaitFirstPicture(size));
  std::this_thread::sleep_for(3s);

  const double memory = snow.ResidentMegabytes();
  Meter floor_meter(floor.WithItsServer());
  Meter snow_meter(snow.WithItsServer());
  std::vector<double> floors;
  std::vector<double> ratios;
  for (int round = 0; round < kRounds; ++round) {
    std::this_thread::sleep_for(kRound);
    floors.push_back(floor_meter.Read());
    ratios.push_back(snow_meter.Read() / floors.back());
  }
  std::printf("  processor time          %.2f times the floor, which is %.2f%% of a core\n",
              Median(ratios), Median(floors));
  const double frame = 4e-6 * size.width * size.height;
  std::printf("  resident memory         %.1f MB, one frame + %.1f MB; %+.2f MB over the rounds\n",
              memory, memory - frame, snow.ResidentMegabytes() - memory);
  std::printf("  a flake falls           %.1f rows a second\n", RowsPerSecond(desktop));
}

void MeasureWindows(Size size) {
  std::printf("Windows program under Wine at %dx%d\n", size.width, size.height);
  const Desktop desktop({.size = size});
  desktop.Run(kWineSettings + Words{"wine", "wineboot"});
  const Run snow(desktop, kWindowsSnow);
  std::printf("  start to first picture  %.0f ms, with Wine already up\n",
              1000 * snow.AwaitFirstPicture(size));
  std::this_thread::sleep_for(3s);

  std::vector<fs::path> processes = WineProcesses();
  processes.push_back(FolderOf(desktop.ServerId()));
  Meter meter(processes);
  std::vector<double> loads;
  for (int round = 0; round < kRounds; ++round) {
    std::this_thread::sleep_for(kRound);
    loads.push_back(meter.Read());
  }
  std::printf("  processor time          %.1f%% of a core, with Wine and the X server\n",
              Median(loads));
  std::printf("  a flake falls           %.1f rows a second\n", RowsPerSecond(desktop));
  StopWine();
}

}  // namespace

int main() {
  MeasureLinux({1920, 1080});
  MeasureLinux({3840, 2160});
  MeasureWindows({1920, 1080});
}
