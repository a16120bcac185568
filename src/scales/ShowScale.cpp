// Showing a scale, and the user scale built from the keys.
#include "scales/ShowScale.h"

#include <string>

#include "screen/Geometry.h"
#include "screen/Marks.h"

namespace velmora {

int ScaleSlot(const Globals& g, const ListBoxes& lists) {
  if (g.UserScale != 0) return 0;
  const int slot = lists.Position(ListId::ListBox3);
  return slot >= 0 && slot <= g.ScaleCount ? slot : 0;
}

void ShowScale(Globals& g, Gfx& gfx, const ListBoxes& lists) {
  const int slot = ScaleSlot(g, lists);
  const scalerecord& scale = g.Scales[static_cast<std::size_t>(slot)];
  g.ScaleNotes.Clear();
  for (int i = 1; i <= 12; ++i) g.ScaleNotes.Add(IntervalNote(scale.Values[i], g.RootNote));

  UnlightAllKeys(g, gfx);
  LightInOctave(g, gfx, g.ScaleNotes);

  for (int s = 1; s <= StringCount; ++s) {
    // Always two cells: a one-letter name must not leave the "#" of a name it replaces.
    std::string name(g.ScaleNotes.Has(g.Tuning[s]) ? NoteNames[g.Tuning[s]] : "");
    name.resize(2, ' ');
    WriteOpenNote(gfx, s, name);
  }
  for (int f = 1; f <= 12; ++f) {
    for (int s = 1; s <= StringCount; ++s) {
      if (g.ScaleNotes.Has(StringNote(g.Tuning[s], f))) {
        gfx.ShowFretNote(f, s);
      } else {
        gfx.ClearFretNote(f, s);
      }
    }
  }
  // A string sounds the same note twelve frets higher, so frets 13..24 repeat frets 1..12.
  using namespace geometry;
  gfx.Surface().CopyRect(ScaleCopyTarget.L, ScaleCopyTarget.T, ScaleCopySource.L, ScaleCopySource.T,
                         ScaleCopySource.R, ScaleCopySource.B);

  if (g.UserScale == 0) {
    std::string text(NoteNames[g.RootNote]);
    text += ' ';
    text += scale.Name;
    gfx.ShowScaleBox(text);
  } else {
    gfx.ShowScaleBox("user");
  }
}

void ScaleFromKeys(Globals& g, Gfx& gfx, const ListBoxes& lists) {
  scalerecord& user = g.Scales[0];
  for (int i = 1; i <= 12; ++i) user.Values[i] = 1;
  for (int k = 1; k <= KeyCount; ++k) {
    if (g.KeyLit[k] == 0) continue;
    const int v = WrapNote(k - g.RootNote + 1);
    user.Values[v] = v;
  }
  g.UserScale = 1;
  ShowScale(g, gfx, lists);
}

}  // namespace velmora
