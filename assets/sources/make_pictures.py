"""Makes the program's four pictures from the sources beside this file.

Run it through scripts/pictures, which installs the tools and the font.
"""

import io
import struct
import subprocess
from pathlib import Path

from PIL import Image

SOURCES = Path(__file__).resolve().parent
ASSETS = SOURCES.parent

OVERSAMPLING = 4
FAINTEST_EDGE = 20

GRID_SIZE = 32
TRANSPARENT = "."
# Black comes first in both palettes: transparent pixels take entry 0, and any
# other colour under the mask would invert the screen behind it.
ICON_PALETTE = {
    "#": (0, 0, 0),
    "o": (255, 255, 255),
    "c": (255, 255, 204),  # cream
    "l": (204, 204, 255),  # lavender
    "p": (255, 102, 204),  # pink
}
HAND_PALETTE = {
    "#": (0, 0, 0),
    "o": (255, 255, 255),
}
HAND_HOT_SPOT = (12, 9)


def on_black(red, green, blue, coverage):
    """Drops an edge pixel that is too faint to see, which would show as a gap under the snow."""
    is_haze = coverage < 128 and max(red, green, blue) < FAINTEST_EDGE
    return (0, 0, 0) if is_haze else (red, green, blue)


def render_scenery(name):
    """Renders an SVG drawing on black, as a 24-bit image."""
    png = subprocess.run(
        ["rsvg-convert", f"--zoom={OVERSAMPLING}", SOURCES / name],
        check=True,
        stdout=subprocess.PIPE,
    ).stdout
    # A box filter keeps each edge within its own pixel. A wider filter would
    # leave a halo too dark to see, on which snow would seem to hang in the air.
    drawing = Image.open(io.BytesIO(png)).convert("RGBA").convert("RGBa").reduce(OVERSAMPLING)
    picture = Image.new("RGB", drawing.size)
    picture.putdata([on_black(*pixel) for pixel in drawing.getdata()])
    return picture


def read_grid(name, palette):
    """Reads a picture written as one character per pixel."""
    rows = (SOURCES / name).read_text(encoding="ascii").splitlines()
    if len(rows) != GRID_SIZE or any(len(row) != GRID_SIZE for row in rows):
        raise SystemExit(f"{name}: expected {GRID_SIZE} lines of {GRID_SIZE} characters")
    if unknown := set("".join(rows)) - {TRANSPARENT, *palette}:
        raise SystemExit(f"{name}: no colour for {sorted(unknown)}")
    return rows


def pack_rows(rows, values, depth):
    """Packs a grid bottom row first. Rows of 32 pixels never need padding."""
    bits = "".join(f"{values.get(pixel, 0):0{depth}b}" for row in reversed(rows) for pixel in row)
    return int(bits, 2).to_bytes(len(bits) // 8, "big")


def masked_bitmap(name, palette, depth):
    """Encodes a grid as the image inside an icon or cursor file."""
    rows = read_grid(name, palette)
    colours = b"".join(bytes((blue, green, red, 0)) for red, green, blue in palette.values())
    pixels = pack_rows(rows, {pixel: index for index, pixel in enumerate(palette)}, depth)
    mask = pack_rows(rows, {TRANSPARENT: 1}, 1)
    # The header counts the rows of the mask in the height.
    header = struct.pack(
        "<IiiHHII16x", 40, GRID_SIZE, 2 * GRID_SIZE, 1, depth, 0, len(pixels) + len(mask)
    )
    return header + colours.ljust(4 * 2**depth, b"\0") + pixels + mask


def single_image_file(file_type, details, bitmap):
    """Puts a one-entry directory in front of a bitmap.

    The two details are an icon's planes and depth, or a cursor's hot spot.
    """
    directory = struct.Struct("<HHH BBxxHHII")
    entry = (GRID_SIZE, GRID_SIZE, *details, len(bitmap), directory.size)
    return directory.pack(0, file_type, 1, *entry) + bitmap


def icon_file(name):
    return single_image_file(1, (1, 8), masked_bitmap(name, ICON_PALETTE, depth=8))


def cursor_file(name):
    return single_image_file(2, HAND_HOT_SPOT, masked_bitmap(name, HAND_PALETTE, depth=1))


def main():
    (ASSETS / "snow.ico").write_bytes(icon_file("icon.txt"))
    (ASSETS / "hand.cur").write_bytes(cursor_file("hand.txt"))
    render_scenery("scenery0.svg").save(ASSETS / "scenery0.bmp")
    render_scenery("scenery1.svg").save(ASSETS / "scenery1.bmp")


if __name__ == "__main__":
    main()
