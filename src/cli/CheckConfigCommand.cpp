// velmora-cli check-config: reads a configuration as Velmora does and says what it would offer.
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CommandSupport.h"
#include "cli/Commands.h"
#include "cli/ConfigLocation.h"
#include "globals/ReadConfig.h"

namespace velmora::cli {

namespace {

constexpr Reporter Report{"velmora-cli check-config: "};
constexpr const char* Usage =
    "usage: velmora-cli check-config [FILE]\n"
    "Reads FILE (default: chords.cfg in the working directory) exactly as Velmora does at\n"
    "start-up. Prints 'ok CHORDS SCALES TUNINGS' and the names under 'chords:', 'scales:'\n"
    "and 'tunings:' (the user-scale slot is not listed), or the message Velmora would show.\n"
    "Control characters in names are written as \\r, \\n, \\t or \\xHH, so each name and the\n"
    "message keep to one line.\n";

// The message goes out before the usage text, and the status is Fail's 2, so wrong usage stays
// distinct from the 1 of a rejected file.
int UsageError(Io io, const std::string& message) {
  const int status = Report.Fail(io, message);
  io.Err << Usage;
  return status;
}

template <typename Table>
void WriteNames(std::ostream& out, const char* heading, const Table& table, int first, int last) {
  // Both ends are inclusive, so an empty table (last 0, first 1) still prints its heading, with no
  // names under it.
  out << heading << '\n';
  for (int i = first; i <= last; ++i) out << OneLineUtf8(table[static_cast<std::size_t>(i)].Name) << '\n';
}

}  // namespace

int CheckConfigCommand(const std::vector<std::string>& args, Io io) {
  std::vector<std::string> files;
  bool options = true;
  for (const std::string& arg : args) {
    if (options && arg == "--") {
      // Only the first "--" is swallowed; a second one falls through to the files, as does any
      // later word that starts with '-'.
      options = false;
    } else if (options && (arg == "--help" || arg == "-h")) {
      io.Out << Usage << ExitStatusText({.Checks = true});
      return Report.FinishOutput(io);
    } else if (options && arg.size() > 1 && arg[0] == '-') {
      return UsageError(io, "unknown option " + Quoted(arg));
    } else {
      files.push_back(arg);
    }
  }
  if (files.size() > 1) return UsageError(io, "give at most one FILE");

  // With no FILE the optional stays empty, which makes ConfigToRead search its usual places
  // instead of taking a path as given.
  const ConfigResult result =
      ReadConfig(ConfigToRead(files.empty() ? std::nullopt : std::optional<std::string>(files.front()), io));
  int status = ExitRejected;
  if (result.Ok()) {
    const ConfigTables& t = result.Tables;
    io.Out << "ok " << t.ChordCount << ' ' << t.ScaleCount << ' ' << t.TuningCount << '\n';
    // Entries are counted from slot 1, so slot 0 is passed over in all three tables.
    WriteNames(io.Out, "chords:", t.Chords, 1, t.ChordCount);
    WriteNames(io.Out, "scales:", t.Scales, 1, t.ScaleCount);
    WriteNames(io.Out, "tunings:", t.Tunings, 1, t.TuningCount);
    status = ExitDone;
  } else {
    // The refusal is this command's answer, so it goes to standard output, unlike the usage
    // errors.
    io.Out << OneLineUtf8(*result.Message) << '\n';
  }
  // A failed write outranks the verdict: a rejected file whose message cannot be written gives 2,
  // not 1.
  const int written = Report.FinishOutput(io);
  return written != ExitDone ? written : status;
}

}  // namespace velmora::cli
