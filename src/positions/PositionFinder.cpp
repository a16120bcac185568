// The position finder: window order, the span odometer, and the pruned enumeration it is run with.
#include "positions/PositionFinder.h"

#include <bit>
#include <cstdint>

#include "positions/Browsing.h"

namespace velmora {

namespace {

// What one search knows about the chord; lives only while the search runs.
struct SearchChord {
  std::array<int, 7> ChordNoteList{};  // [1..6]: the chord's notes upward from C, then zeros
  std::uint16_t Mask = 0;              // bit n for each note among ChordNoteList[1..NoteCount]
  int RootNote = 0;
  bool FilterOn = false;
};

constexpr std::uint16_t NoteBit(int note) { return static_cast<std::uint16_t>(1U << note); }

SearchChord BeginSearch(PositionFinder& f, const Globals& g) {
  for (int s = 1; s <= StringCount; ++s) {
    int note = WrapNote(g.Tuning[s]);
    for (int fret = 0; fret <= FretCount; ++fret) {
      f.FretNotes[s][fret] = note;
      note = note == 12 ? 1 : note + 1;
    }
  }
  SearchChord c;
  int k = 0;
  for (int note = 1; note <= 12 && k < 6; ++note) {
    if (g.ChordNotes.Has(note)) c.ChordNoteList[++k] = note;
  }
  f.NoteCount = c.ChordNoteList[4] == 0 ? 3 : c.ChordNoteList[5] == 0 ? 4 : c.ChordNoteList[6] == 0 ? 5 : 6;
  for (int i = 1; i <= f.NoteCount; ++i) {
    if (c.ChordNoteList[i] != 0) c.Mask |= NoteBit(c.ChordNoteList[i]);
  }
  c.RootNote = g.RootNote;
  c.FilterOn = g.FilterOn != 0;
  return c;
}

void PrepareWindow(PositionFinder& f) {
  f.ReachBelow = f.WindowFret <= 2 ? f.WindowFret : 3;
  f.ReachAbove = f.WindowFret >= FretCount - 2 ? FretCount - f.WindowFret : 3;
  if (f.WindowFret == 0) f.ReachAbove = FretCount;
  f.SpanShift = 0;
  f.MaxSpanShift = f.ReachBelow + f.ReachAbove - 3;
  f.CurrentPosition = 0;
  f.PositionCount = 0;
  f.Candidate.fill(0);
  f.Candidate[1] = -1;
  f.Candidate[f.RootString] = f.WindowFret;
}

// Stores the candidate unless it is already stored or the filter rejects it.
bool Offer(PositionFinder& f, const SearchChord& c) {
  for (int i = 1; i <= f.PositionCount; ++i) {
    if (f.Positions[i] == f.Candidate) return false;
  }
  if (c.FilterOn && !IsPlayable(f.Candidate, f.RootString)) return false;
  f.Positions[++f.PositionCount] = f.Candidate;
  return true;
}

// Every combination of every span, in order; returns whether the window yielded a position.
bool EnumerateByOdometer(PositionFinder& f, const SearchChord& c) {
  const auto& list = c.ChordNoteList;
  bool yielded = false;
  for (;;) {
    std::array<bool, 7> notePresent{};
    for (int k = 1; k <= f.NoteCount; ++k) notePresent[k] = list[k] == c.RootNote;
    f.StepString = 1;
    f.StepCandidate();
    bool exhausted = false;
    if (f.StepString == f.RootString && ++f.SpanShift > f.MaxSpanShift) {
      exhausted = true;
      f.SpanShift = 0;
    }
    for (int s = 1; s < f.RootString; ++s) {
      const int note = f.FretNotes[s][f.Candidate[s]];
      for (int k = 1; k <= f.NoteCount; ++k) {
        if (list[k] == note) notePresent[k] = true;
      }
    }
    int marked = 0;
    for (int k = 1; k <= f.NoteCount; ++k) marked += notePresent[k] ? 1 : 0;
    int chordStrings = 0;
    for (int s = 1; s <= f.RootString; ++s) {
      const int note = f.FretNotes[s][f.Candidate[s]];
      for (int k = 1; k <= f.NoteCount; ++k) {
        if (list[k] == note) {
          ++chordStrings;
          break;
        }
      }
    }
    const bool accepted = marked + chordStrings == f.NoteCount + f.RootString;
    if (exhausted) break;
    if (accepted && Offer(f, c)) yielded = true;
    if (f.PositionCount == MaxPositions) break;
  }
  return yielded;
}

// The same enumeration without the combinations that cannot be accepted or are already stored.
// Only strings sounding chord notes are tried, a branch stops once the strings left cannot
// cover the missing notes, and in every span after the first only combinations reaching the
// span's top fret are new: the others lie within the span below, where they were already tried.
// Skipping changes nothing but the time: what is left is tried in the odometer's order.
class PrunedWindow {
 public:
  PrunedWindow(PositionFinder& f, const SearchChord& c) : F_(f), C_(c) {}

  bool Run() {
    if ((C_.Mask & NoteBit(C_.RootNote)) == 0 || BitCount16(C_.Mask) < F_.NoteCount) {
      return Finish(false);
    }
    F_.Candidate[1] = 0;
    for (int shift = 0; shift <= F_.MaxSpanShift; ++shift) {
      if (!PrepareSpan(shift)) continue;
      if (Walk(F_.RootString - 1, NoteBit(C_.RootNote), false)) {
        // Stopped at the limit: the state is that of the odometer on its last stored candidate.
        F_.SpanShift = shift;
        F_.Candidate = F_.Positions[MaxPositions];
        F_.StepString = F_.RootString;
        for (int s = 1; s < F_.RootString; ++s) {
          if (F_.Candidate[s] != 0) {
            F_.StepString = s;
            break;
          }
        }
        return true;
      }
    }
    return Finish(F_.PositionCount > 0);
  }

 private:
  struct Choice {
    int Fret;
    std::uint16_t Bit;
  };

  // The odometer's state after it has wrapped past the last span.
  bool Finish(bool yielded) {
    F_.SpanShift = 0;
    F_.StepString = F_.RootString;
    for (int s = 1; s < F_.RootString; ++s) F_.Candidate[s] = 0;
    return yielded;
  }

  bool PrepareSpan(int shift) {
    Shift_ = shift;
    const int low = F_.WindowFret - F_.ReachBelow + shift;
    const int first = low == 0 ? 1 : low;
    Top_ = low + 3;
    // From fret 7 up the filter lets no open string pass but the bass, and the bass is the root.
    const bool openAllowed = !C_.FilterOn || first < 7;
    bool topBelow = false;
    std::uint16_t reachable = 0;
    for (int s = 1; s < F_.RootString; ++s) {
      int n = 0;
      auto offer = [&](int fret) {
        const std::uint16_t bit = NoteBit(F_.FretNotes[s][fret]);
        if ((C_.Mask & bit) != 0) {
          Choices_[s][n++] = {fret, bit};
          reachable |= bit;
        }
      };
      if (openAllowed) offer(0);
      for (int fret = first; fret <= Top_; ++fret) offer(fret);
      if (n == 0) return false;
      ChoiceCount_[s] = n;
      topBelow = topBelow || (C_.Mask & NoteBit(F_.FretNotes[s][Top_])) != 0;
      TopReachable_[s] = topBelow;
      Reachable_[s] = reachable;
    }
    return shift == 0 || TopReachable_[F_.RootString - 1];
  }

  // Strings s..1 are still free; returns true when the list is full.
  bool Walk(int s, std::uint16_t mask, bool reachesTop) {
    if (s == 0) {
      if (mask != C_.Mask || (Shift_ > 0 && !reachesTop)) return false;
      if (C_.FilterOn && !IsPlayable(F_.Candidate, F_.RootString)) return false;
      F_.Positions[++F_.PositionCount] = F_.Candidate;
      return F_.PositionCount == MaxPositions;
    }
    const unsigned missing = C_.Mask & ~mask;
    if (BitCount16(static_cast<std::uint16_t>(missing)) > s || (missing & ~unsigned{Reachable_[s]}) != 0)
      return false;
    if (Shift_ > 0 && !reachesTop && !TopReachable_[s]) return false;
    for (int i = 0; i < ChoiceCount_[s]; ++i) {
      const Choice choice = Choices_[s][i];
      F_.Candidate[s] = choice.Fret;
      if (Walk(s - 1, mask | choice.Bit, reachesTop || choice.Fret == Top_)) return true;
    }
    F_.Candidate[s] = 0;
    return false;
  }

  PositionFinder& F_;
  const SearchChord& C_;
  int Shift_ = 0;
  int Top_ = 0;
  std::array<std::array<Choice, 5>, 7> Choices_{};
  std::array<int, 7> ChoiceCount_{};
  std::array<bool, 7> TopReachable_{};        // [s]: some string of 1..s can sound a chord note at Top_
  std::array<std::uint16_t, 7> Reachable_{};  // [s]: the notes strings 1..s can sound in the span
};

bool EnumeratePruned(PositionFinder& f, const SearchChord& c) { return PrunedWindow(f, c).Run(); }

template <typename Enumerate>
void RunSearch(PositionFinder& f, int direction, const Globals& g, Enumerate enumerate) {
  if (g.ChordReady == 0 || direction < 1 || direction > 3) return;
  const SearchChord chord = BeginSearch(f, g);
  // A kept window that cannot belong to this chord (or was never set) gives a fresh start.
  const bool keptFits = f.RootString >= f.NoteCount && f.RootString <= StringCount && f.WindowFret >= 0 &&
                        f.WindowFret <= FretCount;
  bool forward = direction != 3;
  if (direction == 1 || !keptFits) {
    f.WindowFret = 0;
    f.RootString = StringCount + 1;
    forward = true;
  }
  auto move = [&] { return forward ? f.NextWindow(chord.RootNote) : f.PrevWindow(chord.RootNote); };
  if (!move()) {
    // No string sounds the root at all (a root outside 1..12): nothing to search.
    f.PositionCount = 0;
    f.CurrentPosition = 0;
    return;
  }
  const int startFret = f.WindowFret;
  const int startString = f.RootString;
  for (;;) {
    PrepareWindow(f);
    if (enumerate(f, chord)) return;
    move();
    if (f.WindowFret == startFret && f.RootString == startString) return;
  }
}

bool KeptStateValid(const PositionFinder& f) {
  return f.NoteCount >= 3 && f.NoteCount <= StringCount && f.WindowFret >= 0 && f.WindowFret <= FretCount;
}

}  // namespace

bool PositionFinder::NextWindow(int rootNote) {
  if (!KeptStateValid(*this) || RootString < NoteCount || RootString > StringCount + 1) return false;
  // The first turn may start mid-fret; one more full turn of the neck visits every window.
  for (int turn = 0; turn <= FretCount + 1; ++turn) {
    if (RootString == NoteCount) {
      RootString = StringCount + 1;
      if (++WindowFret > FretCount) WindowFret = 0;
    }
    do {
      --RootString;
      if (FretNotes[RootString][WindowFret] == rootNote) return true;
    } while (RootString != NoteCount);
  }
  return false;
}

bool PositionFinder::PrevWindow(int rootNote) {
  if (!KeptStateValid(*this) || RootString < NoteCount || RootString > StringCount) return false;
  for (int turn = 0; turn <= FretCount + 1; ++turn) {
    if (RootString == StringCount) {
      RootString = NoteCount - 1;
      if (--WindowFret < 0) WindowFret = FretCount;
    }
    do {
      ++RootString;
      if (FretNotes[RootString][WindowFret] == rootNote) return true;
    } while (RootString != StringCount);
  }
  return false;
}

void PositionFinder::StepCandidate() {
  const int low = WindowFret - ReachBelow + SpanShift;
  while (StepString >= 1 && StepString < RootString && StepString <= StringCount) {
    int& value = Candidate[StepString];
    if (value == 0) {
      value = low == 0 ? 1 : low;
    } else {
      ++value;
    }
    if (value <= low + 3) return;
    value = 0;
    ++StepString;
  }
}

void PositionFinder::Search(int direction, const Globals& g) {
  RunSearch(*this, direction, g, EnumeratePruned);
}

void PositionFinder::ReferenceSearch(int direction, const Globals& g) {
  RunSearch(*this, direction, g, EnumerateByOdometer);
}

void FindPositions(Globals& g, PositionFinder& finder, Gfx& gfx, int direction) {
  if (g.ChordReady == 0) return;
  finder.Search(direction, g);
  ShowNextPosition(g, finder, gfx);
}

}  // namespace velmora
