// An owner for a native handle: `Owned<HFONT, DeleteObject>` releases its font when it goes.
#pragma once

#include <memory>
#include <type_traits>

namespace toolkit {

template <auto Release>
struct Releaser {
  void operator()(auto* handle) const { Release(handle); }
};

template <typename Handle, auto Release>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Releaser<Release>>;

}  // namespace toolkit
