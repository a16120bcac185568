// What the velmora-cli subcommands share: error messages, the end of the output, options and
// the batch of one chord a line.
#include "cli/CommandSupport.h"

#include <cstdio>
#include <istream>
#include <ostream>

#include "cli/OutputBuffer.h"
#include "globals/Cp1252.h"
#include "globals/Utf8.h"
#include "symbols/NoteWords.h"

namespace velmora::cli {

std::string ExitStatusText(const ExitCauses& causes) {
  std::string text = "Exit status: 0 done; ";
  if (causes.Config) {
    text += causes.Checks ? "1 the file it checks is missing or rejected"
                          : "1 the configuration is missing or rejected";
    if (causes.Sound) text += ", or there is no sound server or device";
    text += "; 2 anything else that fails: ";
  } else {
    text += "2 anything that fails: ";
  }
  text += "wrong usage, a bad word or line, an input that cannot be read, ";
  text += causes.OutputFile ? "an output file or standard output" : "standard output";
  text += " that cannot be written";
  if (causes.Pictures) text += ", a picture that cannot be drawn";
  if (causes.Sound) text += ", no SoundFont";
  text += ". Every failure is one line on standard error.";
  // Filled to the width of the usage texts above it.
  constexpr std::size_t Width = 92;
  std::string wrapped;
  std::size_t lineStart = 0;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string_view word(text.data() + start, end - start);
    if (wrapped.size() > lineStart && wrapped.size() - lineStart + 1 + word.size() > Width) {
      wrapped += '\n';
      lineStart = wrapped.size();
    } else if (wrapped.size() > lineStart) {
      wrapped += ' ';
    }
    wrapped += word;
    start = end + 1;
  }
  return wrapped + '\n';
}

int Reporter::Fail(Io io, const std::string& message) const {
  io.Err << Prefix << TerminalText(message) << '\n';
  return ExitFailed;
}

int Reporter::Rejected(Io io, const std::string& message) const {
  io.Err << Prefix << TerminalText(message) << '\n';
  return ExitRejected;
}

int Reporter::FinishOutput(Io io) const {
  io.Out.flush();
  if (!io.Out) {
    const std::string problem = OutputProblem(io.Out);
    io.Err << Prefix << "cannot write the output" << (problem.empty() ? "" : ": " + problem) << '\n';
    return ExitFailed;
  }
  return ExitDone;
}

std::string CannotWrite(const WriteError& error) {
  return "cannot write " + Quoted(error.Path) + ": " + error.Reason;
}

namespace {

void AppendEscape(std::string& out, unsigned char byte) {
  if (byte == '\r') {
    out += "\\r";
  } else if (byte == '\n') {
    out += "\\n";
  } else if (byte == '\t') {
    out += "\\t";
  } else {
    char hex[5];
    std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned>(byte));
    out += hex;
  }
}

// The length of the valid UTF-8 sequence at text[i] that is no control character, or 0.
std::size_t PrintableUtf8At(std::string_view text, std::size_t i) {
  const auto c = Utf8At(text, i);
  // The C0 and C1 controls and DEL would act on the terminal.
  if (!c || c->CodePoint < 0x20 || (c->CodePoint >= 0x7F && c->CodePoint <= 0x9F)) return 0;
  return c->Length;
}

}  // namespace

std::string TerminalText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (const std::size_t n = PrintableUtf8At(text, i); n > 0) {
      out.append(text, i, n);
      i += n;
    } else {
      AppendEscape(out, static_cast<unsigned char>(text[i]));
      ++i;
    }
  }
  return out;
}

Untied::Untied(std::istream& in) : In_(in), Tie_(in.tie(nullptr)) {}

Untied::~Untied() { In_.tie(Tie_); }

std::string OneLineUtf8(std::string_view text) {
  std::string oneLine;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes Windows-1252 leaves undefined would come out as C1 controls.
    const bool undefined = byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
    if (byte < 0x20 || byte == 0x7F || undefined) {
      AppendEscape(oneLine, byte);
    } else {
      oneLine += Cp1252ToUtf8(std::string_view(&c, 1));
    }
  }
  return oneLine;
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
    const auto note = ReadNoteWord(*value);
    if (!note) return "--root: unknown note name " + Quoted(*value);
    Root = note->Note();
  } else if (arg.size() > 1 && arg[0] == '-') {
    return "unknown option " + Quoted(arg) + " " + optionsHint;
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

namespace {

// One line of at most MaxLineLength bytes into line; a longer one is passed over to its end
// without being held, and tooLong set. False at the end of the input.
bool ReadLine(std::istream& in, std::string& line, bool& tooLong) {
  tooLong = false;
  line.resize(MaxLineLength + 2);
  in.getline(line.data(), static_cast<std::streamsize>(line.size()));
  const auto got = static_cast<std::size_t>(in.gcount());
  if (in.fail() && !in.bad() && got == line.size() - 1) {
    // The buffer filled before the line ended. The batch stops here, so the rest is never read:
    // an endless line ends the run at once.
    in.clear();
    tooLong = true;
    line.clear();
    return true;
  }
  if (got == 0 && in.fail()) return false;
  // gcount counts the newline taken off the end.
  const bool ended = !in.eof();
  line.resize(got - (ended ? 1 : 0));
  if (line.size() > MaxLineLength) {
    tooLong = true;
    line.clear();
  }
  if (in.fail() && !in.bad()) in.clear(in.rdstate() & ~std::ios::failbit);
  return true;
}

}  // namespace

int RunBatch(const Reporter& report, Io io, const LineAnswer& answer, const std::string& inputName) {
  const Untied untied(io.In);
  std::string line;
  long lineNumber = 0;
  bool tooLong = false;
  for (;;) {
    // Answers wait in the buffer while more input is at hand, and go out before a read that
    // may have to wait, so a program feeding lines one by one sees each answer in time.
    if (io.In.rdbuf() == nullptr || io.In.rdbuf()->in_avail() <= 0) io.Out.flush();
    if (!ReadLine(io.In, line, tooLong)) break;
    ++lineNumber;
    // A byte-order mark some editors put first is no part of the first line.
    if (lineNumber == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
    std::optional<std::string> error;
    if (tooLong) {
      error = "longer than " + std::to_string(MaxLineLength) + " bytes";
    } else {
      error = answer(line);
    }
    if (error) {
      io.Out.flush();  // the lines before this one stay answered
      return report.Fail(io, "line " + std::to_string(lineNumber) + ": " + *error);
    }
  }
  if (io.In.bad()) {
    io.Out.flush();
    return report.Fail(io, "cannot read " + inputName + " after line " + std::to_string(lineNumber));
  }
  return report.FinishOutput(io);
}

}  // namespace velmora::cli
