// The song's fingerings by dynamic programming over each chord's easiest few, and the weights of
// the hand's moves between them.
#include "fingering/SongFingering.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

namespace velmora {

namespace {

// In the ranking's units, tenths of the effort of one finger put down. A finger that stays where
// it was guides the hand into the next chord for nothing; one lifted and put down anew costs a
// third of holding it. The hand's place moving a fret or two along the neck is a small shift; a
// leap further is a jump to aim, dearer with every fret: one of five frets weighs as much as four
// fingers held, worth it only to save more than that.
constexpr int PerFingerPlaced = 3;
constexpr int PerFretMoved = 4;
constexpr int ShortShift = 2;
constexpr int PerFretLeapt = 8;

// Where the hand sits for a fingering: the fret of its lowest finger, or 1 in the open position.
int Place(const Fingering& f) {
  int low = 0, high = 0;
  bool open = false;
  for (int s = 1; s <= StringCount; ++s) {
    const int fret = f.Frets[s];
    open = open || fret == 0;
    if (fret > 0) {
      low = low == 0 ? fret : std::min(low, fret);
      high = std::max(high, fret);
    }
  }
  if (low == 0 || (open && high <= OpenPositionTop)) return 1;
  return low;
}

// The finger on string s, or for a fingering no hand holds one of its own on each string.
int DigitOn(const Fingering& f, int s) {
  if (f.Frets[s] <= 0) return 0;
  return f.Hand ? f.Hand->Finger[s] : 10 + s;
}

}  // namespace

int HandMovement(const Fingering& from, const Fingering& to) {
  int placed = 0;
  std::array<bool, 17> counted{};
  for (int s = 1; s <= StringCount; ++s) {
    const int digit = DigitOn(to, s);
    if (digit == 0 || counted[static_cast<std::size_t>(digit)]) continue;
    // The digit stays down when it held one of its strings at the same fret before.
    bool stays = false;
    for (int t = 1; t <= StringCount; ++t) {
      stays = stays || (DigitOn(to, t) == digit && DigitOn(from, t) == digit && from.Frets[t] == to.Frets[t]);
    }
    counted[static_cast<std::size_t>(digit)] = true;
    placed += stays ? 0 : 1;
  }
  const int frets = std::abs(Place(from) - Place(to));
  return placed * PerFingerPlaced + frets * PerFretMoved + std::max(0, frets - ShortShift) * PerFretLeapt;
}

std::vector<std::optional<Fingering>> FingerSong(const std::vector<ChordToVoice>& chords,
                                                 const Tuning& tuning, const SongOptions& options) {
  // Each chord ranked once, however often the song gives it.
  std::vector<ChordToVoice> distinct;
  std::vector<std::vector<Fingering>> choices;
  std::vector<std::size_t> of(chords.size());
  for (std::size_t i = 0; i < chords.size(); ++i) {
    const auto at = std::find(distinct.begin(), distinct.end(), chords[i]);
    of[i] = static_cast<std::size_t>(at - distinct.begin());
    if (at != distinct.end()) continue;
    distinct.push_back(chords[i]);
    FingeringOptions easiest = options.Fingering;
    easiest.Count = SongChoices;
    choices.push_back(RankedFingerings(chords[i], tuning, easiest));
  }
  std::vector<std::optional<Fingering>> chosen(chords.size());
  if (options.Each) {
    for (std::size_t i = 0; i < chords.size(); ++i) {
      if (!choices[of[i]].empty()) chosen[i] = choices[of[i]].front();
    }
    return chosen;
  }

  // best[i][j]: the least sum up to chord i with its choice j; from[i][j] the choice before it.
  constexpr long None = std::numeric_limits<long>::max();
  std::vector<std::vector<long>> best(chords.size());
  std::vector<std::vector<std::size_t>> from(chords.size());
  std::optional<std::size_t> previous;  // the last chord that has a fingering
  for (std::size_t i = 0; i < chords.size(); ++i) {
    const std::vector<Fingering>& here = choices[of[i]];
    best[i].assign(here.size(), None);
    from[i].assign(here.size(), 0);
    for (std::size_t j = 0; j < here.size(); ++j) {
      long before = 0;
      if (previous) {
        const std::vector<Fingering>& there = choices[of[*previous]];
        before = None;
        for (std::size_t k = 0; k < there.size(); ++k) {
          const long sum = best[*previous][k] + HandMovement(there[k], here[j]);
          if (sum < before) before = sum, from[i][j] = k;  // the easier choice on equal sums
        }
      }
      best[i][j] = before + here[j].Cost;
    }
    if (!here.empty()) previous = i;
  }
  if (!previous) return chosen;
  // Back from the last chord that has a fingering.
  std::size_t j = static_cast<std::size_t>(std::min_element(best[*previous].begin(), best[*previous].end()) -
                                           best[*previous].begin());
  for (std::size_t i = *previous + 1; i-- > 0;) {
    const std::vector<Fingering>& here = choices[of[i]];
    if (here.empty()) continue;
    chosen[i] = here[j];
    j = from[i][j];
  }
  return chosen;
}

}  // namespace velmora
