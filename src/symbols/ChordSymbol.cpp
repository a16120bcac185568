// Reading chord symbols against a configuration: the root, the slash bass, the configuration's own
// names, the grammar for everything else, the nearest readings when nothing reads, and the name
// the program prints for a reading.
#include "symbols/ChordSymbol.h"

#include <algorithm>
#include <cstdint>

#include "globals/Cp1252.h"
#include "globals/Quoted.h"
#include "symbols/ChordSpelling.h"
#include "symbols/SymbolGrammar.h"

namespace velmora {

noteset ChordSymbol::NoteSet() const {
  noteset notes;
  for (const SpelledNote& note : Notes) notes.Add(note.Note());
  return notes;
}

noteset ChordSymbol::Sounding() const {
  noteset notes = NoteSet();
  if (Bass) notes.Add(Bass->Note());
  return notes;
}

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

// Text with its spaces taken out, each byte with where it stood and whether a space stood before
// it; Offsets ends with where the text ends.
struct Compacted {
  std::string Text;
  std::vector<bool> SpaceBefore;
  std::vector<std::size_t> Offsets;

  Compacted Prefix(std::size_t n) const {
    Compacted p{Text.substr(0, n),
                {SpaceBefore.begin(), SpaceBefore.begin() + static_cast<std::ptrdiff_t>(n)},
                {Offsets.begin(), Offsets.begin() + static_cast<std::ptrdiff_t>(n + 1)}};
    return p;
  }
};

Compacted Compact(std::string_view text, std::size_t base = 0) {
  Compacted c;
  bool space = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsSpace(text[i])) {
      space = true;
      continue;
    }
    c.Text += text[i];
    c.SpaceBefore.push_back(space);
    c.Offsets.push_back(base + i);
    space = false;
  }
  c.Offsets.push_back(base + text.size());
  return c;
}

std::string TypeNameText(const ConfigTables& tables, int slot) {
  return Cp1252ToUtf8(tables.Chords[slot].Name);
}

std::uint16_t TypeIntervals(const ConfigTables& tables, int slot) {
  std::uint16_t bits = 0;
  for (int k = 1; k <= 6; ++k)
    bits = static_cast<std::uint16_t>(bits | 1U << (tables.Chords[slot].Values[k] - 1));
  return bits;
}

// The first chord type whose name, spaces left out, is name; 0 for none.
int TypeNamed(std::string_view name, const ConfigTables& tables) {
  for (int i = 1; i <= tables.ChordCount; ++i) {
    const std::string& own = tables.Chords[i].Name;
    // Most names are plain ASCII: compared byte by byte, spaces passed over, with no copy.
    if (std::all_of(own.begin(), own.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
      std::size_t at = 0;
      bool same = true;
      for (char c : own) {
        if (IsSpace(c)) continue;
        if (at == name.size() || name[at] != c) {
          same = false;
          break;
        }
        ++at;
      }
      if (same && at == name.size()) return i;
    } else if (Compact(TypeNameText(tables, i)).Text == name) {
      return i;
    }
  }
  return 0;
}

// The configuration's notes stand for its name unless they lack a note the name spells out, or
// hold one it leaves out: C7-5 always has the flat fifth.
bool Agrees(const DescriptorReading& grammar, std::uint16_t intervals) {
  return (grammar.Stated & ~intervals) == 0 && (grammar.LeftOut & intervals) == 0;
}

bool StartsWithAccidental(std::string_view name) {
  return name.starts_with('#') || name.starts_with('b') || name.starts_with("\u266F") ||
         name.starts_with("\u266D");
}

DescriptorRead ReadCompacted(const Compacted& c, SpelledNote root) {
  return ReadDescriptor(c.Text, c.SpaceBefore, root);
}

// Whether chord type slot, written after root, reads back as its own notes: its name is the
// first of that name, the grammar agrees with its notes, and a sign at its start does not join
// a natural root ("Cb5" is C flat's power chord, not C with the type "b5").
bool NamesItself(const ConfigTables& tables, int slot, SpelledNote root) {
  const Compacted name = Compact(TypeNameText(tables, slot));
  if (TypeNamed(name.Text, tables) != slot) return false;
  if (root.Accidental == 0 && StartsWithAccidental(name.Text)) return false;
  const DescriptorRead grammar = ReadCompacted(name, root);
  return !grammar.Reading || Agrees(*grammar.Reading, TypeIntervals(tables, slot));
}

int TypeOf(std::uint16_t intervals, const ConfigTables& tables, SpelledNote root) {
  for (int i = 1; i <= tables.ChordCount; ++i) {
    if (TypeIntervals(tables, i) == intervals && NamesItself(tables, i, root)) return i;
  }
  return 0;
}

std::vector<SpelledNote> Spelled(const DescriptorReading& reading, SpelledNote root) {
  std::vector<SpelledNote> notes;
  for (const ChordTone& tone : reading.Tones) {
    notes.push_back(tone.Named ? *tone.Named : SpellAbove(root, (tone.Degree - 1) % 7, tone.Semitones));
  }
  return notes;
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

// The descriptors nearest to the typed one: the configuration's names, then the grammar's usual
// ones; those of the smallest distance, when that is a typing slip (at most two edits, and fewer
// than the word has bytes).
std::vector<std::string> NearestDescriptors(std::string_view typed, const ConfigTables& tables,
                                            SpelledNote root) {
  constexpr std::size_t MaxSlip = 2;
  std::vector<std::string> candidates;
  for (int i = 1; i <= tables.ChordCount; ++i) candidates.push_back(Compact(TypeNameText(tables, i)).Text);
  candidates.insert(candidates.end(), SuggestedDescriptors.begin(), SuggestedDescriptors.end());
  std::size_t best = MaxSlip + 1;
  std::vector<std::string> nearest;
  for (const std::string& candidate : candidates) {
    if (candidate.empty() || (root.Accidental == 0 && StartsWithAccidental(candidate))) continue;
    const std::size_t gap =
        candidate.size() > typed.size() ? candidate.size() - typed.size() : typed.size() - candidate.size();
    if (gap > best) continue;
    const std::size_t d = EditDistance(typed, candidate);
    if (d >= std::max<std::size_t>(typed.size(), 1) || d > best) continue;
    if (d < best) {
      best = d;
      nearest.clear();
    }
    if (std::find(nearest.begin(), nearest.end(), candidate) == nearest.end()) nearest.push_back(candidate);
  }
  return nearest;
}

// Text with each run of spaces made one space, and none around it: a space may separate a
// symbol's alterations, so it stays.
std::string OneSpaced(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!IsSpace(text[i])) {
      if (!out.empty() && IsSpace(text[i - 1])) out += ' ';
      out += text[i];
    }
  }
  return out;
}

std::size_t FirstCharacterLength(std::string_view text) {
  std::size_t n = text.empty() ? 0 : 1;
  while (n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) ++n;
  return n;
}

}  // namespace

SymbolRead ReadChordSymbol(std::string_view typed, const ConfigTables& tables) {
  SymbolRead result;
  std::size_t begin = 0, end = typed.size();
  while (begin < end && IsSpace(typed[begin])) ++begin;
  while (end > begin && IsSpace(typed[end - 1])) --end;
  const std::string_view text = typed.substr(begin, end - begin);
  const std::string quoted = Quoted(text, '"');
  ReadingError& error = result.Error;
  const auto root = ReadNoteAt(text);
  if (!root) {
    error.Message = "unknown chord " + quoted + " (a chord symbol starts with a root: C, D, E, F, G, A or B)";
    error.Offset = begin;
    error.Length = FirstCharacterLength(text);
    return result;
  }
  const std::string_view rootText = text.substr(0, root->Length);
  const std::string_view rest = text.substr(root->Length);
  const Compacted whole = Compact(rest, begin + root->Length);

  // A slash and a note at the end is the bass; "6/9" and "11/13" stay whole.
  Compacted descriptor = whole;
  std::optional<SpelledNote> bass;
  const std::size_t slash = whole.Text.rfind('/');
  if (slash != std::string::npos) {
    if (const auto note = ReadNoteWord(std::string_view(whole.Text).substr(slash + 1))) {
      bass = note;
      descriptor = whole.Prefix(slash);
    }
  }
  int slot = TypeNamed(whole.Text, tables);
  if (slot != 0) {
    bass.reset();
    descriptor = whole;
  } else if (bass) {
    slot = TypeNamed(descriptor.Text, tables);
  }
  const DescriptorRead grammar = ReadCompacted(descriptor, root->Spelled);

  ChordSymbol symbol;
  symbol.Name = std::string(text);
  symbol.Root = root->Spelled;
  symbol.Bass = bass;
  if (slot != 0 && (!grammar.Reading || Agrees(*grammar.Reading, TypeIntervals(tables, slot)))) {
    const std::uint16_t intervals = TypeIntervals(tables, slot);
    symbol.Notes = grammar.Reading && grammar.Reading->Intervals == intervals
                       ? Spelled(*grammar.Reading, root->Spelled)
                       : SpellIntervals(root->Spelled, intervals);
    // "G b5" is G with the type b5, but printed "Gb5" it would read as G flat's power chord.
    symbol.ChordType =
        NamesItself(tables, slot, root->Spelled) ? slot : TypeOf(intervals, tables, root->Spelled);
  } else if (grammar.Reading) {
    if (grammar.Reading->Tones.size() < 2) {
      error.Message = "unknown chord " + quoted + " (it leaves nothing but the root)";
      error.Offset = whole.Offsets.front();
      error.Length = whole.Offsets.back() - error.Offset;
      return result;
    }
    symbol.Notes = Spelled(*grammar.Reading, root->Spelled);
    symbol.ChordType = TypeOf(grammar.Reading->Intervals, tables, root->Spelled);
  }
  if (!symbol.Notes.empty()) {
    if (symbol.ChordType != 0) symbol.TypeName = TypeNameText(tables, symbol.ChordType);
    result.Symbol = std::move(symbol);
    return result;
  }

  // A slash before something that is no note, after a chord that reads: the bass is at fault.
  if (slash != std::string::npos && !bass) {
    const std::string_view after = std::string_view(whole.Text).substr(slash + 1);
    const Compacted before = whole.Prefix(slash);
    const bool letter =
        !after.empty() && ((after[0] >= 'A' && after[0] <= 'Z') || (after[0] >= 'a' && after[0] <= 'z'));
    if ((after.empty() || letter) &&
        (TypeNamed(before.Text, tables) != 0 || ReadCompacted(before, root->Spelled).Reading)) {
      error.Offset = whole.Offsets[slash + 1];
      error.Length = whole.Offsets.back() - error.Offset;
      error.Message = "unknown bass note " + Quoted(typed.substr(error.Offset, error.Length), '"') + " in " +
                      quoted + " (after '/' comes a note: C, D, E, F, G, A or B, then # or b)";
      return result;
    }
  }
  error.Offset = descriptor.Offsets[std::min(grammar.ReadUpTo, descriptor.Text.size())];
  error.Length = descriptor.Offsets.back() - error.Offset;
  const std::string bassText = bass ? "/" + bass->Text() : "";
  // "Am7 G" is most likely Am7 over G.
  if (const std::size_t space = rest.find_last_of(" \t"); space != std::string_view::npos && !bass) {
    const auto lastNote = ReadNoteWord(rest.substr(space + 1));
    const Compacted before = Compact(rest.substr(0, space));
    if (lastNote && ReadCompacted(before, root->Spelled).Reading)
      error.Suggestions.push_back(std::string(rootText) + OneSpaced(rest.substr(0, space)) + "/" +
                                  lastNote->Text());
  }
  for (const std::string& nearest : NearestDescriptors(descriptor.Text, tables, root->Spelled)) {
    if (error.Suggestions.size() < 3) error.Suggestions.push_back(std::string(rootText) + nearest + bassText);
  }
  error.Message = "unknown chord " + quoted;
  for (std::size_t i = 0; i < error.Suggestions.size(); ++i) {
    error.Message += (i == 0 ? "; did you mean " : ", ") + Shortened(error.Suggestions[i]);
  }
  if (!error.Suggestions.empty()) error.Message += "?";
  return result;
}

namespace {

// The grammar's own spelling of a reading's notes, built so that reading it gives them back:
// the third and the seventh in the head (with the extension when its lower tones are all there),
// the rest in parentheses, and any note no degree names added by its name. Plain: only the third
// in the head, every other note but the fifth added by its name ("m(addD,addBb)"), for where the
// configuration has a chord type of the other spelling's name.
std::string GrammarName(const ChordSymbol& symbol, bool plain) {
  struct Tone {
    int Letters;
    int Semitones;
    SpelledNote Spelled;
    bool Used = false;
  };
  std::vector<Tone> tones;
  for (std::size_t i = 1; i < symbol.Notes.size(); ++i) {
    const SpelledNote& note = symbol.Notes[i];
    tones.push_back(
        {(note.Letter - symbol.Root.Letter + 7) % 7, (note.Note() - symbol.Root.Note() + 12) % 12, note});
  }
  const auto find = [&](int letters, int semitones) -> Tone* {
    for (Tone& t : tones) {
      if (!t.Used && t.Letters == letters && t.Semitones == semitones) return &t;
    }
    return nullptr;
  };
  const auto has = [&](int letters, int semitones) { return find(letters, semitones) != nullptr; };
  const auto take = [&](int letters, int semitones) {
    Tone* t = find(letters, semitones);
    if (t != nullptr) t->Used = true;
    return t != nullptr;
  };
  if (tones.size() == 1 && has(4, 7) && !plain) return "5";

  const bool majorThird = take(2, 4);
  const bool minorThird = !majorThird && take(2, 3);
  const bool third = majorThird || minorThird;
  std::string head;
  bool sus4 = false, sus2 = false;
  if (!third && !plain) {
    sus4 = take(3, 5);
    sus2 = !sus4 && take(1, 2);
  }
  int number = 0;  // the head's number: what it implies comes with it
  bool fifthImplied = true;
  if (plain) {
    head = minorThird ? "m" : "";
  } else if (minorThird && has(4, 6) && has(6, 9) && !has(4, 7) && !has(6, 10) && !has(6, 11)) {
    take(4, 6);
    take(6, 9);
    head = "dim7";
    fifthImplied = false;
  } else {
    head = minorThird ? "m" : "";
    const bool minorSeventh = take(6, 10);
    const bool majorSeventh = !minorSeventh && take(6, 11);
    if (minorSeventh || majorSeventh) {
      number = 7;
      if (has(1, 2)) {
        take(1, 2);
        number = 9;
        if (has(5, 9)) {
          take(5, 9);
          number = 13;
        } else if (third && has(3, 5)) {
          take(3, 5);
          number = 11;
        }
      }
      head += (majorSeventh ? "maj" : "") + std::to_string(number);
    } else if (take(5, 9)) {
      number = 6;
      head += "6";
      if (take(1, 2)) {
        number = 69;
        head += "9";
      }
    }
  }
  std::vector<std::string> modifiers;
  if (!third && !sus4 && !sus2) modifiers.emplace_back("no3");
  const bool fifth = take(4, 7);
  fifthImplied = fifthImplied && fifth;
  if (!fifth && head != "dim7" && (plain || (!has(4, 6) && !has(4, 8)))) modifiers.emplace_back("no5");
  // An alteration takes the place of the plain degree the head implies; beside it, it is added.
  const auto altered = [&](int letters, int semitones, const char* text, bool implied) {
    if (take(letters, semitones)) modifiers.push_back(std::string(implied ? "add" : "") + text);
  };
  if (!plain) {
    altered(4, 6, "b5", fifthImplied || head == "dim7");
    altered(4, 8, "#5", fifthImplied || head == "dim7");
  }
  const bool ninth = number == 9 || number == 11 || number == 13 || number == 69;
  if (!plain) {
    altered(1, 1, "b9", ninth);
    altered(1, 3, "#9", ninth);
    altered(1, 2, "9", true);
    altered(3, 5, "11", true);
    altered(3, 6, "#11", number == 11);
    altered(5, 9, "13", true);
    altered(5, 8, "b13", number == 13);
  }
  for (Tone& t : tones) {
    if (!t.Used) modifiers.push_back("add" + t.Spelled.Text());
  }
  if (sus4) head += "sus4";
  if (sus2) head += "sus2";
  if (modifiers.empty()) return head;
  std::string name = head + "(";
  for (std::size_t i = 0; i < modifiers.size(); ++i) name += (i == 0 ? "" : ",") + modifiers[i];
  return name + ")";
}

}  // namespace

std::string PrintedName(const ChordSymbol& symbol, const ConfigTables& tables) {
  std::string bass;
  if (symbol.Bass) {
    bass = '/';
    bass += symbol.Bass->Text();
  }
  std::string descriptor = symbol.TypeName;
  if (symbol.ChordType == 0) {
    // A chord type of the grammar's name would be read in its place.
    descriptor = GrammarName(symbol, false);
    const std::string compact = Compact(descriptor).Text;
    if (TypeNamed(compact, tables) != 0 || TypeNamed(compact + bass, tables) != 0)
      descriptor = GrammarName(symbol, true);
  }
  return symbol.Root.Text() + descriptor + bass;
}

}  // namespace velmora
