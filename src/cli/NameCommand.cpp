// velmora-cli name: the chord name and the inversion name of chords written as note names.
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/ChordNamer.h"
#include "cli/Commands.h"
#include "cli/NoteParsing.h"
#include "globals/Cp1252.h"

namespace velmora::cli {

namespace {

constexpr const char* Prefix = "velmora-cli name: ";
constexpr const char* Usage =
    "usage: velmora-cli name [--root NOTE] NOTES...\n"
    "       velmora-cli name [--root NOTE] -     one chord a line from standard input\n"
    "Prints the chord name, a tab and the inversion name. The first note is the root unless\n"
    "--root NOTE or a leading 'NOTE:' gives another, which need not be among the notes.\n";

int Fail(Io io, const std::string& message) {
  io.Err << Prefix << message << '\n';
  return 2;
}

void WriteNames(std::ostream& out, const ChordArgs& chord) {
  out << Cp1252ToUtf8(NameChordText(chord.Notes, chord.Root, 1)) << '\t'
      << Cp1252ToUtf8(NameChordText(chord.Notes, chord.Root, 2)) << '\n';
}

// A tied input flushes the output before every read; the batch wants to flush only when the
// input runs dry. The tie comes back when the batch ends.
class Untied {
 public:
  explicit Untied(std::istream& in) : In_(in), Tie_(in.tie(nullptr)) {}
  ~Untied() { In_.tie(Tie_); }
  Untied(const Untied&) = delete;
  Untied& operator=(const Untied&) = delete;

 private:
  std::istream& In_;
  std::ostream* Tie_;
};

int FinishOutput(Io io) {
  io.Out.flush();
  if (!io.Out) {
    io.Err << Prefix << "cannot write the output\n";
    return 1;
  }
  return 0;
}

int NameBatch(std::optional<int> root, Io io) {
  const Untied untied(io.In);
  std::string line;
  long lineNumber = 0;
  for (;;) {
    // Answers wait in the buffer while more input is at hand, and go out before a read that
    // may have to wait, so a program feeding lines one by one sees each answer in time.
    if (io.In.rdbuf() == nullptr || io.In.rdbuf()->in_avail() <= 0) io.Out.flush();
    if (!std::getline(io.In, line)) break;
    ++lineNumber;
    const ChordParse parse = ParseChord(line, root);
    if (!parse.Chord) {
      io.Out.flush();  // the lines before this one stay answered
      return Fail(io, "line " + std::to_string(lineNumber) + ": " + parse.Error);
    }
    WriteNames(io.Out, *parse.Chord);
  }
  if (io.In.bad()) {
    io.Out.flush();
    io.Err << Prefix << "cannot read standard input after line " << lineNumber << '\n';
    return 1;
  }
  return FinishOutput(io);
}

}  // namespace

int NameCommand(const std::vector<std::string>& args, Io io) {
  std::optional<int> root;
  bool batch = false;
  std::string notes;  // the note words, rejoined for the chord parser
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      io.Out << Usage;
      return FinishOutput(io);
    }
    if (arg == "-") {
      batch = true;
    } else if (arg == "--root" || arg.starts_with("--root=")) {
      std::string value;
      if (arg == "--root") {
        if (i + 1 == args.size()) return Fail(io, "--root needs a note name");
        value = args[++i];
      } else {
        value = arg.substr(7);
      }
      root = ParseNoteName(value);
      if (!root) return Fail(io, "--root: unknown note name '" + value + "'");
    } else if (arg.size() > 1 && arg[0] == '-') {
      return Fail(io, "unknown option '" + arg + "' (use --root NOTE, or - to read standard input)");
    } else {
      notes += arg;
      notes += ' ';
    }
  }

  if (batch) {
    if (!notes.empty()) return Fail(io, "'-' reads the chords from standard input; give no notes with it");
    return NameBatch(root, io);
  }
  const ChordParse parse = ParseChord(notes, root);
  if (!parse.Chord) return Fail(io, parse.Error);
  WriteNames(io.Out, *parse.Chord);
  return FinishOutput(io);
}

}  // namespace velmora::cli
