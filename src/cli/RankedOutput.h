// The ranked fingerings of velmora-cli positions --ranked and --best: frets, two blanks, fingers.
#pragma once

#include <iosfwd>

#include "cli/ChordWords.h"
#include "fingering/RankedFingerings.h"

namespace velmora::cli {

// Every fingering, easiest first, one a line ("x 3 2 0 1 0  x 3 2 0 1 0"; "none" for the fingers
// of one no hand holds), then an empty line; with best only the first line, or an empty line
// when the chord has none.
void WriteRanked(std::ostream& out, const ChordRead& chord, const Tuning& tuning,
                 const FingeringOptions& options, bool best);

}  // namespace velmora::cli
