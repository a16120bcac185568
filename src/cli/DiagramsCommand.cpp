// velmora-cli diagrams: the diagram text the A key writes for a chord, or for one chord a line.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/CommandSupport.h"
#include "cli/Commands.h"
#include "cli/DiagramWindow.h"
#include "cli/NoteParsing.h"

namespace velmora::cli {

namespace {

constexpr Reporter Report{"velmora-cli diagrams: "};
constexpr const char* Usage =
    "usage: velmora-cli diagrams [OPTIONS] [--root NOTE] NOTES...\n"
    "       velmora-cli diagrams [OPTIONS] [--root NOTE] -     one chord a line from standard input\n"
    "Prints what the A key writes into a freshly cleared diagram window once the chord is on the\n"
    "fretboard: the tuning, two empty lines, then a diagram of every position, window by window,\n"
    "side by side in blocks of six lines. A chord of fewer than three notes, or with no position,\n"
    "adds nothing. With '-' the chords go into the same window one after the other; a bad line\n"
    "ends the batch and nothing is written. The first note is the root unless --root NOTE or a\n"
    "leading 'NOTE:' gives another.\n"
    "  --config FILE   the configuration (default: chords.cfg in the working directory)\n"
    "  --tuning T      six note names for strings 6 to 1 (E,A,D,G,B,E, the default) or the name\n"
    "                  of a tuning of the configuration\n"
    "  --filter        leave out the positions a hand cannot hold\n"
    "  --output FILE   write the text to FILE as Save does (Windows-1252, CR LF after every\n"
    "                  line) instead of printing it\n"
    "Exit 0 done, 1 configuration missing or rejected, 2 wrong usage or an output file that\n"
    "cannot be written.\n";

// The chord on an empty fretboard as the Shift key puts it (its first position shown), then A.
void AddAllDiagramsOf(Logic& window, const ChordArgs& chord) {
  Globals& g = window.State();
  g.ChordNotes = chord.Notes;
  g.RootNote = chord.Root;
  g.ChordReady = 0;  // as a note source leaves it: Shift makes a chord of three notes ready
  window.ChordToFretboard();
  window.AddAllDiagrams();
}

}  // namespace

int DiagramsCommand(const std::vector<std::string>& args, Io io) {
  WindowOptions options;
  ChordArguments chord;
  bool filter = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::optional<std::string> error;
    if (args[i] == "--filter") {
      filter = true;
    } else if (!options.Take(args, i, error)) {
      error =
          chord.Take(args, i, "(use --config FILE, --tuning T, --filter, --root NOTE, --output FILE, or -)");
    }
    if (error) return Report.Fail(io, *error);
    if (chord.Help) {
      io.Out << Usage;
      return Report.FinishOutput(io);
    }
  }
  if (const auto error = chord.Conflict()) return Report.Fail(io, *error);
  // A single chord is read before the configuration, so a typing mistake is named first.
  std::optional<ChordArgs> single;
  if (!chord.Batch) {
    const ChordParse parse = ParseStringChord(chord.Notes, chord.Root);
    if (!parse.Chord) return Report.Fail(io, parse.Error);
    single = parse.Chord;
  }

  HeadlessWindow headless;
  if (const int status = headless.Start(Report, io, options, 1); status != 0) return status;
  Logic& window = headless.Window();
  window.State().FilterOn = filter ? 1 : 0;
  window.ClearDiagrams();
  if (single) {
    AddAllDiagramsOf(window, *single);
  } else {
    const int status = RunBatch(Report, io, [&](const std::string& line) -> std::optional<std::string> {
      const ChordParse parse = ParseStringChord(line, chord.Root);
      if (!parse.Chord) return parse.Error;
      AddAllDiagramsOf(window, *parse.Chord);
      return std::nullopt;
    });
    if (status != 0) return status;
  }
  return WriteDiagramText(Report, io, window.Diagrams(), options.Output);
}

}  // namespace velmora::cli
