// velmora-cli notes: how chord symbols are read, one line a symbol, so a script can check them.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/ChordWords.h"
#include "cli/CommandSupport.h"
#include "cli/Commands.h"
#include "globals/NoteNames.h"

namespace velmora::cli {

namespace {

constexpr Reporter Report{"velmora-cli notes: "};
constexpr const char* Usage =
    "usage: velmora-cli notes [--config FILE] SYMBOL...\n"
    "       velmora-cli notes [--config FILE] -     one symbol a line from standard input\n"
    "Prints one line a symbol: the symbol as given, a tab, its notes in the order of their\n"
    "intervals from the root, in sharps ('Bbmaj7<TAB>A# D F A'); a slash chord adds a tab,\n"
    "'bass' and its note ('C/G<TAB>C E G<TAB>bass G'). A symbol is a root (C ... B, then # or\n"
    "b), a chord type of the configuration by its name (none for the first, so C is Cmaj),\n"
    "or one of the usual spellings of a name the configuration has:\n"
    "  M maj; min, - m; + aug; o, \u00B0 dim; \u00F8 m7b5; M7, \u0394, \u03947 maj7; -7 m7; 69, 6/9 6add9;\n"
    "  sus sus4; mM7, m(maj7) mmaj7; \u00BA dim7\n"
    "then optionally /BASS. The longest name that fits is taken, so Cmaj7 is never Cmaj.\n"
    "Blank lines of '-' are passed over.\n"
    "  --config FILE   the configuration (default ./chords.cfg, else the installed one)\n";

std::string NotesLine(const ChordSymbol& symbol) {
  std::string line = symbol.Name + '\t';
  for (std::size_t i = 0; i < symbol.Notes.size(); ++i) {
    if (i > 0) line += ' ';
    line += NoteNames[static_cast<std::size_t>(symbol.Notes[i])];
  }
  if (symbol.Bass) line += "\tbass " + std::string(NoteNames[static_cast<std::size_t>(*symbol.Bass)]);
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
      io.Out << Usage << ExitStatusText();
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
  if (batch && !symbols.empty())
    return Report.Fail(io, "'-' reads the symbols from standard input; give none with it");
  if (!batch && symbols.empty()) return Report.Fail(io, "no chord symbol given");

  ChordReader reader(givenConfig, io);
  if (batch) {
    int status = 0;
    const int batchStatus = RunBatch(Report, io, [&](const std::string& line) -> std::optional<std::string> {
      const std::vector<std::string> words = SplitWords(line);
      if (words.empty()) return std::nullopt;
      if (words.size() > 1) return "one chord symbol a line, not " + Quoted(line);
      const ChordRead read = reader.ReadSymbol(words.front());
      status = read.Status;
      if (!read.Symbol) return read.Error;
      io.Out << NotesLine(*read.Symbol);
      return std::nullopt;
    });
    return batchStatus == 2 && status == 1 ? 1 : batchStatus;
  }
  // Every symbol is read before one is printed: a bad one leaves the output empty.
  std::string out;
  for (const std::string& word : symbols) {
    const ChordRead read = reader.ReadSymbol(word);
    if (!read.Symbol) {
      Report.Fail(io, read.Error);
      return read.Status == 1 ? 1 : 2;
    }
    out += NotesLine(*read.Symbol);
  }
  io.Out << out;
  return Report.FinishOutput(io);
}

}  // namespace velmora::cli
