// noteset: a set of note numbers 1..12 held as a bit set (bit n is note n).
#pragma once

#include <bit>
#include <cstdint>

namespace velmora {

// The number of bits set in a 16-bit mask, a nibble at a time: without a popcount instruction in
// the baseline x86-64 target, std::popcount becomes a library call on the hot paths.
constexpr int BitCount16(std::uint16_t bits) {
  constexpr std::uint8_t Nibble[16] = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};
  return Nibble[bits & 0xF] + Nibble[bits >> 4 & 0xF] + Nibble[bits >> 8 & 0xF] + Nibble[bits >> 12 & 0xF];
}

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
  constexpr int Count() const { return BitCount16(Bits_); }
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
