// velmora-cli name: the chord name and the inversion name of chords written as note names.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/ChordNamer.h"
#include "cli/CommandSupport.h"
#include "cli/Commands.h"
#include "globals/Cp1252.h"
#include "symbols/ChordWords.h"

namespace velmora::cli {

namespace {

// Prints a chord name and an inversion name for each chord, from the arguments or from standard
// input. Both ways run through ParseChord and WriteNames; they differ in who reports a bad chord,
// NameCommand itself or RunBatch with the message it is handed.
constexpr Reporter Report{"velmora-cli name: "};
constexpr const char* Usage =
    "usage: velmora-cli name [--root NOTE] NOTES...\n"
    "       velmora-cli name [--root NOTE] -     one chord a line from standard input\n"
    "Prints the chord name, a tab and the inversion name. The first note is the root unless\n"
    "--root NOTE or a leading 'NOTE:' gives another, which need not be among the notes.\n";

// The last argument of NameChordText picks the text, 1 the chord name and 2 the inversion name.
// Both come in Windows-1252 and are converted for the output.
void WriteNames(std::ostream& out, const WrittenChord& chord) {
  out << Cp1252ToUtf8(NameChordText(chord.Notes, chord.Root, 1)) << '\t'
      << Cp1252ToUtf8(NameChordText(chord.Notes, chord.Root, 2)) << '\n';
}

}  // namespace

int NameCommand(const std::vector<std::string>& args, Io io) {
  ChordArguments chord;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (const auto error = chord.Take(args, i, "(use --root NOTE, or - to read standard input)")) {
      return Report.Fail(io, *error);
    }
    if (chord.Help) {
      io.Out << Usage << ExitStatusText({.Config = false});
      return Report.FinishOutput(io);
    }
  }
  if (const auto error = chord.Conflict()) return Report.Fail(io, *error);

  if (chord.Batch) {
    return RunBatch(Report, io, [&](const std::string& line) -> std::optional<std::string> {
      // The root from --root is passed along with every line of the batch.
      const ChordWordsRead parse = ParseChord(line, chord.Root);
      if (!parse.Chord) return parse.Error.Message;
      WriteNames(io.Out, *parse.Chord);
      return std::nullopt;
    });
  }
  const ChordWordsRead parse = ParseChord(chord.Notes, chord.Root);
  // Nothing has been written yet, so a chord that cannot be read leaves the output empty.
  if (!parse.Chord) return Report.Fail(io, parse.Error.Message);
  WriteNames(io.Out, *parse.Chord);
  return Report.FinishOutput(io);
}

}  // namespace velmora::cli
