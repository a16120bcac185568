// The chord a velmora-cli command is given: note names as before, or one chord symbol read
// against the configuration's chord types.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/Commands.h"
#include "cli/NoteParsing.h"
#include "globals/ReadConfig.h"
#include "symbols/ChordSymbol.h"

namespace velmora::cli {

struct ChordRead {
  std::optional<ChordArgs> Chord;     // every note that sounds (a slash bass included) and the root
  std::optional<int> Bass;            // a slash chord's bass
  std::optional<ChordSymbol> Symbol;  // set when the line was a symbol
  std::string Error;                  // set when Chord is empty, one line
  int Status = 2;                     // 1 when the configuration the symbol needs is missing or rejected
};

class ChordReader {
 public:
  // The chord types come from the configuration given (else found as ConfigToRead finds it),
  // read only when a symbol needs them.
  ChordReader(std::optional<std::string> givenConfig, Io io);
  // The chord types of tables already read.
  explicit ChordReader(const ConfigTables& tables);

  // One word without a "NOTE:" prefix or a root override is a symbol; a word that is no symbol
  // but a note name stays the one note it always was. Anything else is note names, as
  // ParseStringChord reads them. A chord of more than six notes is refused.
  ChordRead Read(std::string_view line, std::optional<int> rootOverride);
  // Only a symbol.
  ChordRead ReadSymbol(std::string_view word);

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
