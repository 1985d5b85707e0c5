// Writes the date and time that the real backend gives the clock.

#include <cstdio>

#include "toolkit/system.h"

int main() { std::fputs(toolkit::MakeSystem()->DateAndTime().c_str(), stdout); }
