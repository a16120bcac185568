// The four lists of the main window: their clicks, the steps the keys make, and the tunings.
#include "mainwindow/Logic.h"
#include "screen/Marks.h"

namespace velmora {

namespace {

// The step of a list at position p (1-based) of `last`: no wrap-around at either end.
int StepFrom(int p, int last, int direction) {
  // Position 1 with direction 1 falls through to 0, as does the last position with direction 2.
  if (direction == 1 && p > 1) return -1;
  if (direction == 2 && p < last) return +1;
  return 0;
}

}  // namespace

void Logic::ListBoxClick(ListId list, int row) {
  const ListBoxState& state = Lists_[list];
  // The row counts from 0 here, while Position returns it counted from 1.
  if (!state.Enabled || row < 0 || row >= static_cast<int>(state.Items.size())) return;
  // The click handlers take no row, so the selection must be in place before they run: those of
  // lists 1, 2 and 4 read it back through Position.
  Lists_.Select(list, row);
  const Sounding before = NowSounding();
  switch (list) {
    case ListId::ListBox1:
      ListBox1Click();
      break;
    case ListId::ListBox2:
      ListBox2Click();
      break;
    case ListId::ListBox3:
      ListBox3Click();
      break;
    case ListId::ListBox4:
      ListBox4Click();
      break;
  }
  PlayIfNew(before);
}

void Logic::ListBox1Click() {
  const int root = Lists_.Position(ListId::ListBox1);
  if (G_.Mode == 1) {
    TransposeChord(root);
  } else {
    G_.RootNote = root;
    ShowScale();
  }
  FocusHolder();
}

void Logic::ListBox2Click() {
  NotesFromChordList(Lists_.Position(ListId::ListBox2));
  FocusHolder();
}

void Logic::ListBox3Click() {
  // Reset before the redraw, as StepScale and the switch to scale mode do, because ShowScale works
  // from this state.
  G_.UserScale = 0;
  ShowScale();
  FocusHolder();
}

void Logic::ListBox4Click() {
  ApplyTuning(Lists_.Position(ListId::ListBox4));
  FocusHolder();
}

void Logic::StepRoot(int direction) {
  const int p = Lists_.Position(ListId::ListBox1);
  // The limit of 12 is also the highest root TransposeChord accepts. At 12, direction 2 gives step
  // 0 and root 12 is applied again.
  const int step = StepFrom(p, 12, direction);
  // Select counts from 0, hence the minus 1: from position 5, direction 1 gives step -1, selects
  // row 3 and applies root 4.
  Lists_.Select(ListId::ListBox1, p + step - 1);
  if (G_.Mode == 1) {
    // The list's root, not the chord's: the chord goes next to the root the list shows.
    TransposeChord(p + step);
  } else {
    G_.RootNote = p + step;
    ShowScale();
  }
  FocusHolder();
}

void Logic::StepChord(int direction) {
  const int p = Lists_.Position(ListId::ListBox2);
  const int step = StepFrom(p, G_.ChordCount, direction);
  Lists_.Select(ListId::ListBox2, p + step - 1);
  // KeyTable reaches this step in chord mode only; called in scale mode it would move the
  // selection without applying a chord.
  if (G_.Mode == 1) NotesFromChordList(p + step);
  FocusHolder();
}

void Logic::StepScale(int direction) {
  const int p = Lists_.Position(ListId::ListBox3);
  const int step = StepFrom(p, G_.ScaleCount, direction);
  Lists_.Select(ListId::ListBox3, p + step - 1);
  if (G_.Mode == 2) {
    G_.UserScale = 0;
    ShowScale();
  }
  FocusHolder();
}

void Logic::StepTuning(int direction) {
  const int p = Lists_.Position(ListId::ListBox4);
  const int step = StepFrom(p, G_.TuningCount, direction);
  Lists_.Select(ListId::ListBox4, p + step - 1);
  ApplyTuning(p + step);
  FocusHolder();
}

// Writes the tuning's notes string by string, then rebuilds the chord or the scale on them. A
// number outside 1 to TuningCount leaves state and picture as they were.
void Logic::ApplyTuning(int tuning) {
  if (tuning < 1 || tuning > G_.TuningCount) return;
  const chordrecord& entry = G_.Tunings[static_cast<std::size_t>(tuning)];
  for (int s = 1; s <= StringCount; ++s) {
    // The mark comes off before the tuning changes, while the state still describes what is on the
    // screen.
    if (G_.Mode == 1) TakeOffStringMark(G_, Gfx_, s);
    WriteTuningNote(Gfx_, s, "  ");
    // A tuning lists string 6 first.
    G_.Tuning[s] = entry.Values[static_cast<std::size_t>(7 - s)];
    WriteTuningNote(Gfx_, s, NoteNames[G_.Tuning[s]]);
  }
  if (G_.Mode == 1) {
    // TuningClick, which changes a single string, ends in NotesFromFrets instead.
    ChordToFretboard();
  } else {
    ShowScale();
  }
}

}  // namespace velmora
