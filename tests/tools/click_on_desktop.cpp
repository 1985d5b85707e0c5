// Starts a screen saver on a new Windows desktop, out of the mouse's reach, and posts it clicks:
//   click_on_desktop DESKTOP PROGRAM [X Y]...

#include <windows.h>

#include <string>

#include "toolkit/errors.h"

int main(int count, char** arguments) {
  using toolkit::Require;
  HDESK desktop = CreateDesktopA(arguments[1], nullptr, nullptr, 0, GENERIC_ALL, nullptr);
  Require(desktop != nullptr && SetThreadDesktop(desktop), "cannot create the desktop");

  STARTUPINFOA start{};
  start.cb = sizeof start;
  start.lpDesktop = arguments[1];
  std::string command = '"' + std::string(arguments[2]) + "\" /s";
  PROCESS_INFORMATION saver{};
  Require(CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                         &start, &saver),
          "cannot start the program");

  // The window lies above its hidden owner, which has the same name.
  HWND window = nullptr;
  while (!IsWindowVisible(window = FindWindowA("Snow", nullptr))) {
    Require(WaitForSingleObject(saver.hProcess, 20) == WAIT_TIMEOUT, "the program has ended");
  }
  for (int i = 3; i + 1 < count; i += 2) {
    const LPARAM place = MAKELPARAM(std::stoi(arguments[i]), std::stoi(arguments[i + 1]));
    PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, place);
    PostMessageA(window, WM_LBUTTONUP, 0, place);
  }
  WaitForSingleObject(saver.hProcess, INFINITE);
}
