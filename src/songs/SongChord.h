// A song's chord read as a chord symbol, for the fingering: the one place songs call the
// symbol reader.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "fingering/Voicing.h"
#include "globals/ConfigTables.h"

namespace velmora {

struct SongChordRead {
  std::optional<ChordToVoice> Voice;  // the notes, the root and a slash chord's bass
  std::string Error;                  // set when Voice is empty: one line, naming the chord
};

// The chord as written (UTF-8), read against the chord types of the tables.
SongChordRead ReadSongChord(std::string_view chord, const ConfigTables& tables);

}  // namespace velmora
