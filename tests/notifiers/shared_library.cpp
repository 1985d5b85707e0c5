// A stand-in for the notifier on Linux.

#include "backends/linux/notifier.h"
#include "tests/notifiers/record.h"

using namespace tests;

static const RecordedLife life;

// The build hides it from the library that is to have none.
int Notify(char** program_id, const char* information) {
  Record(std::string("Notify(") + *program_id + ", " + information + ")");
  static char replacement[] = "a longer text, which goes when this library is unloaded";
  **program_id = '!';
  *program_id = replacement;
  return kBehaviour == Behaviour::failing ? 1 : 0;
}
