// What the bytes of a song file hold as text, before the ChordPro reader reads it: the encodings
// song files come in, and what is no song file at all.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// The bytes as they are, unless they begin with UTF-16's byte order mark (what Windows editors
// save as "Unicode"): then as UTF-8, a unit that makes no character the replacement character.
// Nothing for bytes that hold a NUL otherwise: a program, a picture or an archive, no song.
std::optional<std::string> SongFileText(std::string_view bytes);

}  // namespace velmora
