#pragma once
// The one figure of the table model the slot geometry needs: how many face-down cards lie at
// the bottom of a tableau pile. The table model implements it; tests use a stub.

namespace engine {

class FaceDownCounts {
 public:
  virtual ~FaceDownCounts() = default;
  virtual int ClosedCards(int pile) const = 0;
};

}  // namespace engine
