// The entries of a chord sheet or a song sheet: a chord as the user wrote it, titled for its
// box and fingered alone or together with the song's other chords.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "fingering/SongFingering.h"
#include "sheet/SheetLayout.h"

namespace velmora {

// A chord as the user wrote it: what it sounds, and its name as written (the symbol as typed, or
// the program's name of the notes given), in UTF-8.
struct SheetChord {
  ChordToVoice Chord;
  std::string AsWritten;
};

// The box of a fingering counted from the capo: titled as written, with the shape it is played
// from under a capo ("A (G shape)"), and the fingers of its hand.
SheetEntry EntryFor(const std::string& asWritten, const Fingering& fingering, int capo);

// The box of the chord's easiest fingering above the capo, or nothing when it has none.
std::optional<SheetEntry> EntryFor(const ChordToVoice& chord, const std::string& asWritten,
                                   const Tuning& tuning, int capo);

// The box of every chord of a song, in order, with the song's choice of its fingering
// (FingerSong; each chord's easiest alone with options.Each), above the capo of
// options.Fingering; a chord given again (written the same) with the choice of its first
// appearance, so that DistinctEntries draws it once. Nothing for a chord with no fingering.
std::vector<std::optional<SheetEntry>> SongEntries(const std::vector<SheetChord>& chords,
                                                   const Tuning& tuning, const SongOptions& options);

}  // namespace velmora
