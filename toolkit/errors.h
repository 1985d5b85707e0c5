// The errors that the toolkit raises. One that nobody traps is reported and ends the program.
#pragma once

#include <stdexcept>

namespace toolkit {

struct OverflowError : std::runtime_error {
  OverflowError() : runtime_error("integer overflow") {}
};

struct IndexError : std::runtime_error {
  IndexError() : runtime_error("index outside a table") {}
};

struct FloatingPointFault : std::runtime_error {
  FloatingPointFault() : runtime_error("floating-point fault") {}
};

struct FailedOperation : std::runtime_error {
  using runtime_error::runtime_error;
};

// Raises a `FailedOperation` with the given words unless the operation succeeded.
inline void Require(bool succeeded, const char* failure) {
  if (!succeeded) throw FailedOperation(failure);
}

}  // namespace toolkit
