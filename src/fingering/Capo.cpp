// The capo's frets and the strings it raises.
#include "fingering/Capo.h"

#include "globals/Globals.h"
#include "globals/NoteSet.h"
#include "globals/StringPitch.h"

namespace velmora {

std::optional<int> ReadCapo(std::string_view text) {
  if (text.empty() || text.size() > 2 || text.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  int fret = 0;
  for (const char c : text) fret = fret * 10 + (c - '0');
  if (fret < 1 || fret > MaxCapo) return std::nullopt;
  return fret;
}

Tuning CapoTuning(const Tuning& tuning, int capo) {
  Tuning raised = tuning;
  for (int s = 1; s <= StringCount; ++s) raised[s] = WrapNote(tuning[s] + capo);
  return raised;
}

OpenStrings StringsWithCapo(const Tuning& tuning, int capo) {
  OpenStrings strings;
  strings.Notes = CapoTuning(tuning, capo);
  // The pitch comes from the string as tuned, then the capo's semitones: the raised note's own
  // nearest octave would put a string capoed high below the open string.
  for (int s = 1; s <= StringCount; ++s) strings.Pitches[s] = OpenStringPitch(s, tuning[s]) + capo;
  return strings;
}

}  // namespace velmora
