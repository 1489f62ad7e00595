/*
 * Draws come from integer arithmetic only: each draw advances one 64-bit state by a multiply-add
 * and reads a mixed copy of it, while each reseed XORs a key into the state and mixes the result.
 */
#include "engine/rng.h"

#include <bit>

#include "platform/clock.h"

namespace engine {
namespace {

// A bijective 64-bit finaliser: every input bit reaches every output bit.
std::uint64_t Mix(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

}  // namespace

void Rng::Restart(std::int64_t negativeSeed) {
  state_ = Mix(static_cast<std::uint64_t>(negativeSeed) ^ 0x5deece66dULL);
}

std::uint64_t Rng::Key(double value) {
  // Without this, -0 and +0 have different bit patterns and would give different keys.
  if (value == 0.0) value = 0.0;  // -0 and +0 are the same number
  return Mix(std::bit_cast<std::uint64_t>(value));
}

void Rng::ReseedKey(std::uint64_t key) { state_ = Mix(state_ ^ key); }

void Rng::ReseedFromClock() {
  state_ = Mix(state_ ^ Mix(static_cast<std::uint64_t>(platform::Now().toMSecsSinceEpoch())));
}

std::uint64_t Rng::Step() {
  // Wraps modulo 2^64; only the mixed copy leaves this method.
  state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
  return Mix(state_);
}

float Rng::Next() {
  // Keeps the top 24 of 64 bits, so bits = 2^23 gives 0.5.
  const auto bits = static_cast<std::uint32_t>(Step() >> 40);
  return static_cast<float>(bits) * (1.0f / 16777216.0f);
}

double Rng::NextDouble() { return static_cast<double>(Step() >> 11) * 0x1.0p-53; }

}  // namespace engine
