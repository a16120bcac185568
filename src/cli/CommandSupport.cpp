// What the velmora-cli subcommands share: error messages, the end of the output, options and
// the batch of one chord a line.
#include "cli/CommandSupport.h"

#include <cstdio>
#include <istream>
#include <ostream>

#include "cli/NoteParsing.h"
#include "globals/Cp1252.h"

namespace velmora::cli {

int Reporter::Fail(Io io, const std::string& message) const {
  io.Err << Prefix << message << '\n';
  return 2;
}

int Reporter::FinishOutput(Io io) const {
  io.Out.flush();
  if (!io.Out) {
    io.Err << Prefix << "cannot write the output\n";
    return 1;
  }
  return 0;
}

Untied::Untied(std::istream& in) : In_(in), Tie_(in.tie(nullptr)) {}

Untied::~Untied() { In_.tie(Tie_); }

std::string OneLineUtf8(std::string_view text) {
  std::string oneLine;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\r') {
      oneLine += "\\r";
    } else if (c == '\n') {
      oneLine += "\\n";
    } else if (c == '\t') {
      oneLine += "\\t";
    } else if (byte < 0x20 || byte == 0x7F) {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned>(byte));
      oneLine += hex;
    } else {
      oneLine += c;
    }
  }
  return Cp1252ToUtf8(oneLine);
}

bool IsOption(const std::string& arg, const std::string& name) {
  return arg == name || arg.starts_with(name + "=");
}

std::optional<std::string> OptionValue(const std::vector<std::string>& args, std::size_t& i,
                                       const std::string& name) {
  const std::string& arg = args[i];
  if (arg == name) {
    if (i + 1 == args.size()) return std::nullopt;
    return args[++i];
  }
  return arg.substr(name.size() + 1);
}

std::optional<std::string> ChordArguments::Take(const std::vector<std::string>& args, std::size_t& i,
                                                const std::string& optionsHint) {
  const std::string& arg = args[i];
  if (arg == "--help" || arg == "-h") {
    Help = true;
  } else if (arg == "-") {
    Batch = true;
  } else if (IsOption(arg, "--root")) {
    const auto value = OptionValue(args, i, "--root");
    if (!value) return "--root needs a note name";
    Root = ParseNoteName(*value);
    if (!Root) return "--root: unknown note name '" + *value + "'";
  } else if (arg.size() > 1 && arg[0] == '-') {
    return "unknown option '" + arg + "' " + optionsHint;
  } else {
    Notes += arg;
    Notes += ' ';
  }
  return std::nullopt;
}

std::optional<std::string> ChordArguments::Conflict() const {
  if (Batch && !Notes.empty()) return "'-' reads the chords from standard input; give no notes with it";
  return std::nullopt;
}

int RunBatch(const Reporter& report, Io io, const LineAnswer& answer, const std::string& inputName) {
  const Untied untied(io.In);
  std::string line;
  long lineNumber = 0;
  for (;;) {
    // Answers wait in the buffer while more input is at hand, and go out before a read that
    // may have to wait, so a program feeding lines one by one sees each answer in time.
    if (io.In.rdbuf() == nullptr || io.In.rdbuf()->in_avail() <= 0) io.Out.flush();
    if (!std::getline(io.In, line)) break;
    ++lineNumber;
    if (const auto error = answer(line)) {
      io.Out.flush();  // the lines before this one stay answered
      return report.Fail(io, "line " + std::to_string(lineNumber) + ": " + *error);
    }
  }
  if (io.In.bad()) {
    io.Out.flush();
    io.Err << report.Prefix << "cannot read " << inputName << " after line " << lineNumber << '\n';
    return 1;
  }
  return report.FinishOutput(io);
}

}  // namespace velmora::cli
