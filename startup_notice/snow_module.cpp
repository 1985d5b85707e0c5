#include "startup_notice/snow_module.h"

#include "toolkit/program.h"

namespace Snow_Module {

void NotifyStartup(toolkit::System& system, std::string& ProgramID) {
  try {
    if (system.AnotherCopyRunning() == toolkit::kTrue) toolkit::EndProgram();
    const auto notifier = system.CreateComponent("ZUDivede.CNotify");
    notifier->Call("Notify", ProgramID, "Other information,Not used.");
  } catch (const toolkit::ProgramEnd&) {
    throw;
  } catch (...) {
    // Nothing depends on the notifier, and most machines do not have it.
    return;
  }
}

}  // namespace Snow_Module
