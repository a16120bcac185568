// Reading chord symbols: the root, the longest chord type name that fits, the slash bass, and the
// nearest names when nothing fits.
#include "symbols/ChordSymbol.h"

#include <algorithm>
#include <array>

#include "globals/Cp1252.h"
#include "globals/Globals.h"
#include "globals/Quoted.h"

namespace velmora {

// The spellings players and songbooks use for the shipped names. The degree sign and the
// small o are the diminished triad; the masculine ordinal sign is the program's own name for
// the diminished seventh.
const std::vector<ChordTypeAlias> ChordTypeAliases = {
    {"M", "maj"},         {"min", "m"},       {"-", "m"},       {"+", "aug"},       {"\u00B0", "dim"},
    {"o", "dim"},         {"\u00F8", "m7b5"}, {"M7", "maj7"},   {"\u0394", "maj7"}, {"\u03947", "maj7"},
    {"-7", "m7"},         {"69", "6add9"},    {"6/9", "6add9"}, {"sus", "sus4"},    {"mM7", "mmaj7"},
    {"m(maj7)", "mmaj7"}, {"\u00BA", "dim7"},
};

noteset ChordSymbol::Sounding() const {
  noteset notes;
  for (int note : Notes) notes.Add(note);
  if (Bass) notes.Add(*Bass);
  return notes;
}

std::optional<NoteAt> ReadNoteAt(std::string_view text, bool withAccidental) {
  static constexpr int Naturals[7] = {10, 12, 1, 3, 5, 6, 8};  // A B C D E F G
  if (text.empty() || text[0] < 'A' || text[0] > 'G') return std::nullopt;
  NoteAt at{Naturals[text[0] - 'A'], 1};
  if (withAccidental && text.size() > 1 && (text[1] == '#' || text[1] == 'b')) {
    at.Note = WrapNote(at.Note + (text[1] == '#' ? 1 : -1));
    at.Length = 2;
  }
  return at;
}

namespace {

struct TypeName {
  std::string Spelling;  // UTF-8
  int Slot = 0;
};

// Every way the tables' chord types can be written, longest first; among names of one length the
// configuration's own come first, in table order.
std::vector<TypeName> TypeNames(const ConfigTables& tables) {
  std::vector<TypeName> names;
  if (tables.ChordCount >= 1) names.push_back({"", 1});
  for (int i = 1; i <= tables.ChordCount; ++i) names.push_back({Cp1252ToUtf8(tables.Chords[i].Name), i});
  for (const ChordTypeAlias& alias : ChordTypeAliases) {
    int target = 0, clash = 0;
    for (int i = 1; i <= tables.ChordCount; ++i) {
      if (tables.Chords[i].Name == alias.Name) target = target == 0 ? i : target;
      if (Cp1252ToUtf8(tables.Chords[i].Name) == alias.Spelling) clash = i;
    }
    if (target != 0 && clash == 0) names.push_back({std::string(alias.Spelling), target});
  }
  std::stable_sort(names.begin(), names.end(), [](const TypeName& a, const TypeName& b) {
    return a.Spelling.size() > b.Spelling.size();
  });
  return names;
}

std::size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// The configuration's names closest to the typed chord type: those of the smallest distance, at
// most three, when that distance is a typing slip (two edits, and less than the word itself).
// A usual spelling at the start counts as the name it stands for, so "min7" is nearest to "m7".
std::vector<std::string> NearestNames(std::string_view typed, const ConfigTables& tables) {
  constexpr std::size_t MaxSlip = 2;
  constexpr std::size_t MaxShown = 3;
  std::vector<std::string> readings{std::string(typed)};
  for (const ChordTypeAlias& alias : ChordTypeAliases) {
    if (typed.starts_with(alias.Spelling)) {
      readings.push_back(Cp1252ToUtf8(alias.Name) + std::string(typed.substr(alias.Spelling.size())));
    }
  }
  std::size_t best = MaxSlip + 1;
  std::vector<std::string> nearest;
  for (int i = 1; i <= tables.ChordCount; ++i) {
    const std::string name = Cp1252ToUtf8(tables.Chords[i].Name);
    std::size_t d = EditDistance(typed, name);
    for (const std::string& reading : readings) d = std::min(d, EditDistance(reading, name));
    if (d >= std::max<std::size_t>(typed.size(), 1) || d > best) continue;
    if (d < best) {
      best = d;
      nearest.clear();
    }
    if (nearest.size() < MaxShown) nearest.push_back(name);
  }
  return nearest;
}

}  // namespace

SymbolRead ReadChordSymbol(std::string_view text, const ConfigTables& tables) {
  SymbolRead result;
  const std::string quoted = Quoted(text, '"');
  const auto longRoot = ReadNoteAt(text);
  if (!longRoot) {
    result.Error = "unknown chord " + quoted + " (a chord symbol starts with a root: C, D, E, F, G, A or B)";
    return result;
  }
  const std::vector<TypeName> names = TypeNames(tables);
  std::optional<std::string> badBass;
  // "Cb5" is C with the b5 type when Cb with a type "5" does not exist: the sharp or flat belongs
  // to the root only when the rest then reads.
  for (const bool accidental : {true, false}) {
    const NoteAt root = *ReadNoteAt(text, accidental);
    if (!accidental && root.Length == longRoot->Length) break;
    const std::string_view rest = text.substr(root.Length);
    for (const TypeName& name : names) {
      if (!rest.starts_with(name.Spelling)) continue;
      const std::string_view after = rest.substr(name.Spelling.size());
      std::optional<int> bass;
      if (!after.empty()) {
        if (after[0] != '/') continue;
        const auto note = ReadNoteAt(after.substr(1));
        if (!note || note->Length + 1 != after.size()) {
          if (!badBass) badBass = std::string(after.substr(1));
          continue;
        }
        bass = note->Note;
      }
      ChordSymbol symbol;
      symbol.Name = std::string(text);
      symbol.Root = root.Note;
      symbol.ChordType = name.Slot;
      symbol.Bass = bass;
      std::array<int, 6> intervals{};
      for (int k = 1; k <= 6; ++k) intervals[k - 1] = tables.Chords[name.Slot].Values[k];
      std::sort(intervals.begin(), intervals.end());
      for (int k = 0; k < 6; ++k) {
        if (k == 0 || intervals[k] != intervals[k - 1])
          symbol.Notes.push_back(IntervalNote(intervals[k], root.Note));
      }
      result.Symbol = std::move(symbol);
      return result;
    }
  }
  if (badBass) {
    result.Error = "unknown bass note " + Quoted(*badBass, '"') + " in " + quoted +
                   " (after '/' comes a note: C, D, E, F, G, A or B, then # or b)";
    return result;
  }
  std::string_view typed = text.substr(longRoot->Length);
  if (const auto slash = typed.rfind('/'); slash != std::string_view::npos) {
    const auto note = ReadNoteAt(typed.substr(slash + 1));
    if (note && note->Length + slash + 1 == typed.size()) typed = typed.substr(0, slash);
  }
  result.Error = "unknown chord " + quoted;
  const std::vector<std::string> nearest = NearestNames(typed, tables);
  const std::string_view rootText = text.substr(0, longRoot->Length);
  for (std::size_t i = 0; i < nearest.size(); ++i) {
    result.Error += (i == 0 ? "; did you mean " : ", ") + std::string(rootText) + nearest[i];
  }
  if (!nearest.empty()) result.Error += "?";
  return result;
}

}  // namespace velmora
