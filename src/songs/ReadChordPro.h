// Reading ChordPro text into songs: lines of lyrics with [chords], {directives}, # comments.
#pragma once

#include <string_view>
#include <vector>

#include "songs/Song.h"

namespace velmora {

struct ChordProRead {
  std::vector<Song> Songs;  // a file holds one song, or more separated by {new_song}
  std::vector<SongWarning> Warnings;
};

// Reads the whole text of a file: UTF-8 (a byte that is not is read as Windows-1252, with one
// warning), lines ended by LF or CR LF, a byte order mark at the start allowed. Never fails:
// what cannot be read is a warning with its line and the rest of the song is read on.
// - A line whose first byte is '#' is a comment of the file and is not printed.
// - A line that starts with '{' and ends with '}' is a directive: {name}, {name: value} or
//   {name value}, the name in any case, with the usual short forms ({t}, {soc} ...). A directive
//   for another instrument ({textfont-piano}) is passed over; unknown directives are skipped.
// - A line that starts with '{' and has no '}' is a warning, and printed as lyrics.
// - Any other line is lyrics: [chord] stands before the syllable after it; [*text] is an
//   annotation and [N.C.] no chord; {bold: ...}, {italic: ...}, {highlight: ...} and the markup
//   <b>, <i> (<strong>, <em>) mark text within a line; <span ...> is taken out.
// - Between {start_of_tab} and {end_of_tab} every line is verbatim; in a {start_of_grid} block
//   the words between the first and the last bar line that start with a note name are chords.
ChordProRead ReadChordPro(std::string_view text);

}  // namespace velmora
