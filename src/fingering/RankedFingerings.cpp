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
    for (const Fingering& f :
         RankedFingerings(parent, tuning, {.Filter = false, .Capo = capo, .Count = ParentGripCount})) {
      of.Grips.push_back(f.Frets);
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
  // Every voicing's cost but its hand's, and the least its hand can add: the hands are worked out
  // from the least total up, and when only the easiest few are wanted, no further than a voicing
  // whose least total passes the dearest of them.
  struct Candidate {
    Position Frets;
    int Rest, Least;
  };
  std::vector<Candidate> candidates;
  const PlayCoster coster(chord, strings, parents);
  for (const Position& frets : WideVoicings(chord, strings, FretCount - options.Capo)) {
    // The hand is no part of the rest of the cost.
    const int rest = coster.Parts(frets, std::nullopt).Total() - NoHandCost;
    candidates.push_back({frets, rest, rest + LeastHandCost(frets)});
  }
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.Least < b.Least; });
  const auto wanted = static_cast<std::size_t>(options.Count);
  std::vector<Fingering> ranked;
  for (const Candidate& c : candidates) {
    if (wanted > 0 && ranked.size() >= wanted) {
      RankFingerings(ranked);
      ranked.resize(wanted);
      if (c.Least > ranked.back().Cost) break;  // none further can be among them
    }
    Fingering f{c.Frets, FingerPosition(c.Frets), 0};
    if (options.Filter) {
      int lowest = StringCount;
      while (lowest > 1 && c.Frets[lowest] < 0) --lowest;
      if (!f.Hand || !IsPlayable(c.Frets, lowest)) continue;
    }
    f.Cost = c.Rest + HandCost(f.Hand);
    ranked.push_back(f);
  }
  RankFingerings(ranked);
  if (wanted > 0 && ranked.size() > wanted) ranked.resize(wanted);
  return ranked;
}

std::optional<Fingering> EasiestFingering(const ChordToVoice& chord, const Tuning& tuning,
                                          const FingeringOptions& options) {
  FingeringOptions first = options;
  first.Count = 1;
  const std::vector<Fingering> ranked = RankedFingerings(chord, tuning, first);
  if (ranked.empty()) return std::nullopt;
  return ranked.front();
}

int FingeringCost(const Position& frets, const ChordToVoice& chord, const Tuning& tuning, int capo) {
  return PlayCost(frets, FingerPosition(frets), chord, StringsWithCapo(tuning, capo),
                  GripsOfParents(chord, tuning, capo));
}

}  // namespace velmora
