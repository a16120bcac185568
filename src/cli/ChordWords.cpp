// Reading a command's chord as note names or as a chord symbol.
#include "cli/ChordWords.h"

#include "cli/CommandSupport.h"
#include "cli/ConfigLocation.h"
#include "globals/Cp1252.h"
#include "globals/Globals.h"

namespace velmora::cli {

ChordReader::ChordReader(std::optional<std::string> givenConfig, Io io)
    : GivenConfig_(std::move(givenConfig)), Io_(io) {}

ChordReader::ChordReader(const ConfigTables& tables) : Tables_(&tables) {}

bool ChordReader::IsSymbolLine(std::string_view line, std::optional<int> rootOverride) {
  return !rootOverride && line.find(':') == std::string_view::npos && SplitWords(line).size() == 1;
}

const ConfigTables* ChordReader::Tables(std::string& error) {
  if (Tables_ != nullptr) return Tables_;
  if (!Config_) {
    const std::string path = ConfigToRead(GivenConfig_, *Io_);
    Config_ = ReadConfig(path);
    if (!Config_->Ok()) ConfigError_ = "cannot read chord symbols: " + ConfigRefusal(path, *Config_->Message);
  }
  if (!Config_->Ok()) {
    error = ConfigError_;
    return nullptr;
  }
  return &Config_->Tables;
}

ChordRead ChordReader::ReadSymbol(std::string_view word) {
  ChordRead result;
  const ConfigTables* tables = Tables(result.Error);
  if (tables == nullptr) {
    result.Status = 1;
    return result;
  }
  SymbolRead read = ReadChordSymbol(word, *tables);
  if (!read.Symbol) {
    result.Error = read.Error;
    return result;
  }
  const noteset sounding = read.Symbol->Sounding();
  if (sounding.Count() > StringCount) {
    result.Error = "more than six different notes in " + Quoted(read.Symbol->Name, '"') + " (" +
                   std::to_string(sounding.Count()) + "); a chord on six strings has at most six";
    return result;
  }
  ChordArgs chord;
  chord.Notes = sounding;
  chord.Root = read.Symbol->Root;
  chord.NoteCount = sounding.Count();
  result.Chord = chord;
  result.Bass = read.Symbol->Bass;
  result.Symbol = std::move(read.Symbol);
  result.Status = 0;
  return result;
}

ChordRead ChordReader::Read(std::string_view line, std::optional<int> rootOverride) {
  if (IsSymbolLine(line, rootOverride)) {
    const std::string word = SplitWords(line).front();
    ChordRead symbol = ReadSymbol(word);
    if (symbol.Chord || symbol.Status == 1 || !ParseNoteName(word)) return symbol;
  }
  ChordRead result;
  ChordParse parse = ParseStringChord(line, rootOverride);
  if (!parse.Chord) {
    result.Error = parse.Error;
    return result;
  }
  result.Chord = parse.Chord;
  result.Status = 0;
  return result;
}

}  // namespace velmora::cli
