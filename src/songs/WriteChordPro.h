// Writing ChordPro text back: the text as it was, its chords (and its keys) moved.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The text with every chord in brackets and in grid blocks moved by semitones and spelled for the
// key it then stands in, and every {key} moved with them; every other byte as it was. The
// song's own {transpose} stays, and still applies to the text written. Moving down and up again
// by the same amount gives the text back where its chords were spelled for their key.
std::string TransposedChordPro(std::string_view text, int semitones);

// Files of songs as one text of songs: each after the first starts with a {new_song} line, and
// loses its byte order mark; each ends with a line end (the file's own kind, CR LF or LF).
std::string JoinedChordPro(const std::vector<std::string>& texts);

}  // namespace velmora
