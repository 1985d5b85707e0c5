#include "toolkit/pictures.h"

#include "toolkit/errors.h"

namespace toolkit {
namespace {

constexpr const char* kBadPicture = "a built-in picture is damaged or in an unknown format";

// Reads a little-endian number. Every access to a file comes through here, so none strays.
std::uint32_t Read(Bytes file, std::int64_t offset, int length) {
  Require(offset >= 0 && offset + length <= std::ssize(file), kBadPicture);
  std::uint32_t number = 0;
  while (length-- > 0) number = number << 8 | file[static_cast<std::size_t>(offset + length)];
  return number;
}

// Rows of packed pixels within a file: bottom row first, each padded to four bytes.
struct Plane {
  Bytes file;
  std::int64_t start;
  Size size;
  int depth;

  std::int64_t Stride() const { return (std::int64_t{size.width} * depth + 31) / 32 * 4; }
  std::int64_t End() const { return start + Stride() * size.height; }

  std::uint32_t operator[](Point point) const {
    const int bit = point.x * depth;
    const std::int64_t offset = start + Stride() * (size.height - 1 - point.y) + bit / 8;
    if (depth == 24) return Read(file, offset, 3);
    return Read(file, offset, 1) >> (8 - depth - bit % 8) & ((1U << depth) - 1);
  }
};

// The header and the palette with which bitmaps, icons and cursors all begin an image.
struct ImageHeader {
  ImageHeader(Bytes file, std::int64_t start)
      : size{Int16(Read(file, start + 4, 4)), Int16(Read(file, start + 8, 4))},
        depth(Int16(Read(file, start + 14, 2))),
        palette(start + Read(file, start, 4)) {
    const bool compressed = Read(file, start + 16, 4) != 0;
    Require(!compressed && (depth == 1 || depth == 4 || depth == 8 || depth == 24), kBadPicture);
    const std::int64_t colours = Read(file, start + 32, 4);
    end = palette + 4 * (colours == 0 && depth < 24 ? 1 << depth : colours);
  }

  Size size;
  int depth;
  std::int64_t palette;
  std::int64_t end;
};

Bitmap Decode(const Plane& plane, std::int64_t palette) {
  Require(plane.End() <= std::ssize(plane.file), kBadPicture);
  Bitmap bitmap(plane.size);
  ForEachPoint(bitmap.Bounds(), [&](Point point) {
    const std::uint32_t value = plane[point];
    bitmap[point] =
        plane.depth == 24 ? value : Read(plane.file, palette + std::int64_t{4} * value, 3);
  });
  return bitmap;
}

}  // namespace

Bitmap DecodeBitmap(Bytes bmp_file) {
  Require(Read(bmp_file, 0, 2) == ('B' | 'M' << 8), kBadPicture);
  const ImageHeader header(bmp_file, 14);
  return Decode({bmp_file, Read(bmp_file, 10, 4), header.size, header.depth}, header.palette);
}

Icon DecodeIcon(Bytes ico_or_cur_file) {
  constexpr std::uint32_t kIcon = 1;
  constexpr std::uint32_t kCursor = 2;
  const Bytes file = ico_or_cur_file;
  const std::uint32_t kind = Read(file, 2, 2);
  Require(kind == kIcon || kind == kCursor, kBadPicture);

  const ImageHeader header(file, Read(file, 18, 4));
  // The header's height counts the rows of the colours and of the mask together.
  const Size size{header.size.width, header.size.height / 2};
  const Plane colours{file, header.end, size, header.depth};
  const Plane transparent{file, colours.End(), size, 1};

  Icon icon{Decode(colours, header.palette), {}};
  ForEachPoint(icon.image.Bounds(), [&](Point point) {
    icon.image[point] = transparent[point] != 0 ? 0 : icon.image[point] | Icon::kOpaque;
  });
  if (kind == kCursor) icon.hot_spot = {Int16(Read(file, 10, 2)), Int16(Read(file, 12, 2))};
  return icon;
}

}  // namespace toolkit
