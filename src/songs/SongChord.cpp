// Reading a song's chord through the chord-symbol reader.
#include "songs/SongChord.h"

#include "globals/Globals.h"
#include "globals/Quoted.h"
#include "symbols/ChordSymbol.h"

namespace velmora {

SongChordRead ReadSongChord(std::string_view chord, const ConfigTables& tables) {
  const SymbolRead read = ReadChordSymbol(chord, tables);
  if (!read.Symbol) return {std::nullopt, read.Error};
  const noteset sounding = read.Symbol->Sounding();
  if (sounding.Count() > StringCount) {
    return {std::nullopt, "more than six different notes in " + Quoted(chord, '"') +
                              "; a chord on six strings has at most six"};
  }
  return {ChordToVoice{sounding, read.Symbol->Root, read.Symbol->Bass}, {}};
}

}  // namespace velmora
