// The first of a backend's two jobs: one window, its pixels and its events.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "toolkit/beat.h"
#include "toolkit/bitmap.h"
#include "toolkit/changes.h"
#include "toolkit/events.h"
#include "toolkit/pictures.h"

namespace toolkit {

using WindowHandle = std::uintptr_t;

struct FontStyle {
  const char* face;
  int pixel_size;
  bool bold;
  // Where the face is missing, these say what its replacement must be able to show.
  std::uint8_t character_set;
  const char* language;
  const char* sample;
};

struct WindowStyle {
  std::string caption;
  Size restored_size;
  Icon icon;
  Icon hand;
  FontStyle font;
};

enum class Pointer { kArrow, kHand };
enum class Alignment { kLeft, kCentred };

// One line of UTF-8 that begins at the top of its bounds and is cut off at them.
struct Caption {
  std::string text;
  Rect bounds;
  Colour colour;
  Alignment alignment;

  int TextLeft(int text_width) const {
    return bounds.left + (alignment == Alignment::kCentred ? (bounds.Width() - text_width) / 2 : 0);
  }
};

// A display never calls a handler: it queues events, and the form fetches them.
class Display {
 public:
  virtual ~Display() = default;

  // The size of the primary monitor.
  virtual Size MonitorSize() = 0;
  // Whether the desktop may give the window its real size only after showing it.
  virtual bool SizeMayComeLate() = 0;

  // Shows a borderless window over that whole monitor, with no button on the taskbar.
  virtual void Open(const WindowStyle& style) = 0;
  virtual void Close() = 0;
  virtual WindowHandle Handle() = 0;

  virtual void ShowPixels(const Bitmap& surface, const Changes& changes) = 0;
  // Replaces `bounds` at one stroke. The captions are placed from its top-left corner.
  virtual void ShowStrip(Rect bounds, Colour background, std::span<const Caption> captions) = 0;
  virtual void SetPointer(Pointer pointer) = 0;

  // Gives the pending events, after sleeping until there is one or `deadline` has come. It may
  // give up early, and it returns even if events keep coming.
  virtual std::vector<Event> WaitForEvents(Instant deadline) = 0;
  virtual Instant Now() { return std::chrono::steady_clock::now(); }
};

// Defined by the backend that the build picks.
std::unique_ptr<Display> MakeDisplay();

}  // namespace toolkit
