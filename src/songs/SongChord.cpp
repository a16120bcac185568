// Reading a song's chord through the chord-symbol reader.
#include "songs/SongChord.h"

#include "symbols/ChordSymbol.h"
#include "symbols/ChordWords.h"

namespace velmora {

// Two steps can end the reading early: a symbol that is not read, or a chord FitToSixStrings
// reports on, gives no Voice and that step's message.
SongChordRead ReadSongChord(std::string_view chord, const ConfigTables& tables) {
  SymbolRead read = ReadChordSymbol(chord, tables);
  if (!read.Symbol) return {std::nullopt, read.Error.Message};
  WrittenChord written = ChordOfSymbol(std::move(*read.Symbol));
  if (const auto error = FitToSixStrings(written)) return {std::nullopt, *error};
  return {VoiceOf(written), {}};
}

}  // namespace velmora
