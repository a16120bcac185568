// Ranking every wide voicing of a chord, with the capo's shift of the strings.
#include "fingering/RankedFingerings.h"

#include <algorithm>

#include "positions/Browsing.h"

namespace velmora {

Tuning CapoTuning(const Tuning& tuning, int capo) {
  Tuning raised = tuning;
  for (int s = 1; s <= StringCount; ++s) raised[s] = WrapNote(tuning[s] + capo);
  return raised;
}

void RankFingerings(std::vector<Fingering>& fingerings) {
  std::sort(fingerings.begin(), fingerings.end(), [](const Fingering& a, const Fingering& b) {
    if (a.Cost != b.Cost) return a.Cost < b.Cost;
    return std::lexicographical_compare(a.Frets.rbegin(), a.Frets.rend() - 1, b.Frets.rbegin(),
                                        b.Frets.rend() - 1);
  });
}

std::vector<Fingering> RankedFingerings(const ChordToVoice& chord, const Tuning& tuning,
                                        const FingeringOptions& options) {
  if (options.Capo < 0 || options.Capo > MaxCapo) return {};
  const Tuning strings = CapoTuning(tuning, options.Capo);
  std::vector<Fingering> ranked;
  for (const Position& frets : WideVoicings(chord, strings, FretCount - options.Capo)) {
    Fingering f{frets, FingerPosition(frets), 0};
    if (options.Filter) {
      int lowest = StringCount;
      while (lowest > 1 && frets[lowest] < 0) --lowest;
      if (!f.Hand || !IsPlayable(frets, lowest)) continue;
    }
    f.Cost = PlayCost(frets, f.Hand, chord, strings);
    ranked.push_back(f);
  }
  RankFingerings(ranked);
  return ranked;
}

std::optional<Fingering> EasiestFingering(const ChordToVoice& chord, const Tuning& tuning,
                                          const FingeringOptions& options) {
  const std::vector<Fingering> ranked = RankedFingerings(chord, tuning, options);
  if (ranked.empty()) return std::nullopt;
  return ranked.front();
}

}  // namespace velmora
