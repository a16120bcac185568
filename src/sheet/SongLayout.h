// Song sheets laid out on paper: the song's details at the top, its lines with the chords over
// their syllables (placed by measured text widths), comments, sections, tab and grid blocks, and
// the chord grid; each song from a new page. Pure; measured through a TextMetrics.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drawing/TextMetrics.h"
#include "sheet/ChordGrid.h"
#include "sheet/Pages.h"
#include "songs/Song.h"

namespace velmora {

enum class DiagramPlace { None, Top, Bottom };

// One song as the sheet shows it.
struct SongSheet {
  const Song* Source = nullptr;
  int Transpose = 0;   // the command's, added to the song's own
  int Capo = 0;        // the capo the song is played with (0 none), printed in the details
  std::string Tuning;  // printed in the details when not empty: "D A D G B E"
  std::vector<SheetEntry> Grid;
};

struct SongSheetOptions {
  Paper PaperType = Paper::A4;
  // One page as long as the songs need (never shorter than the paper), for a picture of one song.
  bool OnePage = false;
  DiagramPlace Diagrams = DiagramPlace::Bottom;
  bool LeftHanded = false;
};

// Every song from a new page, in the order given: the title, subtitles, artist, writers, album
// and year, and a line of key, capo, tempo, time, duration and tuning at the top; then the song
// line by line, a line that does not fit the width broken at a blank. A chorus has a bar in the
// margin beside it, {chorus} prints its label ("Chorus") there; comments stand on a grey ground
// ({ci} in italics, {cb} in a box). Tab and grid blocks are set in the fixed-pitch font, as
// written, the grid's chords transposed. The chord grid stands after the song, or at the top.
// A page a song goes on to repeats its title small at the top; pages are numbered when there
// is more than one.
SheetLayout LayOutSongs(const std::vector<SongSheet>& songs, const SongSheetOptions& options,
                        const TextMetrics& metrics);

// A chord over a line of lyrics: it starts where the lyric before its offset ends, and is pushed
// right only where it would come too close to the chord before it.
struct ChordOverLyric {
  std::size_t Offset = 0;
  std::string Text;
  FontSpec Font;
};

// The x of each chord, the line starting at x = 0: the measured width of the lyric before it (in
// the faces of the styled runs), at least the end of the chord before it and two blanks of its
// font.
std::vector<double> ChordPositions(const std::string& lyric, const std::vector<StyledRun>& runs,
                                   const std::vector<ChordOverLyric>& chords, const TextMetrics& metrics);

// The fonts and sizes a song sheet is set in, in sheet units.
inline constexpr int LyricSize = 40;
inline constexpr int ChordSize = 36;
inline constexpr FontSpec LyricFont{};
inline constexpr FontSpec ChordFont{FontFamily::Sans, true, false};

}  // namespace velmora
