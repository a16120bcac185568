// velmora-cli notes: how chord symbols are read, one line a symbol, so a script can check them.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/ChordWords.h"
#include "cli/CommandSupport.h"
#include "cli/Commands.h"
#include "symbols/SymbolGrammar.h"

namespace velmora::cli {

namespace {

// Reads chord symbols against the configuration and prints the notes of each on a line.
// NotesCommand sorts the arguments, then one ChordReader serves all symbols, given as arguments or
// as lines of a batch, and NotesLine formats each result. A batch prints as it goes, while symbols
// given as arguments are gathered first and printed together.
constexpr Reporter Report{"velmora-cli notes: "};
constexpr const char* Usage =
    "usage: velmora-cli notes [--config FILE] SYMBOL...\n"
    "       velmora-cli notes [--config FILE] -     one symbol a line from standard input\n"
    "Prints one line a symbol: the symbol as given, a tab, its notes from the root up in the order\n"
    "of their intervals, each with the letter of its degree and one sharp or flat, as a chart\n"
    "spells them ('Ebm7<TAB>Eb Gb Bb Db', 'C7-5<TAB>C E Gb Bb'; where a degree would need two\n"
    "signs, the plain note: 'Cdim7<TAB>C Eb Gb A'); a slash chord adds a tab, 'bass' and its note\n"
    "('C/G<TAB>C E G<TAB>bass G'). Blank lines of '-' are passed over.\n"
    "  --config FILE   the configuration (default ./chords.cfg, else the installed one)\n";

// Expects a symbol that was read in full; the bass part is added only for a slash chord.
std::string NotesLine(const ChordSymbol& symbol) {
  std::string line = symbol.Name + '\t';
  for (std::size_t i = 0; i < symbol.Notes.size(); ++i) {
    if (i > 0) line += ' ';
    line += symbol.Notes[i].Text();
  }
  if (symbol.Bass) {
    line += "\tbass ";
    line += symbol.Bass->Text();
  }
  return line + '\n';
}

}  // namespace

int NotesCommand(const std::vector<std::string>& args, Io io) {
  std::optional<std::string> givenConfig;
  std::vector<std::string> symbols;
  bool batch = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      io.Out << Usage << ChordSymbolHelp << ExitStatusText();
      return Report.FinishOutput(io);
    }
    if (arg == "-") {
      batch = true;
    } else if (IsOption(arg, "--config")) {
      givenConfig = OptionValue(args, i, "--config");
      if (!givenConfig) return Report.Fail(io, "--config needs a file name");
    } else if (arg.size() > 1 && arg[0] == '-' && arg[1] == '-') {
      return Report.Fail(io, "unknown option " + Quoted(arg) + " (use --config FILE, or -)");
    } else {
      symbols.push_back(arg);
    }
  }
  // Judged after the loop, so the order of '-' and the symbols makes no difference.
  if (batch && !symbols.empty())
    return Report.Fail(io, "'-' reads the symbols from standard input; give none with it");
  if (!batch && symbols.empty()) return Report.Fail(io, "no chord symbol given");

  ChordReader reader(givenConfig, io);
  if (batch) {
    // The callback can hand RunBatch only a message, so the status of the latest read is kept out
    // here for the return below.
    int status = 0;
    const int batchStatus = RunBatch(Report, io, [&](const std::string& line) -> std::optional<std::string> {
      // A blank line is passed over before the reader sees it and leaves status as it was.
      if (SplitWords(line).empty()) return std::nullopt;
      const ChordRead read = reader.ReadSymbol(line);
      status = read.Status;
      if (!read.Chord) return read.Error;
      io.Out << NotesLine(*read.Chord->Symbol);
      return std::nullopt;
    });
    // A batch status of 2 becomes 1 when the latest read ended with status 1; any other batch
    // status is returned unchanged.
    return batchStatus == 2 && status == 1 ? 1 : batchStatus;
  }
  // Every symbol is read before one is printed: a bad one leaves the output empty.
  std::string out;
  for (const std::string& word : symbols) {
    const ChordRead read = reader.ReadSymbol(word);
    if (!read.Chord) {
      Report.Fail(io, read.Error);
      // The status Fail returns is not used, so that a read status of 1 reaches the caller as 1;
      // every other failure gives 2.
      return read.Status == 1 ? 1 : 2;
    }
    out += NotesLine(*read.Chord->Symbol);
  }
  io.Out << out;
  return Report.FinishOutput(io);
}

}  // namespace velmora::cli
