// Numbers and tables that raise an error where plain ones would wrap around or stray.
#pragma once

#include <array>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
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

inline float Finite(float value) {
  if (!std::isfinite(value)) throw FloatingPointFault();
  return value;
}

// The largest whole number not above `value`.
inline Int16 Floor(float value) {
  using Limits = std::numeric_limits<std::int16_t>;
  const float whole = std::floor(Finite(value));
  if (whole < Limits::min() || whole > Limits::max()) throw OverflowError();
  return static_cast<int>(whole);
}

// A table of fixed size that tests every index.
template <typename T, std::int16_t N>
struct Table {
  static constexpr std::int16_t kCount = N;

  T& operator[](Int16 index) {
    if (index < 0 || index >= kCount) throw IndexError();
    return records[static_cast<std::size_t>(index)];
  }

  auto begin() { return records.begin(); }
  auto end() { return records.end(); }

  std::array<T, N> records;
};

}  // namespace toolkit
