// The chord a velmora-cli command is given: note names, or one chord symbol read against the
// configuration, which is loaded only when a symbol needs it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/Commands.h"
#include "globals/ReadConfig.h"
#include "symbols/ChordWords.h"

namespace velmora::cli {

struct ChordRead {
  std::optional<WrittenChord> Chord;
  std::string Error;  // set when Chord is empty, one line
  int Status = 2;     // 1 when the configuration the symbol needs is missing or rejected
};

class ChordReader {
 public:
  // The chord types come from the configuration given (else found as ConfigToRead finds it),
  // read only when a symbol needs them.
  ChordReader(std::optional<std::string> givenConfig, Io io);
  // The chord types of tables already read.
  explicit ChordReader(const ConfigTables& tables);

  // A line as ReadChordWords reads it, for the commands that put the chord on six strings
  // (FitToSixStrings).
  ChordRead Read(std::string_view line, std::optional<int> rootOverride);
  // Only a symbol, with every note it holds.
  ChordRead ReadSymbol(std::string_view word);
  // A line that is no symbol (IsSymbolLine is false), read with no configuration.
  static ChordRead ReadNotes(std::string_view line, std::optional<int> rootOverride);

  // Whether Read would take the line as a symbol (and so need the configuration).
  static bool IsSymbolLine(std::string_view line, std::optional<int> rootOverride);

 private:
  const ConfigTables* Tables(std::string& error);

  std::optional<std::string> GivenConfig_;
  std::optional<Io> Io_;
  std::optional<ConfigResult> Config_;
  std::string ConfigError_;
  const ConfigTables* Tables_ = nullptr;
};

}  // namespace velmora::cli
