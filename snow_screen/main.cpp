// Starts the program by loading its one window. The command line is not read.

#include "snow_screen/frm_main.h"
#include "toolkit/display.h"
#include "toolkit/program.h"
#include "toolkit/random.h"
#include "toolkit/system.h"

int main() {
  const auto system = toolkit::MakeSystem();
  return toolkit::RunProgram(*system, [&] {
    const auto display = toolkit::MakeDisplay();
    toolkit::StandardRandom random;
    snow::frmMain(*display, *system, random).Run();
  });
}
