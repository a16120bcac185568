// The grammar of chord symbols as lead sheets, real books, chart apps and songbooks write them:
// what follows the root (quality, sevenths and extensions, alterations, added and left-out
// notes) read into the tones of the chord.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "symbols/NoteWords.h"

namespace velmora {

// A tone of a chord: its degree above the root as charts count them, and its pitch.
struct ChordTone {
  int Degree = 1;                    // 1..13: 2, 4 and 6 below the octave, 9, 11 and 13 above
  int Semitones = 0;                 // 0..11 above the root
  std::optional<SpelledNote> Named;  // a note added by its name ("addE"), spelled as written
};

struct DescriptorReading {
  std::vector<ChordTone> Tones;  // each pitch once, in the order of their semitones, the root first
  std::uint16_t Intervals = 0;   // bit s for the tone s semitones above the root
  std::uint16_t Stated = 0;      // the intervals the descriptor writes out: alterations, added notes
  std::uint16_t LeftOut = 0;     // the intervals it says to leave out (no3, omit5 ...)
};

struct DescriptorRead {
  std::optional<DescriptorReading> Reading;
  std::size_t ReadUpTo = 0;  // when nothing reads: the first byte that no reading could take
};

// Reads a descriptor: the symbol after its root and before a slash bass, with every space taken
// out; spaceBefore[i] tells that a space stood before byte i (it separates alterations as a comma
// does). root places the notes added by name.
DescriptorRead ReadDescriptor(std::string_view descriptor, const std::vector<bool>& spaceBefore,
                              SpelledNote root);

// How symbols are read, as a command's help tells it: lines of at most 96 characters, each
// ending in a newline.
extern const std::string_view ChordSymbolHelp;

// Descriptors worth suggesting for an unreadable symbol, beside the configuration's own names.
extern const std::vector<std::string_view> SuggestedDescriptors;

}  // namespace velmora
