// velmora-cli positions: every fingering of a chord, window by window, as the A command visits them.
#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/CommandSupport.h"
#include "cli/Commands.h"
#include "cli/ConfigLocation.h"
#include "cli/NoteParsing.h"
#include "cli/TuningParsing.h"
#include "globals/Cp1252.h"
#include "globals/Globals.h"
#include "globals/ReadConfig.h"
#include "positions/PositionFinder.h"

namespace velmora::cli {

namespace {

constexpr Reporter Report{"velmora-cli positions: "};
constexpr const char* Usage =
    "usage: velmora-cli positions [--tuning T] [--filter] [--root NOTE] NOTES...\n"
    "       velmora-cli positions [--tuning T] [--filter] [--root NOTE] -   one chord a line from\n"
    "                                                                     standard input\n"
    "Prints every window of the chord that has positions, from the first one along the neck:\n"
    "a line 'window FRET STRING', then one line per position with the frets of strings 6 to 1\n"
    "('x' muted, 0 open); an empty line ends each chord. T is six note names for strings 6 to 1\n"
    "(E,A,D,G,B,E, the default) or the name of a tuning in ./chords.cfg. --filter leaves out the\n"
    "positions a hand cannot hold. The first note is the root unless --root NOTE or a leading\n"
    "'NOTE:' gives another.\n";

// Six note names need no configuration; a tuning name is looked up in the configuration
// (./chords.cfg, else the installed one).
TuningParse ParseTuningHere(const std::string& text, Io io) {
  if (auto tuning = TuningFromNotes(text)) return {tuning, {}};
  const ConfigResult config = ReadConfig(ConfigToRead(std::nullopt, io));
  if (!config.Ok()) {
    return {std::nullopt, "tuning '" + Shown(text) +
                              "' is not six note names, and chords.cfg, where tuning names come from, " +
                              "was rejected: " + OneLineUtf8(*config.Message)};
  }
  return ParseTuning(text, config.Tables, "chords.cfg");
}

struct Settings {
  std::array<int, 7> Tuning = StartTuning;
  bool Filter = false;
  std::optional<int> Root;
};

void WriteWindow(std::ostream& out, const PositionFinder& finder) {
  out << "window " << finder.WindowFret << ' ' << finder.RootString << '\n';
  for (int i = 1; i <= finder.PositionCount; ++i) {
    const Position& position = finder.Positions[i];
    for (int s = StringCount; s >= 1; --s) {
      if (s > finder.RootString) {
        out << 'x';
      } else {
        out << position[s];
      }
      out << (s == 1 ? '\n' : ' ');
    }
  }
}

// Returns an error text, or nothing when the chord's windows were written.
std::optional<std::string> WriteChord(std::ostream& out, const std::string& line, const Settings& settings) {
  const ChordParse parse = ParseStringChord(line, settings.Root);
  if (!parse.Chord) return parse.Error;
  Globals g;
  g.Tuning = settings.Tuning;
  g.ChordNotes = parse.Chord->Notes;
  g.RootNote = parse.Chord->Root;
  g.FilterOn = settings.Filter ? 1 : 0;
  g.ChordReady = 1;  // as the A command makes it, whatever the number of notes
  PositionFinder finder;
  finder.Search(1, g);
  // The first search has tried every window when it found nothing.
  if (finder.PositionCount > 0) {
    const int startFret = finder.WindowFret;
    const int startString = finder.RootString;
    do {
      WriteWindow(out, finder);
      finder.Search(2, g);
    } while (finder.WindowFret != startFret || finder.RootString != startString);
  }
  out << '\n';
  return std::nullopt;
}

}  // namespace

int PositionsCommand(const std::vector<std::string>& args, Io io) {
  Settings settings;
  std::optional<std::string> tuningText;
  ChordArguments chord;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--filter") {
      settings.Filter = true;
    } else if (IsOption(arg, "--tuning")) {
      tuningText = OptionValue(args, i, "--tuning");
      if (!tuningText) return Report.Fail(io, "--tuning needs six note names (E,A,D,G,B,E) or a tuning name");
    } else if (const auto error = chord.Take(args, i, "(use --tuning T, --filter, --root NOTE, or -)")) {
      return Report.Fail(io, *error);
    }
    if (chord.Help) {
      io.Out << Usage << ExitStatusText;
      return Report.FinishOutput(io);
    }
  }
  settings.Root = chord.Root;
  if (tuningText) {
    const TuningParse tuning = ParseTuningHere(*tuningText, io);
    if (!tuning.Tuning) return Report.Fail(io, tuning.Error);
    settings.Tuning = *tuning.Tuning;
  }
  if (const auto error = chord.Conflict()) return Report.Fail(io, *error);

  if (chord.Batch) {
    return RunBatch(Report, io, [&](const std::string& line) { return WriteChord(io.Out, line, settings); });
  }
  if (const auto error = WriteChord(io.Out, chord.Notes, settings)) return Report.Fail(io, *error);
  return Report.FinishOutput(io);
}

}  // namespace velmora::cli
