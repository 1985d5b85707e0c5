// Makes the full-screen window and its pointers, and tells the window manager what they are.
#pragma once

#include <X11/Xlib.h>

#include "toolkit/display.h"

namespace backend {

// Where the primary monitor lies on the screen.
toolkit::Rect PrimaryMonitor(::Display* x);

// The window is not mapped yet.
Window CreateFullScreenWindow(::Display* x, const toolkit::WindowStyle& style);

void ShowAndActivate(::Display* x, Window window);

// From a black and white image.
Cursor CreatePointer(::Display* x, const toolkit::Icon& icon);

}  // namespace backend
