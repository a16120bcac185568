// velmora-cli fingers: the finger numbers of a fingering (T the thumb), or "none" when no hand
// can hold it.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/CommandSupport.h"
#include "cli/Commands.h"
#include "fingering/FingerNumbers.h"
#include "fingering/FretsText.h"

namespace velmora::cli {

namespace {

// Turns six frets into the fingers that hold them. The arguments are joined into one line, so a
// fingering from the command line and a line of a batch go through the same WriteFingers. It hands
// a problem back as text, which is reported by FingersCommand for a single fingering and passed to
// RunBatch for a batch.
constexpr Reporter Report{"velmora-cli fingers: "};
constexpr const char* Usage =
    "usage: velmora-cli fingers FRETS...\n"
    "       velmora-cli fingers -     one fingering a line from standard input\n"
    "FRETS are six tokens for strings 6 to 1, as positions prints them: 'x' muted, 0 open, 1 to\n"
    "24 the fret. Prints the six fingers the easiest hold of it takes, the same way: 'x' muted,\n"
    "0 open, 1 index, 2 middle, 3 ring, 4 little, T the thumb over the top of the neck; a barre\n"
    "is one finger on several strings of one fret. Prints 'none' when no hand can hold it.\n"
    "  velmora-cli fingers x 3 2 0 1 0     ->  x 3 2 0 1 0\n"
    "  velmora-cli fingers 1 3 3 2 1 1     ->  1 3 4 2 1 1\n"
    "  velmora-cli fingers 2 x 0 2 3 2     ->  T x 0 1 3 2\n";

// Returns nothing on success and the message on failure; the frets are read before anything is
// written, so a bad line adds nothing to the output.
std::optional<std::string> WriteFingers(std::ostream& out, const std::string& line) {
  const auto frets = ReadFrets(line);
  if (!frets) {
    return Quoted(line) + " is not six frets for strings 6 to 1 (each x, or 0 to 24)";
  }
  out << FingersText(FingerPosition(*frets)) << '\n';
  return std::nullopt;
}

}  // namespace

int FingersCommand(const std::vector<std::string>& args, Io io) {
  std::string frets;
  bool batch = false;
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      io.Out << Usage << ExitStatusText({.Config = false});
      return Report.FinishOutput(io);
    }
    if (arg == "-") {
      batch = true;
    } else if (arg.size() > 2 && arg[0] == '-' && arg != "-1") {
      return Report.Fail(io, "unknown option " + Quoted(arg) + " (use -)");
    } else {
      // Joined with single blanks, so six separate words and one quoted 'x 3 2 0 1 0' give the
      // same line.
      frets += (frets.empty() ? "" : " ") + arg;
    }
  }
  // Checked after the loop, because '-' may stand before or after the frets.
  if (batch && !frets.empty())
    return Report.Fail(io, "'-' reads the fingerings from standard input; give none with it");
  if (batch) return RunBatch(Report, io, [&](const std::string& line) { return WriteFingers(io.Out, line); });
  if (frets.empty()) return Report.Fail(io, "no frets given (six tokens, string 6 first)");
  // WriteFingers refuses a wrong number of frets too, so the words are not counted here.
  if (const auto error = WriteFingers(io.Out, frets)) return Report.Fail(io, *error);
  return Report.FinishOutput(io);
}

}  // namespace velmora::cli
