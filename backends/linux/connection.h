// A connection to the X server. Losing it, or a request that it refuses, ends the program.
#pragma once

#include <X11/Xlib.h>

#include "toolkit/owned.h"

namespace backend {

// Windows, pixmaps, cursors and fonts belong to their connection, and go when it closes.
using Connection = toolkit::Owned<::Display*, XCloseDisplay>;

// Raises an error if there is no display.
Connection Connect();

Atom AtomNamed(::Display* x, const char* name);

}  // namespace backend
