// Random numbers.
#pragma once

#include <chrono>
#include <cstdint>
#include <random>

namespace toolkit {

class Random {
 public:
  virtual ~Random() = default;

  virtual void SeedRandomFromClock() = 0;
  // Uniform from 0 (included) to 1 (excluded).
  virtual float NextRandom() = 0;
};

// Keeps only the 24 bits that a float holds exactly: with more, the largest would round up to 1.
constexpr float ToFraction(std::uint32_t bits) {
  return static_cast<float>(bits >> 8) / static_cast<float>(1 << 24);
}

class StandardRandom final : public Random {
 public:
  void SeedRandomFromClock() override {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    engine_.seed(now.count());
  }

  float NextRandom() override { return ToFraction(static_cast<std::uint32_t>(engine_() >> 32)); }

 private:
  // Knuth's 64-bit generator: one multiplication a draw, and its high bits are good.
  std::linear_congruential_engine<std::uint64_t, 6364136223846793005, 1442695040888963407, 0>
      engine_;
};

}  // namespace toolkit
