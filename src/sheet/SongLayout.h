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
// line by line, a line that does not fit the width broken at a blank (with none where it fits,
// before a chord, a word broken so hyphenated). A chorus has a bar in the
// margin beside it, {chorus} prints its label ("Chorus") there; comments stand on a grey ground
// ({ci} in italics, {cb} in a box). Tab and grid blocks are set in the fixed-pitch font, as
// written, the grid's chords transposed; a block wider than the room is set smaller, whole. The chord grid
// stands after the song, or at the top. A page a song goes on to repeats its title small at the top; pages
// are numbered when there is more than one.
SheetLayout LayOutSongs(const std::vector<SongSheet>& songs, const SongSheetOptions& options,
                        const TextMetrics& metrics);

// A chord over a line of lyrics, at the byte of the syllable it falls on.
struct ChordOverLyric {
  std::size_t Offset = 0;
  std::string Text;
  FontSpec Font;
};

// Where a line's chords and the pieces of its lyric stand, the line starting at x = 0.
struct PlacedChords {
  std::vector<double> Xs;  // each chord's x
  // Where the lyric opens: from byte Offset on it stands Shift further right than its measured
  // width puts it (the whole shift so far, not the step), in the order of the line.
  struct Opening {
    std::size_t Offset = 0;
    double Shift = 0;
  };
  std::vector<Opening> Openings;
  // The hyphens that join the pieces of a word opened apart: each one's x and face.
  struct Hyphen {
    double X = 0;
    FontSpec Font;
  };
  std::vector<Hyphen> Hyphens;

  // How far right the lyric from byte `offset` on stands.
  double ShiftAt(std::size_t offset) const;
};

// Each chord over the first letter of its syllable (the measured width of the lyric before it,
// in the faces of the styled runs). Where that would bring it closer than two blanks of its font
// to the chord before, it moves right, and as printed charts set it, the lyric opens there: the
// rest of the line moves with the chord, so every chord stays over its syllable. A word opened
// in two by a blank or more is joined by a hyphen centred in the gap (widened to hold it), unless
// the word is hyphenated there already or its script does not space its words (East Asian
// characters). A chord at the same byte as the one before (two chords over one syllable) moves
// right alone: the syllable stays under the first.
PlacedChords PlaceChords(const std::string& lyric, const std::vector<StyledRun>& runs,
                         const std::vector<ChordOverLyric>& chords, const TextMetrics& metrics);

// The fonts and sizes a song sheet is set in, in sheet units.
inline constexpr int LyricSize = 40;
inline constexpr int ChordSize = 36;
inline constexpr FontSpec LyricFont{};
inline constexpr FontSpec ChordFont{FontFamily::Sans, true, false};

}  // namespace velmora
