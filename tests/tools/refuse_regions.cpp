// Stands in for a Windows that refuses every list of rectangles, which Wine never does.

#include <windows.h>

// The linker puts this in the place of the imported function's address.
decltype(&ExtCreateRegion) __wrap___imp_ExtCreateRegion =
    [](const XFORM*, DWORD, const RGNDATA*) -> HRGN { return nullptr; };
