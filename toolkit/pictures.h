// Decodes the picture files that are built into a program.
#pragma once

#include <cstdint>
#include <span>

#include "toolkit/bitmap.h"

namespace toolkit {

using Bytes = std::span<const std::uint8_t>;

// An icon or a mouse pointer. Its pixels are 0 where it is transparent, and carry `kOpaque`
// elsewhere.
struct Icon {
  static constexpr Pixel kOpaque = 0xFF000000;

  Bitmap image;
  Point hot_spot;
};

// Both take uncompressed images of 1, 4, 8 or 24 bits a pixel, and fail on any other.
Bitmap DecodeBitmap(Bytes bmp_file);
Icon DecodeIcon(Bytes ico_or_cur_file);

}  // namespace toolkit
