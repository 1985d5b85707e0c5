// The three ways in which a program ends: by returning, at once, or with an error.
#pragma once

#include <cstdlib>
#include <exception>

#include "toolkit/system.h"

namespace toolkit {

// Carries `EndProgram` out through the running handlers. It is no error: a trap must let it pass.
struct ProgramEnd {};

// Ends the program at once, with no close request and no further handler.
[[noreturn]] inline void EndProgram() { throw ProgramEnd(); }

// Runs `program` and gives the exit status.
int RunProgram(System& system, auto program) {
  try {
    program();
    return EXIT_SUCCESS;
  } catch (const ProgramEnd&) {
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    system.ReportError(error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace toolkit
