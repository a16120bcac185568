// What velmora-cli diagrams and chart share: the main window's logic with no screen, started on a
// configuration in a tuning, and the diagram text it ends with, printed or saved.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "cli/CommandSupport.h"
#include "cli/Commands.h"
#include "diagrams/DiagramText.h"
#include "mainwindow/Logic.h"
#include "raster/TextRenderer.h"
#include "screen/RecordingShell.h"

namespace velmora::cli {

// The options both commands take.
struct WindowOptions {
  std::optional<std::string> GivenConfig;  // --config
  std::string Config;                      // the file read, once Start has chosen it
  std::optional<std::string> Tuning;       // as typed
  std::optional<std::string> Output;

  // Takes args[i] when it is --config, --tuning or --output, stepping i over the value; returns
  // whether it did. error is set when the value is missing.
  bool Take(const std::vector<std::string>& args, std::size_t& i, std::optional<std::string>& error);
};

class HeadlessWindow {
 public:
  // Start-up on the configuration and the first paint, switched to the mode (1 chord, 2 scale),
  // then the tuning. Returns 0, or the exit status once the reason is reported: 1 for a rejected
  // configuration (with the message Velmora would show), 2 for an unknown tuning.
  int Start(const Reporter& report, Io io, WindowOptions& options, int mode);

  Logic& Window() { return Logic_; }

 private:
  RecordingShell Shell_;
  BoxTextRenderer Sans_;  // nobody sees the picture
  Logic Logic_{Shell_, Sans_};
};

// The user scale as the window makes it: the keys of its notes lit, then the scale taken from them.
void UserScaleFromNotes(Logic& window, const std::vector<int>& notes);

// The text to the output file exactly as Save writes it (atomically), or else to standard output
// as UTF-8 lines. Returns the exit status.
int WriteDiagramText(const Reporter& report, Io io, const DiagramText& text,
                     const std::optional<std::string>& output);

}  // namespace velmora::cli
