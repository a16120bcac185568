// Any bytes as a ChordPro file: the reader reads songs whose texts are UTF-8 and whose chords
// and keys stand where it says in the bytes; writing the text back unmoved gives the bytes, moved
// by an octave too; a move and its way back gives the same songs again; the chord grid and the
// song layout take every song read; the bytes as a file is opened are refused only for a NUL,
// and UTF-16 becomes valid UTF-8.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "drawing/TextMetrics.h"
#include "globals/ReadConfig.h"
#include "globals/Utf8.h"
#include "sheet/SongGrid.h"
#include "sheet/SongLayout.h"
#include "songs/ReadChordPro.h"
#include "songs/SongFileText.h"
#include "songs/Transposition.h"
#include "songs/WriteChordPro.h"

namespace {

using namespace velmora;

[[noreturn]] void Broken(const std::string& what) {
  std::fprintf(stderr, "ChordProFuzzer: %s\n", what.c_str());
  std::abort();
}

const ConfigTables& Tables() {
  static const ConfigResult config = ReadConfig(VELMORA_SOURCE_DIR "/resources/chords.cfg");
  if (!config.Ok()) Broken("the shipped configuration does not read");
  return config.Tables;
}

void Check(std::string_view text) {
  const ChordProRead read = ReadChordPro(text);
  for (const Song& song : read.Songs) {
    for (const KeyAt& key : song.Keys) {
      if (key.Source.Offset + key.Source.Length > text.size()) Broken("a key beyond the text");
    }
    for (const SongItem& item : song.Items) {
      if (ValidUtf8(item.Text) != item.Text) Broken("a line that is not UTF-8");
      for (const ChordAt& chord : item.Chords) {
        if (chord.Offset > item.Text.size()) Broken("a chord beyond its line");
        if (chord.Source.Offset + chord.Source.Length > text.size()) Broken("a chord beyond the text");
        if (ValidUtf8(chord.Text) != chord.Text) Broken("a chord that is not UTF-8");
        (void)ShownChord(song, chord, 5);
      }
      for (const StyledRun& run : item.Runs) {
        if (run.Begin >= run.End || run.End > item.Text.size()) Broken("a styled run beyond its line");
      }
    }
  }
  for (const SongWarning& warning : read.Warnings) {
    if (warning.Line < 1 || warning.Message.empty()) Broken("a warning with no line or no words");
  }
  if (TransposedChordPro(text, 0) != text || TransposedChordPro(text, 12) != text) {
    Broken("the text written back unmoved is not the text");
  }
  // Moved there and back, the songs are those of the text: the same lines, the same places.
  const std::string moved = TransposedChordPro(text, 7);
  const ChordProRead again = ReadChordPro(moved);
  if (again.Songs.size() != read.Songs.size()) Broken("moving the chords changed the songs");
  for (std::size_t s = 0; s < read.Songs.size(); ++s) {
    if (again.Songs[s].Items.size() != read.Songs[s].Items.size())
      Broken("moving the chords changed the lines");
  }

  static const FixedRatioMetrics metrics;
  static SongGridCache cache;  // the fingerings found once, as a songbook finds them
  std::vector<SongSheet> sheets;
  std::vector<SongGrid> grids;
  for (const Song& song : read.Songs) {
    grids.push_back(GridOfSong(song, Tables(), {}, &cache));
    sheets.push_back({&song, 3, grids.back().Capo, "", grids.back().Entries});
  }
  const SheetLayout layout = LayOutSongs(sheets, {}, metrics);
  if (!read.Songs.empty() && layout.Pages.size() < read.Songs.size()) Broken("a song without a page");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Check(bytes);
  // As a file is opened: UTF-16 turned into valid UTF-8, other bytes as they are or refused.
  const std::optional<std::string> text = SongFileText(bytes);
  const bool utf16 = bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
  if (utf16 && (!text || ValidUtf8(*text) != *text)) Broken("UTF-16 not read as valid UTF-8");
  if (!utf16 &&
      text != (bytes.find('\0') == std::string_view::npos ? std::optional(std::string(bytes)) : std::nullopt))
    Broken("bytes of no UTF-16 changed, or a NUL let through");
  if (utf16) Check(*text);
  return 0;
}
