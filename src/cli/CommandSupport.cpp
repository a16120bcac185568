// What the velmora-cli subcommands share: error messages, the end of the output, options and
// the batch of one chord a line.
#include "cli/CommandSupport.h"

#include <cstdio>
#include <istream>
#include <ostream>

#include "globals/Cp1252.h"
#include "symbols/NoteWords.h"

namespace velmora::cli {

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
    io.Err << Prefix << "cannot write the output\n";
    return ExitFailed;
  }
  return ExitDone;
}

std::string Shown(std::string_view word) {
  constexpr std::size_t Most = 64;
  if (word.size() <= Most) return std::string(word);
  // Cut before a UTF-8 continuation byte, so a character is never split.
  std::size_t cut = Most;
  while (cut > 0 && (static_cast<unsigned char>(word[cut]) & 0xC0) == 0x80) --cut;
  return std::string(word.substr(0, cut)) + "...";
}

std::string CannotWrite(const WriteError& error) {
  return "cannot write '" + Shown(error.Path) + "': " + error.Reason;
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
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  if (lead >= 0x20 && lead < 0x7F) return 1;
  std::size_t length = 0;
  char32_t cp = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, cp = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, cp = lead & 0x07;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    cp = cp << 6 | (byte(i + k) & 0x3F);
  }
  // Overlong forms, surrogates, beyond Unicode, and the C1 controls a terminal obeys.
  const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
  if (cp < least || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF || cp <= 0x9F) return 0;
  return length;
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
    if (!note) return "--root: unknown note name '" + Shown(*value) + "'";
    Root = note->Note();
  } else if (arg.size() > 1 && arg[0] == '-') {
    return "unknown option '" + Shown(arg) + "' " + optionsHint;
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
