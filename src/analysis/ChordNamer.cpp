// Chord naming on bit sets: each step takes the intervals it accounts for out of the set,
// and the name stands only if nothing but the root is left over.
#include "analysis/ChordNamer.h"

#include <bit>
#include <cstdint>
#include <string_view>

#include "globals/NoteNames.h"

namespace velmora {

namespace {

constexpr std::string_view NoName = "None";
constexpr std::string_view DimSeventhSign = "\xBA";

// Intervals and notes share one layout: bit v stands for interval (or note) v, 1..12.
class IntervalSet {
 public:
  // The intervals of the notes counted from root r: note j is interval j - r + 1, wrapped.
  IntervalSet(std::uint16_t noteBits, int r) {
    const unsigned notes = noteBits >> 1U;  // bit k is note k + 1
    const unsigned shift = static_cast<unsigned>(r - 1);
    const unsigned rotated = (notes >> shift | notes << (12U - shift)) & 0xFFFU;
    Bits_ = static_cast<std::uint16_t>(rotated << 1U);
  }

  bool Has(int v) const { return (Bits_ >> v & 1U) != 0; }
  // Removes v and says whether it was there: the "first present alternative wins" test.
  bool Take(int v) {
    if (!Has(v)) return false;
    Bits_ = static_cast<std::uint16_t>(Bits_ & ~(1U << v));
    return true;
  }
  int Count() const { return BitCount16(static_cast<std::uint16_t>(Bits_)); }

 private:
  std::uint16_t Bits_ = 0;
};

// The longest name is far below this: root 2, core 5 + 4 + 4 + 17, bass 3.
class NameBuffer {
 public:
  void Append(std::string_view text) {
    for (char c : text) Text_[Size_++] = c;
  }
  void AppendNumber(int number) {
    if (number >= 10) Text_[Size_++] = static_cast<char>('0' + number / 10);
    Text_[Size_++] = static_cast<char>('0' + number % 10);
  }
  int Size() const { return Size_; }
  std::string_view From(int start) const { return {Text_ + start, static_cast<std::size_t>(Size_ - start)}; }
  void Truncate(int size) { Size_ = size; }
  std::string Str() const { return {Text_, static_cast<std::size_t>(Size_)}; }

 private:
  char Text_[64];
  int Size_ = 0;
};

// Texts of the add forms by code; code 2 is the flat one, 3 the sharp one.
constexpr std::string_view AddNinth[4] = {"", "add9", "addb9", "add#9"};
constexpr std::string_view AddEleventh[4] = {"", "add11", "", "add#11"};
constexpr std::string_view AddThirteenth[4] = {"", "add13", "addb13", "add#13"};

}  // namespace

std::string NameChordText(const noteset& notes, int root, int kind) {
  int n = notes.Count();
  if (n < 3 || root < 1 || root > 12) return std::string(NoName);

  std::uint16_t working = notes.Bits();
  int r = root;
  NameBuffer name;
  std::string_view bass;  // the note name after "/", kind 2 only

  if (kind == 2) {
    bass = NoteNames[r];
    working = static_cast<std::uint16_t>(working & ~(1U << r));
    // The lowest note above the old root, else the lowest below it; n >= 3 leaves two.
    const auto above = static_cast<std::uint16_t>(working >> (r + 1) << (r + 1));
    r = std::countr_zero(above != 0 ? above : working);
    --n;
    if (n < 3) return std::string(NoName);  // a triad's inversion: two notes are no chord
  }
  IntervalSet iv(working, r);
  name.Append(NoteNames[r]);
  const int coreStart = name.Size();

  // Third, or what stands in for it.
  bool minor = false;
  bool noThird = false;
  std::string_view suspension;
  if (iv.Take(5)) {
    // major third: no text
  } else if (iv.Take(4)) {
    minor = true;
  } else if (iv.Take(6)) {
    suspension = "sus4";
  } else if (iv.Take(3)) {
    suspension = "sus2";
  } else if (iv.Has(7) || iv.Has(8) || iv.Has(9)) {
    noThird = true;
  } else {
    return std::string(NoName);  // no third, suspension or fifth
  }

  std::string_view fifth;
  if (iv.Take(8)) {
    // perfect fifth: no text
  } else if (iv.Take(7)) {
    fifth = "b5";
  } else if (iv.Take(9)) {
    fifth = "#5";
  } else {
    fifth = "-5";
  }

  // A sixth only without a seventh; with one, interval 10 is the thirteenth.
  std::string_view sixth;
  if (!iv.Has(11) && !iv.Has(12)) {
    if (iv.Take(10)) {
      sixth = "6";
    } else if (iv.Take(9)) {
      sixth = "b6";
    }
  }

  // Degree codes: 0 none, 1 natural (or minor seventh), 2 flat (major seventh), 3 sharp.
  int seventh = 0, ninth = 0, eleventh = 0, thirteenth = 0;
  if (iv.Take(12)) {
    seventh = 2;
  } else if (iv.Take(11)) {
    seventh = 1;
  }
  if (iv.Take(3)) {
    ninth = 1;
  } else if (iv.Take(2)) {
    ninth = 2;
  } else if (iv.Take(4)) {
    ninth = 3;
  }
  if (iv.Take(6)) {
    eleventh = 1;
  } else if (iv.Take(7)) {
    eleventh = 3;
  }
  if (iv.Take(10)) {
    thirteenth = 1;
  } else if (iv.Take(9)) {
    thirteenth = 2;
  } else if (iv.Take(11)) {
    thirteenth = 3;
  }

  const bool major = seventh == 2;
  if (major) seventh = 1;
  int number = 0;
  if (seventh == 1 && ninth == 1 && eleventh == 1) {
    number = 11;
  } else if (seventh == 1 && ninth == 1 && thirteenth == 1) {
    number = 13;
  } else if (seventh == 1 && ninth == 1) {
    number = 9;
  } else if (seventh == 1) {
    number = 7;
  }

  if (minor) name.Append("m");
  name.Append(sixth);
  if (major) name.Append("maj");
  if (number != 0) name.AppendNumber(number);
  if (noThird) name.Append("-3");
  name.Append(fifth);
  name.Append(suspension);

  // Tensions, in this order; what a chord number already implies is accounted for silently.
  if (number == 7 && ninth == 2) name.Append("b9");
  if (number == 7 && ninth == 3) name.Append("#9");
  if (number == 9 && eleventh == 3) name.Append("#11");
  if (number == 9 && thirteenth == 2) name.Append("b13");
  if (number == 9 && thirteenth == 3) name.Append("#13");
  if (seventh == 0 || ninth == 0) {
    if (seventh == 0) name.Append(AddNinth[ninth]);
    name.Append(AddEleventh[eleventh]);
    name.Append(AddThirteenth[thirteenth]);
  }

  // Three cores are replaced whole; the same texts inside a longer core stay.
  const std::string_view core = name.From(coreStart);
  std::string_view replacement;
  if (core == "#5") {
    replacement = "aug";
  } else if (core == "mb5") {
    replacement = "dim";
  } else if (core == "m6b5") {
    replacement = DimSeventhSign;
  }
  if (!replacement.empty()) {
    name.Truncate(coreStart);
    name.Append(replacement);
  }
  if (!bass.empty()) {
    name.Append("/");
    name.Append(bass);
  }

  // Only the root may be left unaccounted for (or one other interval when the root is not
  // among the notes).
  if (iv.Count() != 1) return std::string(NoName);
  return name.Str();
}

void NameChord(Globals& g, Gfx& gfx, int kind) {
  if (kind != 1 && kind != 2) return;
  std::string name = NameChordText(g.ChordNotes, g.RootNote, kind);
  if (kind == 1) {
    gfx.ShowChordBox(name);
    g.ChordName = std::move(name);
  } else {
    gfx.ShowInversionBox(name);
  }
}

}  // namespace velmora
