#include "backends/windows/text.h"

#include "toolkit/errors.h"

namespace backend {
namespace {

// Calls `convert` once to learn the length and once to fill the result.
template <typename String>
String Convert(auto text, auto convert) {
  if (text.empty()) return {};
  const int length = static_cast<int>(text.size());
  const int needed = convert(text.data(), length, nullptr, 0);
  toolkit::Require(needed > 0, "cannot convert a text");
  String result(needed, 0);
  convert(text.data(), length, result.data(), needed);
  return result;
}

}  // namespace

std::wstring Widen(std::string_view utf8) {
  return Convert<std::wstring>(utf8, [](const char* from, int length, wchar_t* to, int room) {
    return MultiByteToWideChar(CP_UTF8, 0, from, length, to, room);
  });
}

std::string Narrow(std::wstring_view text, UINT code_page) {
  return Convert<std::string>(text, [=](const wchar_t* from, int length, char* to, int room) {
    return WideCharToMultiByte(code_page, 0, from, length, to, room, nullptr, nullptr);
  });
}

}  // namespace backend
