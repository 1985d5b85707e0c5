// Wine, in a prefix of our own under the build folder.
#pragma once

#include "tests/virtual_desktop/process.h"

namespace tests {

// For `env`.
inline const Words kWineSettings{
    "WINEPREFIX=" BUILDS "/wine-prefix", "WINEDEBUG=-all",
    // Keeps Wine from asking for downloads, and out of the user's menus.
    "WINEDLLOVERRIDES=mscoree,mshtml,winemenubuilder.exe="};

// Stops the server of this prefix alone. It is tied to the desktop on which it was started.
inline void StopWine() {
  for (const char* request : {"--kill", "--wait"}) {
    Process(Words{"env"} + kWineSettings + Words{"wineserver", request}).Wait();
  }
}

}  // namespace tests
