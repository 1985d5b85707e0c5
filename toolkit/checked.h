// Numbers and tables that raise an error where plain ones would wrap around or stray.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "toolkit/errors.h"

namespace toolkit {

using Boolean = std::int16_t;
inline constexpr Boolean kFalse = 0;
inline constexpr Boolean kTrue = -1;

// A signed integer that converts to and from the plain ones, and raises an `OverflowError` when
// a value, a sum or a difference does not fit.
template <std::signed_integral T>
class Checked {
 public:
  constexpr Checked() = default;
  constexpr Checked(std::integral auto value) : value_(static_cast<T>(value)) {
    if (!std::in_range<T>(value)) throw OverflowError();
  }

  constexpr operator T() const { return value_; }

  constexpr Checked operator+(auto other) const { return Wide() + Checked(other).Wide(); }
  constexpr Checked operator-(auto other) const { return Wide() - Checked(other).Wide(); }
  constexpr Checked& operator++() { return *this = *this + 1; }

 private:
  constexpr std::int64_t Wide() const { return value_; }

  T value_ = 0;
};

using Int16 = Checked<std::int16_t>;
using Int32 = Checked<std::int32_t>;

// The largest whole number not above `value`. Absurd ones are drawn in, so that a sum of two fits.
inline int ClampedFloor(float value) {
  constexpr float kFarAway = 1 << 29;
  // Nearly all values take this way, and it makes the snow a good deal cheaper.
  if (value >= 0 && value < kFarAway) return static_cast<int>(value);
  if (!std::isfinite(value)) throw FloatingPointFault();
  return static_cast<int>(std::floor(std::clamp(value, -kFarAway, kFarAway)));
}

inline Int16 Floor(float value) { return ClampedFloor(value); }

// A table of fixed size that tests every index.
template <typename T, std::int16_t N>
struct Table {
  Int16 Count() const { return records.size(); }

  T& operator[](Int16 index) {
    if (index < 0 || index >= N) throw IndexError();
    return records[static_cast<std::size_t>(index)];
  }

  auto begin() { return records.begin(); }
  auto end() { return records.end(); }

  std::array<T, N> records;
};

}  // namespace toolkit
