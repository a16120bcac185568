// Writing the ranked fingerings of a chord.
#include "cli/RankedOutput.h"

#include <ostream>

#include "fingering/FretsText.h"

namespace velmora::cli {

ChordToVoice VoiceOf(const ChordRead& chord) {
  ChordToVoice voice;
  voice.Notes = chord.Chord->Notes;
  voice.Root = chord.Chord->Root;
  voice.Bass = chord.Bass;
  // A slash chord's own notes, without a bass that is none of them (C/Bb is C over Bb): the
  // ranking keeps it in the grip of that chord.
  if (chord.Symbol && chord.Bass) {
    voice.Notes.Clear();
    for (const int note : chord.Symbol->Notes) voice.Notes.Add(note);
  }
  return voice;
}

void WriteRanked(std::ostream& out, const ChordRead& chord, const Tuning& tuning,
                 const FingeringOptions& options, bool best) {
  const std::vector<Fingering> ranked = RankedFingerings(VoiceOf(chord), tuning, options);
  for (const Fingering& f : ranked) {
    out << FretsText(f.Frets) << "  " << FingersText(f.Hand) << '\n';
    if (best) return;
  }
  out << '\n';
}

}  // namespace velmora::cli
