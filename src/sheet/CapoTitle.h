// A chord box's title under a capo: the chord as it sounds, then the shape the hand makes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// The chord name with its root, and a bass after its last '/', moved down by capo semitones:
// the chord the same shape makes without the capo ("A" at capo 2 is "G"). A name written with a
// flat is spelled with flats, one with a sharp with sharps, a natural one as chord charts do (Eb,
// F#, Ab, Bb). Nothing when the name does not start with a note (ReadNoteAt), or holds a blank,
// a comma or a colon (notes written out, not a name).
std::optional<std::string> ShapeName(std::string_view name, int capo);

// "A (G shape)" for A at capo 2; the name alone without a capo or when it names no shape.
std::string CapoTitle(std::string_view name, int capo);

}  // namespace velmora
