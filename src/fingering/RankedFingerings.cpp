// Ranking every wide voicing of a chord, with the capo's shift of the strings.
#include "fingering/RankedFingerings.h"

#include <algorithm>

#include "fingering/Grips.h"
#include "positions/Browsing.h"

namespace velmora {

void RankFingerings(std::vector<Fingering>& fingerings) {
  std::sort(fingerings.begin(), fingerings.end(), [](const Fingering& a, const Fingering& b) {
    if (a.Cost != b.Cost) return a.Cost < b.Cost;
    return std::lexicographical_compare(a.Frets.rbegin(), a.Frets.rend() - 1, b.Frets.rbegin(),
                                        b.Frets.rend() - 1);
  });
}

ParentGrips GripsOfParents(const ChordToVoice& chord, const Tuning& tuning, int capo) {
  ParentGrips grips;
  for (const ChordToVoice& parent : ParentChords(chord)) {
    ParentGrips::Of of{parent, {}};
    const std::vector<Fingering> ranked = RankedFingerings(parent, tuning, {.Capo = capo});
    for (std::size_t i = 0; i < ranked.size() && i < static_cast<std::size_t>(ParentGripCount); ++i) {
      of.Grips.push_back(ranked[i].Frets);
    }
    grips.Parents.push_back(std::move(of));
  }
  return grips;
}

std::vector<Fingering> RankedFingerings(const ChordToVoice& chord, const Tuning& tuning,
                                        const FingeringOptions& options) {
  if (options.Capo < 0 || options.Capo > MaxCapo) return {};
  const OpenStrings strings = StringsWithCapo(tuning, options.Capo);
  const ParentGrips parents = GripsOfParents(chord, tuning, options.Capo);
  std::vector<Fingering> ranked;
  for (const Position& frets : WideVoicings(chord, strings, FretCount - options.Capo)) {
    Fingering f{frets, FingerPosition(frets), 0};
    if (options.Filter) {
      int lowest = StringCount;
      while (lowest > 1 && frets[lowest] < 0) --lowest;
      if (!f.Hand || !IsPlayable(frets, lowest)) continue;
    }
    f.Cost = PlayCost(frets, f.Hand, chord, strings, parents);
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

int FingeringCost(const Position& frets, const ChordToVoice& chord, const Tuning& tuning, int capo) {
  return PlayCost(frets, FingerPosition(frets), chord, StringsWithCapo(tuning, capo),
                  GripsOfParents(chord, tuning, capo));
}

}  // namespace velmora
