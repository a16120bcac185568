// velmora-cli chart: the scale chart the D key writes in scale mode, for a listed or a user scale.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/CommandSupport.h"
#include "cli/Commands.h"
#include "cli/ConfigNames.h"
#include "cli/DiagramWindow.h"
#include "symbols/NoteWords.h"

namespace velmora::cli {

namespace {

// All arguments are read and contradictions refused before a window is started, so a usage mistake
// never gets as far as the configuration. The headless window then receives the root, next the
// user or listed scale, and finally the chart, whose text is written out. Each failure returns its
// exit status at once.
constexpr Reporter Report{"velmora-cli chart: "};
constexpr const char* Usage =
    "usage: velmora-cli chart --root NOTE (--scale NAME | --user NOTES...) [OPTIONS]\n"
    "Prints what the D key writes in scale mode into a freshly cleared diagram window: the\n"
    "tuning, two empty lines, then the chart of the scale: its title, the fret numbers 0 to 24,\n"
    "strings 1 to 6 with the scale's notes named, and two empty lines.\n"
    "  --root NOTE     the root of the scale\n"
    "  --scale NAME    a scale of the configuration, by its exact name or else in any case\n"
    "  --user NOTES    the user scale of these notes; the root always belongs to it\n"
    "  --config FILE   the configuration (default: chords.cfg in the working directory)\n"
    "  --tuning T      six note names for strings 6 to 1 (E,A,D,G,B,E, the default) or the name\n"
    "                  of a tuning of the configuration\n"
    "  --output FILE   write the text to FILE as Save does (Windows-1252, CR LF after every\n"
    "                  line) instead of printing it\n";

}  // namespace

int ChartCommand(const std::vector<std::string>& args, Io io) {
  WindowOptions options;
  ChordArguments words;  // --root NOTE and the notes of --user
  std::optional<std::string> scaleName;
  bool user = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::optional<std::string> error;
    if (args[i] == "--user") {
      // The option only sets a flag; the notes after it arrive as ordinary words and are collected
      // by words.Take.
      user = true;
    } else if (IsOption(args[i], "--scale")) {
      scaleName = OptionValue(args, i, "--scale");
      if (!scaleName) error = "--scale needs the name of a scale";
    } else if (!options.Take(args, i, error)) {
      // This comes last, so it sees only what neither the scale options nor the window options
      // have taken.
      error = words.Take(
          args, i,
          "(use --root NOTE, --scale NAME, --user NOTES, --config FILE, --tuning T or --output FILE)");
    }
    // Checking after every argument reports the first bad one, even if help is asked for later.
    // Help itself returns before the checks for completeness, so it needs no root.
    if (error) return Report.Fail(io, *error);
    if (words.Help) {
      io.Out << Usage << ExitStatusText({.OutputFile = true});
      return Report.FinishOutput(io);
    }
  }
  if (words.Batch) {
    return Report.Fail(io, "'-': chart reads nothing from standard input; give the notes after --user");
  }
  if (!words.Root) return Report.Fail(io, "give the root of the scale with --root NOTE");
  // The two sides are equal when both options are given or neither is, so one test refuses both
  // cases.
  if (user == scaleName.has_value()) return Report.Fail(io, "give either --scale NAME or --user NOTES");
  if (!user && !words.Notes.empty()) {
    // The notes are not empty here, so the subtraction cannot wrap; "C E " becomes "C E".
    const std::string given = words.Notes.substr(0, words.Notes.size() - 1);  // the words end in a blank
    return Report.Fail(io, "notes are given only with --user: " + Quoted(given));
  }
  // With --scale the words are empty by now, since the check above has returned otherwise.
  const NotesParse notes = ParseNotes(words.Notes);
  if (!notes.Error.empty()) return Report.Fail(io, notes.Error);

  HeadlessWindow headless;
  if (const int status = headless.Start(Report, io, options, 2); status != 0) return status;
  Logic& window = headless.Window();
  Globals& g = window.State();
  // The root goes in before the scale is built or shown over it.
  g.RootNote = *words.Root;
  if (user) {
    UserScaleFromNotes(window, notes.Notes);
  } else {
    // A result of 0 means no match, so slots count from 1 while list rows count from 0: slot 3
    // selects row 2.
    const int slot = FindByName(g.Scales, g.ScaleCount, *scaleName);
    if (slot == 0) {
      return Report.Fail(io, "unknown scale " + Quoted(*scaleName) + " (the scales of " + options.Config +
                                 ": " + NameList(g.Scales, g.ScaleCount) + ")");
    }
    // ShowScale takes no argument, so the row has to be selected before the call.
    window.Lists().Select(ListId::ListBox3, slot - 1);
    window.ShowScale();
  }
  // Clearing must come before the chart is added, or it would remove the chart as well.
  window.ClearDiagrams();
  window.AddScaleChart();
  return WriteDiagramText(Report, io, window.Diagrams(), options.Output);
}

}  // namespace velmora::cli
