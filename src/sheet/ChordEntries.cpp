// Chords as written to the boxes of a sheet.
#include "sheet/ChordEntries.h"

#include "sheet/CapoTitle.h"

namespace velmora {

// Turns fingerings into sheet boxes. A lone chord and a song's chords both end in this overload,
// which titles the box for the capo and sets Fingers only when the fingering has a hand.
SheetEntry EntryFor(const std::string& asWritten, const Fingering& fingering, int capo) {
  SheetEntry entry{CapoTitle(asWritten, capo), fingering.Frets, std::nullopt};
  if (fingering.Hand) entry.Fingers = fingering.Hand->Finger;
  return entry;
}

std::optional<SheetEntry> EntryFor(const ChordToVoice& chord, const std::string& asWritten,
                                   const Tuning& tuning, int capo) {
  const std::optional<Fingering> easiest = EasiestFingering(chord, tuning, {.Filter = false, .Capo = capo});
  if (!easiest) return std::nullopt;
  return EntryFor(asWritten, *easiest, capo);
}

std::vector<std::optional<SheetEntry>> SongEntries(const std::vector<SheetChord>& chords,
                                                   const Tuning& tuning, const SongOptions& options) {
  std::vector<ChordToVoice> voiced;
  // Repeats are kept, so that song[i] belongs to chords[i].
  for (const SheetChord& chord : chords) voiced.push_back(chord.Chord);
  const std::vector<std::optional<Fingering>> song = FingerSong(voiced, tuning, options);
  std::vector<std::optional<SheetEntry>> entries;
  for (std::size_t i = 0; i < chords.size(); ++i) {
    // A chord given again is drawn as it is fingered where it first appears.
    std::size_t first = 0;
    // Name and chord must both match: in A, D, A the third box uses song[0]. The search stops at i
    // at the latest, where the chord meets itself.
    while (chords[first].AsWritten != chords[i].AsWritten || !(chords[first].Chord == chords[i].Chord))
      ++first;
    if (song[first]) {
      entries.push_back(EntryFor(chords[i].AsWritten, *song[first], options.Fingering.Capo));
    } else {
      // The empty entry keeps later boxes at their chords' indexes.
      entries.emplace_back();
    }
  }
  return entries;
}

}  // namespace velmora
