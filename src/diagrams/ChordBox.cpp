// The chord box's geometry: integer box units, the same for every renderer.
#include "diagrams/ChordBox.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "globals/Globals.h"

namespace velmora {

namespace {

// String 6 stands at Left, string 1 at Right (mirrored when left-handed); the frets are FretGap
// apart below Top.
constexpr int Left = 30;
constexpr int StringGap = 16;
constexpr int Right = Left + 5 * StringGap;
constexpr int Top = 50;
constexpr int FretGap = 20;
constexpr int Bottom = Top + BoxRows * FretGap;
constexpr int MarkY = 38;     // the ring or cross over an open or muted string
constexpr int NameY = 24;     // baseline of the chord name
constexpr int FingerY = 163;  // baseline of the finger numbers
constexpr int DotRadius = 6;
static_assert(Bottom < ChordBoxHeight && Right + Left == ChordBoxWidth, "the box is centred and fits");
static_assert(FingerY < FingeredBoxHeight, "the finger numbers fit");

constexpr int StringX(int string) { return Left + (StringCount - string) * StringGap; }
constexpr int RowMiddle(int row) { return Top + row * FretGap + FretGap / 2; }

// Appends in place: a moved variant that holds a string trips GCC 12's uninitialised-use check.
template <class Shape>
void Add(std::vector<BoxElement>& elements, Shape&& shape) {
  elements.emplace_back(std::in_place_type<std::decay_t<Shape>>, std::forward<Shape>(shape));
}

int At(const std::array<int, 7>& values, int string) { return values[static_cast<std::size_t>(string)]; }

bool UnderBarre(const std::vector<Barre>& barres, int string, int fret) {
  return std::any_of(barres.begin(), barres.end(),
                     [&](const Barre& b) { return b.Fret == fret && string >= b.Low && string <= b.High; });
}

// x becomes Width - x; a text that ended at x now starts there.
struct Mirror {
  int Width;
  int X(int x) const { return Width - x; }
  void operator()(BoxLine& e) const { e.X1 = X(e.X1), e.X2 = X(e.X2); }
  void operator()(BoxRing& e) const { e.X = X(e.X); }
  void operator()(BoxCross& e) const { e.X = X(e.X); }
  void operator()(BoxDot& e) const { e.X = X(e.X); }
  void operator()(BoxBar& e) const { e.X = X(e.X + e.Width); }
  void operator()(BoxText& e) const {
    e.X = X(e.X);
    if (e.Anchor == TextAnchor::Start) {
      e.Anchor = TextAnchor::End;
    } else if (e.Anchor == TextAnchor::End) {
      e.Anchor = TextAnchor::Start;
    }
  }
};

}  // namespace

std::vector<Barre> BarresFromFingers(const std::array<int, 7>& frets, const std::array<int, 7>& fingers) {
  std::vector<Barre> barres;
  for (int finger = 1; finger <= 4; ++finger) {
    // The finger's strings at its lowest fret: a finger on two frets is no barre.
    int fret = 0, low = 0, high = 0, count = 0;
    bool oneFret = true;
    for (int s = 1; s <= StringCount; ++s) {
      if (At(fingers, s) != finger || At(frets, s) < 1) continue;
      if (count > 0 && At(frets, s) != fret) oneFret = false;
      fret = At(frets, s);
      if (count == 0) low = s;
      high = s;
      ++count;
    }
    // The finger lies flat across the strings between, so none of them may sound lower.
    for (int s = low + 1; oneFret && s < high; ++s) oneFret = At(frets, s) >= fret;
    if (count >= 2 && oneFret) barres.push_back({fret, low, high});
  }
  return barres;
}

ChordBox ChordBoxOf(std::string title, const std::array<int, 7>& frets,
                    const std::optional<std::array<int, 7>>& fingers, bool leftHanded) {
  ChordBox box{std::move(title), frets, fingers, {}, leftHanded};
  if (fingers) box.Barres = BarresFromFingers(frets, *fingers);
  return box;
}

int BoxStartFret(const std::array<int, 7>& frets) {
  int low = 0, high = 0;
  for (int s = 1; s <= StringCount; ++s) {
    const int f = frets[static_cast<std::size_t>(s)];
    if (f < 1) continue;
    low = low == 0 ? f : std::min(low, f);
    high = std::max(high, f);
  }
  return high <= BoxRows ? 1 : low;
}

ChordBoxDrawing DrawChordBox(const ChordBox& box) {
  ChordBoxDrawing d;
  d.Height = box.Fingers ? FingeredBoxHeight : ChordBoxHeight;
  auto& e = d.Elements;
  const int start = BoxStartFret(box.Frets);

  Add<BoxText>(e, {ChordBoxWidth / 2, NameY, 18, TextAnchor::Middle, box.Title});
  for (int s = StringCount; s >= 1; --s) Add<BoxLine>(e, {StringX(s), Top, StringX(s), Bottom});
  for (int r = 0; r <= BoxRows; ++r) Add<BoxLine>(e, {Left, Top + r * FretGap, Right, Top + r * FretGap});
  for (int s = StringCount; s >= 1; --s) {
    if (At(box.Frets, s) == 0) Add<BoxRing>(e, {StringX(s), MarkY, 5});
    if (At(box.Frets, s) == -1) Add<BoxCross>(e, {StringX(s), MarkY, 4});
  }
  if (start == 1) {
    Add<BoxBar>(e, {Left - 1, Top - 5, Right - Left + 2, 5, 0});  // the nut, resting on the top line
  } else {
    Add<BoxText>(e, {Left - 8, RowMiddle(0) + 6, 16, TextAnchor::End, std::to_string(start)});
  }

  // Only what the rows show: a fret beyond them is left out.
  const auto shown = [&](int fret) { return fret >= start && fret - start < BoxRows; };
  std::vector<Barre> barres;
  for (const Barre& b : box.Barres) {
    if (!shown(b.Fret) || b.Low < 1 || b.High > StringCount || b.Low >= b.High) continue;
    barres.push_back(b);
    const int x1 = std::min(StringX(b.Low), StringX(b.High)), x2 = std::max(StringX(b.Low), StringX(b.High));
    Add<BoxBar>(e, {x1 - DotRadius, RowMiddle(b.Fret - start) - DotRadius, x2 - x1 + 2 * DotRadius,
                    2 * DotRadius, DotRadius});
  }
  for (int s = StringCount; s >= 1; --s) {
    const int f = At(box.Frets, s);
    if (f < 1 || !shown(f) || UnderBarre(barres, s, f)) continue;
    Add<BoxDot>(e, {StringX(s), RowMiddle(f - start), DotRadius});
  }
  if (box.Fingers) {
    for (int s = StringCount; s >= 1; --s) {
      const int finger = At(*box.Fingers, s);
      if (finger >= 1 && finger <= ThumbFinger && At(box.Frets, s) >= 1) {
        Add<BoxText>(e, {StringX(s), FingerY, 12, TextAnchor::Middle,
                         finger == ThumbFinger ? std::string("T") : std::to_string(finger)});
      }
    }
  }

  if (box.LeftHanded) {
    const Mirror mirror{d.Width};
    for (BoxElement& element : e) std::visit(mirror, element);
  }
  return d;
}

}  // namespace velmora
