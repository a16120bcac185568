// The Songbook window's work without a window: the song's text, its songs read, their warnings,
// the sheet laid out, every chord of the text with the fingering a player holds for it, and the
// chord being played now. The window only shows this and passes on what the user does.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/TextMetrics.h"
#include "fingering/SongFingering.h"
#include "globals/ConfigTables.h"
#include "positions/PositionFinder.h"
#include "sheet/Pages.h"
#include "sheet/SongGrid.h"
#include "songs/Song.h"

namespace velmora {

// How the sheet is shown: what ChordPro has no directive for.
struct SongbookView {
  bool LeftHanded = false;
  Paper PaperType = Paper::A4;
  bool ChordGrid = true;  // the boxes of the song's chords after the song
  bool operator==(const SongbookView&) const = default;
};

// One chord of the text, where it stands and what it is played as.
struct SongbookChord {
  SourceSpan Source;  // its bytes in the text, between its brackets
  std::string Shown;  // as the sheet shows it (transposed)
  // The frets of strings 1..6 on the neck (-1 muted, 0 open; a capo's fret added), as the song
  // fingers it; nothing for a chord that cannot be read or has no fingering.
  std::optional<Position> Frets;
  std::optional<ChordToVoice> Sounding;  // what it sounds; nothing for a {define}d shape
  // Its mark on the sheet: the page (-1 where the sheet does not show it) and the box around its
  // text, in sheet units.
  int Page = -1;
  ChordMark Mark;
};

// A change of the text: Length bytes at Offset replaced by Text.
struct TextEdit {
  std::size_t Offset = 0;
  std::size_t Length = 0;
  std::string Text;
  bool operator==(const TextEdit&) const = default;
};

// A song strummed chord by chord at its tempo: one chord every two beats.
inline constexpr int DefaultTempo = 90;  // beats a minute where the song names none
inline constexpr int BeatsPerChord = 2;

class SongbookSession {
 public:
  // The chord types that name the chords, and what measures the sheet's text; both outlive the
  // session.
  SongbookSession(const ConfigTables& tables, const TextMetrics& metrics);

  // Reads the text anew and lays out the sheet; the current chord keeps its place in the order
  // of the chords, as far as there are chords.
  void SetText(std::string text);
  const std::string& Text() const { return Text_; }
  void SetView(const SongbookView& view);
  const SongbookView& View() const { return View_; }

  // The title of the first song, or empty.
  std::string Title() const;
  const std::vector<Song>& Songs() const { return Songs_; }
  // What the reading found wrong (lines from 1): unknown chords, unclosed directives ...
  const std::vector<SongWarning>& Warnings() const { return Warnings_; }
  const SheetLayout& Sheet() const { return Sheet_; }

  // Every chord of the lyrics and grids, in the order of the text.
  const std::vector<SongbookChord>& Chords() const { return Chords_; }
  std::optional<std::size_t> Current() const { return Current_; }
  // Makes the chord current (nothing: none); false when there is no such chord.
  bool MakeCurrent(std::optional<std::size_t> chord);
  // The next (+1) or previous (-1) chord of the text: with none current, the first; at either end
  // the chord stays. Gives the chord made current, or nothing when the text has none.
  std::optional<std::size_t> Step(int direction);
  // The chord whose brackets hold the byte at offset (the cursor inside "[Am7]"), or nothing.
  std::optional<std::size_t> ChordAtOffset(std::size_t offset) const;
  // The frets of the chord for strings tuned otherwise (the main window's tuning): the song's
  // choice in the sheet's standard tuning, else the chord's easiest fingering there (a {define}d
  // shape stands as defined). Nothing when it has none.
  std::optional<Position> FretsIn(std::size_t chord, const Tuning& tuning) const;
  // The chord marked on the page at (x, y) in sheet units, or nothing.
  std::optional<std::size_t> ChordAtPoint(int page, int x, int y) const;

  // The semitones of the {transpose} before the first chord, and the {capo} of the first song.
  int Transpose() const;
  int Capo() const;
  // The edit that sets them in the text: the directive's value changed, a directive added at
  // the top of the song where it has none, or taken out when it comes back to 0. The value is
  // kept within what the reader takes (MaxTranspose either way, a capo up to MaxCapo).
  TextEdit TransposeEdit(int semitones) const;
  TextEdit CapoEdit(int fret) const;
  // The first song's {tempo} in beats a minute, else DefaultTempo.
  int Tempo() const;

 private:
  void Read();
  void LayOut();

  const ConfigTables& Tables_;
  const TextMetrics& Metrics_;
  std::string Text_;
  SongbookView View_;
  std::vector<Song> Songs_;
  std::vector<SongWarning> Warnings_;
  std::vector<SongGrid> Grids_;
  SongGridCache Cache_;
  SheetLayout Sheet_;
  std::vector<SongbookChord> Chords_;
  std::optional<std::size_t> Current_;
};

// The frets on the neck of a fingering counted from a capo: a fretted string that many frets up,
// an open one at the capo ([0], unused, -1).
Position OnTheNeck(const Position& frets, int capo);

}  // namespace velmora
