// Who made the program, and where to find them.
#pragma once

#include <string>

namespace snow {

inline const std::string WebAddress = "https://example.org/";
inline const std::string AboutText = "飘雪工作室   " + WebAddress;

}  // namespace snow
