// What the velmora-cli subcommands share: error messages, the end of the output, options and
// the batch of one chord a line.
#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Commands.h"
#include "files/WriteFile.h"
#include "globals/Quoted.h"

namespace velmora::cli {

// The exit statuses, one rule for every command.
inline constexpr int ExitDone = 0;
// The configuration is missing or rejected (for check-config: the file it checks is rejected), or
// for play the sound itself is unavailable: no sound server or device.
inline constexpr int ExitRejected = 1;
// Anything else that fails: wrong usage, a bad word or line, an input that cannot be read, an
// output file or standard output that cannot be written, a picture that cannot be drawn.
inline constexpr int ExitFailed = 2;

// What can make a command fail, for the end of its --help: the one rule of exit statuses, in
// the words that apply to it.
struct ExitCauses {
  bool Config = true;       // it reads a configuration (1 when that is missing or rejected)
  bool Checks = false;      // the configuration is the file it checks
  bool OutputFile = false;  // it writes files as well as standard output
  bool Pictures = false;    // it draws pictures
  bool Sound = false;       // it plays sound (1 without a sound server or device; 2 without a SoundFont)
};
std::string ExitStatusText(const ExitCauses& causes = {});

// Messages on standard error, one line each, after the command's prefix ("velmora-cli name: ").
// Whatever bytes a message quotes, it reaches the terminal as plain text (TerminalText).
struct Reporter {
  const char* Prefix;

  // Writes the message and returns ExitFailed.
  int Fail(Io io, const std::string& message) const;
  // Writes the message and returns ExitRejected.
  int Rejected(Io io, const std::string& message) const;
  // Flushes the output; ExitDone, or ExitFailed after saying that it could not be written.
  int FinishOutput(Io io) const;
};

// "cannot write 'PATH': reason".
std::string CannotWrite(const WriteError& error);

// UTF-8 text (command-line words, file names, our own messages) made safe for a terminal on one
// line: valid UTF-8 stays, control characters (C0, DEL and C1) become \r, \n, \t or \xHH, and
// so does every byte that is not part of valid UTF-8.
std::string TerminalText(std::string_view text);

// A tied input flushes the output before every read; a batch wants to flush only when the
// input runs dry. The tie comes back when the batch ends.
class Untied {
 public:
  explicit Untied(std::istream& in);
  ~Untied();
  Untied(const Untied&) = delete;
  Untied& operator=(const Untied&) = delete;

 private:
  std::istream& In_;
  std::ostream* Tie_;
};

// Windows-1252 text (a configuration's message or names) as UTF-8 on one line: control
// characters, and the five bytes Windows-1252 leaves undefined, are written as \r, \n, \t or
// \xHH.
std::string OneLineUtf8(std::string_view text);

// True when arg is the option "--name" or "--name=VALUE".
bool IsOption(const std::string& arg, const std::string& name);

// The value of the option at args[i] (IsOption holds), given as "--name VALUE" or "--name=VALUE";
// steps i over a separate value. Nothing when "--name" is the last argument.
std::optional<std::string> OptionValue(const std::vector<std::string>& args, std::size_t& i,
                                       const std::string& name);

// The arguments the chord commands share: --help, --root NOTE, "-" for a batch, the note words.
struct ChordArguments {
  bool Help = false;
  bool Batch = false;
  std::optional<int> Root;
  std::string Notes;  // the note words, rejoined for the chord parser

  // Takes args[i], stepping i over an option's value. Returns an error text, or nothing.
  // optionsHint ends the message for an unknown option: "(use --root NOTE, or -)".
  std::optional<std::string> Take(const std::vector<std::string>& args, std::size_t& i,
                                  const std::string& optionsHint);
  // The error for "-" given together with notes, or nothing.
  std::optional<std::string> Conflict() const;
};

// Answers one line of a batch on the output; returns an error text, or nothing when answered.
using LineAnswer = std::function<std::optional<std::string>(const std::string& line)>;

// No chord, tuning or script line needs more; a longer line is refused without being held.
inline constexpr std::size_t MaxLineLength = 4096;

// Answers io.In line by line. Stops at the first line answer rejects, or one longer than
// MaxLineLength, with its line number in the message and the lines before it answered; every
// failure, the input unreadable or the output unwritable too, returns ExitFailed. inputName
// names io.In in the read error.
int RunBatch(const Reporter& report, Io io, const LineAnswer& answer,
             const std::string& inputName = "standard input");

}  // namespace velmora::cli
