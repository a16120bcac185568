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

namespace velmora::cli {

// Messages on standard error, each after the command's prefix ("velmora-cli name: ").
struct Reporter {
  const char* Prefix;

  // Writes the message and returns the status for wrong usage (2).
  int Fail(Io io, const std::string& message) const;
  // Flushes the output; 0, or 1 after saying that it could not be written.
  int FinishOutput(Io io) const;
};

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
// characters are written as \r, \n, \t or \xHH.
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

// Answers io.In line by line. Stops at the first line answer rejects, with its line number in
// the message (status 2) and the lines before it answered; status 1 when the input cannot be
// read or the output cannot be written. inputName names io.In in the read error.
int RunBatch(const Reporter& report, Io io, const LineAnswer& answer,
             const std::string& inputName = "standard input");

}  // namespace velmora::cli
