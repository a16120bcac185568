// Any bytes as chords.cfg: the reader gives tables or one of its messages, the same from a file
// as from memory, and the tables it gives read back the same once written out again.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "globals/ReadConfig.h"

namespace {

using namespace velmora;

// Each input is parsed from memory and again from a file in a temporary folder made by the
// initializer, and the two results must agree before anything else is judged. A refusal then needs
// a known message and untouched tables. Accepted tables are checked slot by slot before they are
// written out as text, because the writer trusts their counts as array indexes. That text is
// parsed once more and compared with the tables it came from.
[[noreturn]] void Broken(const std::string& what) {
  std::fprintf(stderr, "ReadConfigFuzzer: %s\n", what.c_str());
  std::abort();
}

// One path serves the whole run; each input overwrites the file of the one before.
std::string FilePath;

// substr cuts the length to what is there, so a text shorter than the prefix simply compares
// unequal.
bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// The messages the reader can give for text: a missing section, or a bad entry named by the
// section's word and as much of the entry's name as was read.
bool KnownMessage(std::string_view m) {
  for (std::string_view missing :
       {"No chords in chords.cfg !", "No scales in chords.cfg !", "No tunings in chords.cfg !"}) {
    if (m == missing) return true;
  }
  if (m == "Chords.cfg is larger than 1 MB !") return true;
  for (std::string_view fault :
       {"Invalid amount of data ! ", "Invalid value ! ", "Name longer than 64 characters ! "}) {
    if (!StartsWith(m, fault)) continue;
    const std::string_view rest = m.substr(fault.size());
    // The word follows the fault directly and the rest is the name: "Invalid value ! Chord: maj"
    // leaves "maj". An empty name is accepted, while a fault followed by none of these words ends
    // in false.
    for (std::string_view word : {"Chord: ", "Scale: ", "Tuning: "}) {
      if (!StartsWith(rest, word)) continue;
      const std::string_view name = rest.substr(word.size());
      // A message quotes at most the name's first 64 bytes (and "..." after a long one).
      return name.find('\x1A') == std::string_view::npos && name.size() <= MaxNameLength + 3;
    }
  }
  return false;
}

// Here count is the index of the last filled slot. Chords and tunings start at slot 1, so their
// slot 0 must stay blank; scales start at 0, so a count of 0 still means one scale.
template <typename Record, std::size_t N, std::size_t V>
void CheckTable(const std::array<Record, N>& table, int first, int count, int least, const char* what) {
  if (count < least || count >= static_cast<int>(N))
    Broken(std::string(what) + " count " + std::to_string(count));
  for (int i = 0; i < static_cast<int>(N); ++i) {
    const Record& r = table[static_cast<std::size_t>(i)];
    const bool filled = i >= first && i <= count;
    // This fails both ways: for a filled slot without a name and for an unused slot that has one.
    if (filled != !r.Name.empty()) Broken(std::string(what) + " slot " + std::to_string(i) + " name");
    if (r.Name.size() > MaxNameLength) Broken(std::string(what) + " name longer than any list shows");
    // The search for a comma starts at the second character, so ",x" passes and "a,b" does not.
    if (r.Name.find('\x1A') != std::string::npos || r.Name.find(',', 1) != std::string::npos) {
      Broken(std::string(what) + " name holds an end mark or a comma");
    }
    // Values are used from index 1; index 0 is not looked at. Filled slots need 1..12 throughout,
    // unused ones zeros.
    for (std::size_t k = 1; k < V; ++k) {
      const int v = r.Values[k];
      if (filled ? v < 1 || v > 12 : v != 0)
        Broken(std::string(what) + " slot " + std::to_string(i) + " value");
    }
  }
}

// The tables as a file in their own form, one entry a line.
template <typename Record, std::size_t N>
void WriteSection(std::string& out, char marker, const std::array<Record, N>& table, int first, int count) {
  // Each line is the marker, the name and the values from index 1 on, as in "^maj,1,5,8,1,5,8".
  // The count must lie within the table, which CheckTable has made sure of.
  for (int i = first; i <= count; ++i) {
    const Record& r = table[static_cast<std::size_t>(i)];
    out += marker;
    out += r.Name;
    for (std::size_t k = 1; k < r.Values.size(); ++k) out += "," + std::to_string(r.Values[k]);
    out += "\r\n";
  }
}

bool SameTables(const ConfigTables& a, const ConfigTables& b) {
  auto same = [](const auto& x, const auto& y) { return x.Name == y.Name && x.Values == y.Values; };
  if (a.ChordCount != b.ChordCount || a.ScaleCount != b.ScaleCount || a.TuningCount != b.TuningCount)
    return false;
  // One index runs over both arrays, which relies on Chords and Tunings having the same number of
  // slots. Unused slots are compared too, so leftovers in them count as a difference.
  for (std::size_t i = 0; i < a.Chords.size(); ++i) {
    if (!same(a.Chords[i], b.Chords[i]) || !same(a.Tunings[i], b.Tunings[i])) return false;
  }
  for (std::size_t i = 0; i < a.Scales.size(); ++i) {
    if (!same(a.Scales[i], b.Scales[i])) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::string dir = (std::filesystem::temp_directory_path() / "velmora-fuzz-config-XXXXXX").string();
  // mkdtemp replaces the X's inside dir itself, so the file path can be built only afterwards.
  if (mkdtemp(dir.data()) == nullptr) Broken("no temporary folder");
  FilePath = dir + "/chords.cfg";
  // The exit handler captures nothing and therefore needs a static. Dir is constructed before the
  // handler is registered, so it is destroyed only after the handler has used it. An abort skips
  // the handler and leaves the folder behind.
  static const std::string Dir = dir;
  std::atexit([] { std::filesystem::remove_all(Dir); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ConfigResult result = ReadConfigText(text);

  // Opening with "wb" empties the previous input's file and keeps line ends as they are; an empty
  // input leaves an empty file.
  if (std::FILE* f = std::fopen(FilePath.c_str(), "wb")) {
    if (size != 0 && std::fwrite(data, 1, size, f) != size) Broken("cannot write the file");
    // The file must be closed before it is read back, or buffered bytes could be missing from it.
    std::fclose(f);
  } else {
    Broken("cannot create the file");
  }
  const ConfigResult fromFile = ReadConfig(FilePath);
  if (fromFile.Message != result.Message || !SameTables(fromFile.Tables, result.Tables)) {
    Broken("the file reads otherwise than the same bytes in memory");
  }

  if (!result.Ok()) {
    if (!KnownMessage(*result.Message)) Broken("unknown message: " + *result.Message);
    // A refusal must leave every slot and count as in fresh tables, even if good entries came
    // before the bad one.
    if (!SameTables(result.Tables, ConfigTables{})) Broken("a rejected file left tables");
    return 0;
  }
  const ConfigTables& t = result.Tables;
  CheckTable<chordrecord, MaxChords + 1, 7>(t.Chords, 1, t.ChordCount, 1, "chord");
  CheckTable<scalerecord, MaxScaleSlot + 1, 13>(t.Scales, 0, t.ScaleCount, 0, "scale");
  CheckTable<chordrecord, MaxTunings + 1, 7>(t.Tunings, 1, t.TuningCount, 1, "tuning");

  std::string again;
  WriteSection(again, '^', t.Chords, 1, t.ChordCount);
  WriteSection(again, '~', t.Scales, 0, t.ScaleCount);
  WriteSection(again, '%', t.Tunings, 1, t.TuningCount);
  const ConfigResult reread = ReadConfigText(again);
  if (!reread.Ok()) Broken("the tables written out are rejected: " + *reread.Message);
  if (!SameTables(reread.Tables, t)) Broken("the tables written out read back otherwise");
  return 0;
}
