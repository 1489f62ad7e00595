#pragma once
// The pseudo-random generator of the deals: our own, integer only, so a game number gives the
// same deck on every build, compiler and machine. Its state is one 64-bit integer; a draw
// steps the state and takes the top 24 bits of a mixed copy, r = bits / 2^24, in [0, 1).
// The proposed game numbers draw from a generator of their own of the same kind, 53 bits a
// draw.
#include <cstdint>

namespace engine {

class Rng {
 public:
  Rng() = default;
  explicit constexpr Rng(std::uint64_t state) : state_(state) {}
  // Restarts the sequence from a fixed negative seed (the draw with a negative argument).
  void Restart(std::int64_t negativeSeed);
  // Mixes all 64 bits of the value's double into the running state; the sequence goes on
  // from there rather than starting again, so the draws of one shuffle differ.
  void Reseed(double value) { ReseedKey(Key(value)); }
  // The same in two halves, for a loop that reseeds from one value many times.
  static std::uint64_t Key(double value);
  void ReseedKey(std::uint64_t key);
  // Mixes the injected clock (platform::Now, milliseconds) into the state.
  void ReseedFromClock();
  // The next number in [0, 1): a multiple of 2^-24, exact as a float.
  float Next();
  // The next number in [0, 1) with 53 bits: a multiple of 2^-53, exact as a double.
  double NextDouble();

  std::uint64_t State() const { return state_; }

 private:
  // Steps the state; the mixed copy the draws take their bits from.
  std::uint64_t Step();

  std::uint64_t state_ = 0;
};

}  // namespace engine
