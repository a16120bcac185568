// Writing the ranked fingerings of a chord.
#include "cli/RankedOutput.h"

#include <ostream>

#include "fingering/FretsText.h"

namespace velmora::cli {

// Writes fingerings in the order RankedFingerings gives. With best it returns after the first, so
// the final empty line then means there was none. The chord must have been read successfully.
void WriteRanked(std::ostream& out, const ChordRead& chord, const Tuning& tuning,
                 const FingeringOptions& options, bool best) {
  const std::vector<Fingering> ranked = RankedFingerings(VoiceOf(*chord.Chord), tuning, options);
  for (const Fingering& f : ranked) {
    out << FretsText(f.Frets) << "  " << FingersText(f.Hand) << '\n';
    if (best) return;
  }
  out << '\n';
}

}  // namespace velmora::cli
