// The headless window of the diagram commands, and where their text goes.
#include "cli/DiagramWindow.h"

#include <ostream>

#include "cli/ConfigLocation.h"
#include "cli/TuningParsing.h"
#include "files/WriteFile.h"
#include "globals/Cp1252.h"
#include "screen/Marks.h"

namespace velmora::cli {

// Drives the window logic without a screen: options are collected by Take, Start loads the
// configuration, paints, switches mode and sets the tuning, and the finished text goes to a file
// or to the output. Start reads what Take stored, so the options must be taken first. When a value
// is missing, Take still returns true and sets error, so a caller tests error as well as the
// result.
bool WindowOptions::Take(const std::vector<std::string>& args, std::size_t& i,
                         std::optional<std::string>& error) {
  const std::string& arg = args[i];
  if (IsOption(arg, "--config")) {
    const auto value = OptionValue(args, i, "--config");
    if (value) {
      GivenConfig = *value;
    } else {
      error = "--config needs a file name";
    }
  } else if (IsOption(arg, "--tuning")) {
    Tuning = OptionValue(args, i, "--tuning");
    if (!Tuning) error = "--tuning needs six note names (E,A,D,G,B,E) or a tuning name";
  } else if (IsOption(arg, "--output")) {
    Output = OptionValue(args, i, "--output");
    if (!Output) error = "--output needs a file name";
  } else {
    return false;
  }
  return true;
}

int HeadlessWindow::Start(const Reporter& report, Io io, WindowOptions& options, int mode) {
  options.Config = ConfigToRead(options.GivenConfig, io);
  if (!Logic_.FormShow(options.Config)) {
    return report.Rejected(io, ConfigRefusal(options.Config, Shell_.Messages.back()));
  }
  Logic_.FormPaint();
  if (mode == 2) Logic_.SwitchMode();
  if (options.Tuning) {
    // Parsed after FormShow, because the parse is given the started window's state as well as the
    // configuration; without --tuning the state keeps the tuning it has.
    const TuningParse tuning = ParseTuning(*options.Tuning, Logic_.State(), options.Config);
    if (!tuning.Tuning) return report.Fail(io, tuning.Error);
    Logic_.State().Tuning = *tuning.Tuning;
  }
  return 0;
}

void UserScaleFromNotes(Logic& window, const std::vector<int>& notes) {
  Globals& g = window.State();
  // Keys lit before would otherwise count as notes of the new scale.
  UnlightAllKeys(g, window.Drawing());
  for (int note : notes) {
    // Keys 1..12 are the lowest octave, key k sounding note k.
    window.Drawing().LightKey(note);
    g.KeyLit[static_cast<std::size_t>(note)] = 1;
  }
  window.ScaleFromKeys();
}

int WriteDiagramText(const Reporter& report, Io io, const DiagramText& text,
                     const std::optional<std::string>& output) {
  if (output) {
    if (const auto error = WriteFile(*output, text.SavedForm())) {
      return report.Fail(io, CannotWrite(*error));
    }
    return 0;
  }
  // The lines are held in Windows-1252, so each is converted for printing; the file branch writes
  // SavedForm unconverted.
  for (const std::string& line : text.Lines()) io.Out << Cp1252ToUtf8(line) << '\n';
  return report.FinishOutput(io);
}

}  // namespace velmora::cli
