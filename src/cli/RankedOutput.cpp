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
