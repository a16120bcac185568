// noteset: a set of note numbers 1..12 held as a bit set (bit n is note n).
#pragma once

#include <bit>
#include <cstdint>

namespace velmora {

class noteset {
 public:
  constexpr noteset() = default;

  constexpr bool Has(int note) const { return note >= 1 && note <= 12 && (Bits_ >> note & 1U) != 0; }
  constexpr void Add(int note) {
    if (note >= 1 && note <= 12) Bits_ |= static_cast<std::uint16_t>(1U << note);
  }
  constexpr void Remove(int note) {
    if (note >= 1 && note <= 12) Bits_ &= static_cast<std::uint16_t>(~(1U << note));
  }
  constexpr void Clear() { Bits_ = 0; }
  constexpr bool Empty() const { return Bits_ == 0; }
  constexpr int Count() const { return std::popcount(Bits_); }
  // Bits 1..12; bit 0 is never set.
  constexpr std::uint16_t Bits() const { return Bits_; }
  static constexpr noteset FromBits(std::uint16_t bits) {
    noteset s;
    s.Bits_ = static_cast<std::uint16_t>(bits & 0x1FFEU);
    return s;
  }

  constexpr bool operator==(const noteset&) const = default;

 private:
  std::uint16_t Bits_ = 0;
};

// Wraps any integer into the note range 1..12 (C = 1 ... B = 12).
constexpr int WrapNote(int n) { return ((n - 1) % 12 + 12) % 12 + 1; }

// The note of interval v (1 = root) above root r.
constexpr int IntervalNote(int v, int r) { return WrapNote(v + r - 1); }

}  // namespace velmora
