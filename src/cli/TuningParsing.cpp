// Tunings from note names or from the configuration's tuning list.
#include "cli/TuningParsing.h"

#include "cli/CommandSupport.h"
#include "cli/ConfigNames.h"
#include "globals/Globals.h"
#include "symbols/NoteWords.h"

namespace velmora::cli {

// Turns a tuning's text into notes indexed by string number. Six words that all read as notes win;
// otherwise the text is looked up by name in the tables, and if that fails too an error is built
// instead.
std::optional<std::array<int, 7>> TuningFromNotes(const std::string& text) {
  const auto words = SplitWords(text);
  if (words.size() != StringCount) return std::nullopt;
  std::array<int, 7> tuning{};
  for (int i = 0; i < StringCount; ++i) {
    const auto note = ReadNoteWord(words[static_cast<std::size_t>(i)]);
    if (!note) return std::nullopt;
    // Words run from string 6 down: i = 0 fills index 6, i = 5 fills index 1, and index 0 stays 0.
    tuning[static_cast<std::size_t>(StringCount - i)] = note->Note();
  }
  return tuning;
}

TuningParse ParseTuning(const std::string& text, const ConfigTables& tables, const std::string& configName) {
  TuningParse result;
  result.Tuning = TuningFromNotes(text);
  if (result.Tuning) return result;
  // Index 0 stands for no match.
  if (const int t = FindByName(tables.Tunings, tables.TuningCount, text); t != 0) {
    // Values counts from 1 too: string 1 reads Values[6], string 6 reads Values[1].
    std::array<int, 7> tuning{};
    // A tuning lists string 6 first.
    for (int s = 1; s <= StringCount; ++s) tuning[s] = tables.Tunings[t].Values[7 - s];
    result.Tuning = tuning;
    return result;
  }
  result.Error = "unknown tuning " + Quoted(text) +
                 ": give six note names for strings 6 to 1 (E,A,D,G,B,E) or a tuning of " + configName +
                 " (" + NameList(tables.Tunings, tables.TuningCount) + ")";
  return result;
}

}  // namespace velmora::cli
