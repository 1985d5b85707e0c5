// Tells the maker's notifier component, if it is installed, that the program has started.
#pragma once

#include <string>

#include "toolkit/system.h"

namespace Snow_Module {

// Ends the program if another copy is running. Otherwise it returns, whatever goes wrong.
void NotifyStartup(toolkit::System& system, std::string& ProgramID);

}  // namespace Snow_Module
