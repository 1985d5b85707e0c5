// Converts between our UTF-8 and the two kinds of text that Windows takes.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace backend {

std::wstring Widen(std::string_view utf8);

// `CP_UTF8` for our own texts, `CP_ACP` for the system's 8-bit ones.
std::string Narrow(std::wstring_view text, UINT code_page = CP_UTF8);

}  // namespace backend
