// Gfx: the fretboard, keyboard, dots, key names, text boxes and captions of the main window.
#include "screen/Gfx.h"

#include <string>

#include "globals/Globals.h"
#include "globals/NoteNames.h"
#include "screen/Geometry.h"

namespace velmora {

namespace {

using namespace geometry;

// A black key's outline from the top of the keyboard, and the border below it between the
// two white keys it sits on.
void BlackKeyOutline(Canvas& canvas, int centre) {
  canvas.MoveTo(centre - BlackKeyHalfWidth, KeyboardTop);
  canvas.LineTo(centre - BlackKeyHalfWidth, BlackKeyBottom);
  canvas.LineTo(centre + BlackKeyHalfWidth, BlackKeyBottom);
  canvas.LineTo(centre + BlackKeyHalfWidth, KeyboardTop);
  canvas.Line(centre, BlackKeyBottom, centre, KeyLineBottom);
}

void KeyBorder(Canvas& canvas, int column) { canvas.Line(column, KeyboardTop, column, KeyLineBottom); }

// A key in its fill colour, with its name above it when lit and blanks over the name when not.
void DrawKey(Gfx& gfx, int key, bool lit) {
  Canvas& canvas = gfx.Surface();
  const int n = KeyNote(key);
  const KeyKind kind = KeyShapes[static_cast<std::size_t>(n)].Kind;
  const KeyFigure& figure = KeyFigureOf(kind);
  const int x = KeyOrigin(key);
  const Rgb fill = lit ? LitColour : IsWhiteKey(kind) ? WhiteColour : BlackColour;

  canvas.SetPen(FrameColour);
  canvas.SetBrush(fill);
  const Box& up = figure.Upper;
  canvas.Rectangle(x + up.L, up.T, x + up.R, up.B);
  if (figure.HasLower) {
    const Box& low = figure.Lower;
    canvas.Rectangle(x + low.L, low.T, x + low.R, low.B);
    canvas.SetPen(fill);
    canvas.Line(x + figure.SeamFrom, KeySeamRow, x + figure.SeamTo, KeySeamRow);
  }

  const std::string_view name = NoteNames[static_cast<std::size_t>(n)];
  const int column = KeyNameColumn(key, static_cast<int>(name.size()));
  // Blanks of the name's length erase it.
  gfx.WriteNote(column, KeyNameRow, lit ? name : std::string_view("  ").substr(0, name.size()));
}

void DotEllipse(Canvas& canvas, int fret, int string) {
  const Box box = FretDotBox(fret, string);
  canvas.Ellipse(box.L, box.T, box.R, box.B);
}

// A text box: cleared, bordered, the text in the large sans face, then the resting font again.
void ShowTextBox(Canvas& canvas, const Box& box, std::string_view text) {
  canvas.SetBrush(BoardColour);
  canvas.SetPen(BlackColour);
  canvas.SetFontColour(WhiteColour);
  canvas.SetFont(FontFace::Sans, BoxFontHeight);
  canvas.Rectangle(box.L, box.T, box.R, box.B);
  canvas.TextOut(box.L + BoxTextDx, box.T + BoxTextDy, text);
  canvas.SetFont(FontFace::Fixed, RestingFontHeight);
}

}  // namespace

void Gfx::DrawFretboard() {
  if (Held_) return;
  Canvas_.SetPen(FrameColour);
  Canvas_.SetBrush(BoardColour);
  Canvas_.Rectangle(BoardLeft, BoardTop, BoardRight, BoardBottom);
  // The board's own edges close the first and the last fret.
  for (int i = 2; i <= FretCount; ++i)
    Canvas_.Line(FretLineColumn(i), BoardTop, FretLineColumn(i), BoardBottom);
  // Strings run over the nut and stop short of the right edge, which keeps the frame colour.
  Canvas_.SetPen(WhiteColour);
  for (int s = 1; s <= StringCount; ++s) Canvas_.Line(BoardLeft, StringRow(s), BoardRight - 1, StringRow(s));
  for (int n = 1; n <= FretCount; ++n) WriteNote(FretNumberColumn(n), FretNumberRow, std::to_string(n));
}

void Gfx::DrawKeyboard() {
  if (Held_) return;
  Canvas_.SetPen(FrameColour);
  Canvas_.SetBrush(BlackColour);
  Canvas_.Rectangle(KeyboardLeft, KeyboardTop, KeyboardRight, KeyboardBottom);
  for (int o = 0; o < FullOctaves; ++o) {
    for (int centre : BlackKeyCentres) BlackKeyOutline(Canvas_, OctaveStart(o) + centre);
    for (int border : OctaveBorders) KeyBorder(Canvas_, OctaveStart(o) + border);
  }
  for (int k = 0; k < PartialOctaveBlackKeys; ++k) {
    BlackKeyOutline(Canvas_, OctaveStart(FullOctaves) + BlackKeyCentres[static_cast<std::size_t>(k)]);
  }
  for (int key = 1; key <= KeyCount; ++key) UnlightKey(key);
}

void Gfx::LightKey(int key) {
  if (!Held_) DrawKey(*this, key, true);
}

void Gfx::UnlightKey(int key) {
  if (!Held_) DrawKey(*this, key, false);
}

void Gfx::ShowFretNote(int fret, int string) {
  if (Held_) return;
  const int n = StringNote(Tuning_[static_cast<std::size_t>(string)], fret);
  Canvas_.SetPen(WindowColour);
  Canvas_.SetBrush(WindowColour);
  DotEllipse(Canvas_, fret, string);
  WriteNote(FretDotColumn(fret) + FretNoteDx, StringRow(string) + FretNoteDy,
            NoteNames[static_cast<std::size_t>(n)]);
}

void Gfx::ClearFretNote(int fret, int string) {
  if (Held_) return;
  Canvas_.SetPen(BoardColour);
  Canvas_.SetBrush(BoardColour);
  DotEllipse(Canvas_, fret, string);
  // Restore the piece of string line under the dot; the fret lines lie outside it.
  const int x = FretDotColumn(fret), y = StringRow(string);
  Canvas_.SetPen(WhiteColour);
  Canvas_.Line(x - StringPatchHalfWidth, y, x + StringPatchHalfWidth, y);
}

void Gfx::ShowChordBox(std::string_view text) {
  if (!Held_) ShowTextBox(Canvas_, ChordBox, text);
  ChordBoxText_ = text;
}

void Gfx::ShowInversionBox(std::string_view text) {
  if (!Held_) ShowTextBox(Canvas_, InversionBox, text);
  InversionBoxText_ = text;
}

void Gfx::ShowScaleBox(std::string_view text) {
  if (!Held_) ShowTextBox(Canvas_, ScaleBox, text);
  ScaleBoxText_ = text;
}

void Gfx::WriteNote(int x, int y, std::string_view text) {
  if (Held_) return;
  Canvas_.SetBrush(WindowColour);
  Canvas_.SetFontColour(WhiteColour);
  Canvas_.SetFont(FontFace::Fixed, RestingFontHeight);
  Canvas_.TextOut(x, y, text);
}

void Gfx::WriteLabel(int x, int y, std::string_view text) {
  if (Held_) return;
  Canvas_.SetBrush(WindowColour);
  Canvas_.SetFontColour(FrameColour);
  Canvas_.SetFont(FontFace::Sans, CaptionFontHeight);
  Canvas_.TextOut(x, y, text);
  Canvas_.SetFont(FontFace::Fixed, RestingFontHeight);
}

}  // namespace velmora
