// Gfx: the drawing operations of the main window, straight onto its canvas.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "raster/Canvas.h"

namespace velmora {

class Gfx {
 public:
  // The tuning is read (never written) by ShowFretNote; it is Globals::Tuning.
  Gfx(Canvas& canvas, const std::array<int, 7>& tuning) : Canvas_(canvas), Tuning_(tuning) {}

  void DrawFretboard();
  void DrawKeyboard();
  void LightKey(int key);
  void UnlightKey(int key);
  void ShowFretNote(int fret, int string);
  void ClearFretNote(int fret, int string);
  void ShowChordBox(std::string_view text);
  void ShowInversionBox(std::string_view text);
  void ShowScaleBox(std::string_view text);
  void WriteNote(int x, int y, std::string_view text);
  void WriteLabel(int x, int y, std::string_view text);

  Canvas& Surface() { return Canvas_; }

  // While held, the operations draw nothing, though the box texts are still kept: a command
  // that passes through many pictures nobody sees draws its end state once instead.
  void Hold(bool held) { Held_ = held; }
  bool Held() const { return Held_; }

  // The text each box shows now: the picture keeps no text, and a headless run reports it.
  const std::string& ChordBoxText() const { return ChordBoxText_; }
  const std::string& InversionBoxText() const { return InversionBoxText_; }
  const std::string& ScaleBoxText() const { return ScaleBoxText_; }

 private:
  Canvas& Canvas_;
  const std::array<int, 7>& Tuning_;
  std::string ChordBoxText_;
  std::string InversionBoxText_;
  std::string ScaleBoxText_;
  bool Held_ = false;
};

}  // namespace velmora
