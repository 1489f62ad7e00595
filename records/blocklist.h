#pragma once
// A list of plain values kept in blocks of a fixed size: it grows without moving or copying
// what it holds, and a million values take a few dozen large allocations that clear() frees
// whole, instead of many small ones that stay scattered over the heap.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace records {

template <typename T>
class BlockList {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

 public:
  // About a megabyte and a half a block for the records: large enough that the blocks are few.
  static constexpr std::size_t kBlockShift = 15;
  static constexpr std::size_t kBlockSize = std::size_t{1} << kBlockShift;

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  const T& operator[](std::size_t i) const {
    return blocks_[i >> kBlockShift].get()[i & (kBlockSize - 1)];
  }

  void push_back(const T& value) {
    // A new block is raw memory: each value is made where it is appended, so no page of the
    // block is touched before it is used.
    if ((size_ >> kBlockShift) == blocks_.size())
      blocks_.emplace_back(static_cast<T*>(::operator new(sizeof(T) * kBlockSize)));
    new (blocks_[size_ >> kBlockShift].get() + (size_ & (kBlockSize - 1))) T(value);
    ++size_;
  }

  // Frees every block.
  void clear() {
    decltype(blocks_)().swap(blocks_);
    size_ = 0;
  }

  // Calls f on each value from position `first` on, in order.
  template <typename F>
  void ForEach(std::size_t first, F&& f) const {
    for (std::size_t b = first >> kBlockShift; b < blocks_.size(); ++b) {
      const std::size_t from = b == first >> kBlockShift ? first & (kBlockSize - 1) : 0;
      const std::size_t to = std::min(kBlockSize, size_ - (b << kBlockShift));
      const T* block = blocks_[b].get();
      for (std::size_t i = from; i < to; ++i) f(block[i]);
    }
  }
  template <typename F>
  void ForEach(F&& f) const {
    ForEach(0, std::forward<F>(f));
  }

 private:
  struct Free {
    void operator()(T* block) const { ::operator delete(block); }
  };
  std::vector<std::unique_ptr<T, Free>> blocks_;
  std::size_t size_ = 0;
};

}  // namespace records
