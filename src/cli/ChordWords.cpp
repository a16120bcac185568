// Reading a command's chord as note names or as a chord symbol.
#include "cli/ChordWords.h"

#include "cli/ConfigLocation.h"

namespace velmora::cli {

namespace {

// Note names need no chord types.
const ConfigTables& NoTables() {
  // Built once and kept for the whole run, so the returned reference stays valid.
  static const ConfigTables none;
  return none;
}

// Both error returns leave Status at its default 2 and Chord empty, so a caller can tell failure
// by Chord alone.
ChordRead ForStrings(ChordWordsRead read) {
  ChordRead result;
  if (!read.Chord) {
    result.Error = std::move(read.Error.Message);
    return result;
  }
  // The fit is tested while read still owns the chord; the move into result has to come after it.
  if (auto error = FitToSixStrings(*read.Chord)) {
    result.Error = std::move(*error);
    return result;
  }
  result.Chord = std::move(read.Chord);
  result.Status = 0;
  return result;
}

}  // namespace

ChordReader::ChordReader(std::optional<std::string> givenConfig, Io io)
    : GivenConfig_(std::move(givenConfig)), Io_(io) {}

// Io_ stays empty here, which holds because Tables returns the given tables before it would
// dereference Io_.
ChordReader::ChordReader(const ConfigTables& tables) : Tables_(&tables) {}

bool ChordReader::IsSymbolLine(std::string_view line, std::optional<int> rootOverride) {
  return ReadsAsSymbol(line, rootOverride.has_value());
}

const ConfigTables* ChordReader::Tables(std::string& error) {
  if (Tables_ != nullptr) return Tables_;
  // Config_ keeps a refusal as well as a success, so the file is read at most once per reader and
  // later symbols get the same ConfigError_.
  if (!Config_) {
    const std::string path = ConfigToRead(GivenConfig_, *Io_);
    Config_ = ReadConfig(path);
    if (!Config_->Ok()) ConfigError_ = "cannot read chord symbols: " + ConfigRefusal(path, *Config_->Message);
  }
  if (!Config_->Ok()) {
    error = ConfigError_;
    return nullptr;
  }
  // Points into Config_, so it must not be used after this reader is gone.
  return &Config_->Tables;
}

ChordRead ChordReader::ReadSymbol(std::string_view word) {
  ChordRead result;
  const ConfigTables* tables = Tables(result.Error);
  if (tables == nullptr) {
    // Status 1 is for the configuration alone; a symbol that cannot be read keeps the default 2.
    result.Status = 1;
    return result;
  }
  SymbolRead read = ReadChordSymbol(word, *tables);
  if (!read.Symbol) {
    result.Error = std::move(read.Error.Message);
    return result;
  }
  result.Chord = ChordOfSymbol(std::move(*read.Symbol));
  result.Status = 0;
  return result;
}

ChordRead ChordReader::ReadNotes(std::string_view line, std::optional<int> rootOverride) {
  return ForStrings(ReadChordWords(line, NoTables(), rootOverride));
}

ChordRead ChordReader::Read(std::string_view line, std::optional<int> rootOverride) {
  // Note names branch off before Tables is called, so a missing or rejected configuration cannot
  // make them fail.
  if (!IsSymbolLine(line, rootOverride)) return ReadNotes(line, rootOverride);
  ChordRead result;
  const ConfigTables* tables = Tables(result.Error);
  if (tables == nullptr) {
    result.Status = 1;
    return result;
  }
  return ForStrings(ReadChordWords(line, *tables, rootOverride));
}

}  // namespace velmora::cli
