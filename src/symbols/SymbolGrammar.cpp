// Reading descriptors: a head (the quality, then a sixth, seventh or extension), tried in every way
// the text allows, then the modifiers (alterations, added and left-out notes, suspensions), each
// the longest spelling that fits.
#include "symbols/SymbolGrammar.h"

#include <algorithm>
#include <array>
#include <utility>

namespace velmora {

namespace {

// A spelling of the grammar's tables; its letters match in either case unless ExactCase, so that
// CMA7 reads as Cma7 while M and m stay apart.
struct Spelling {
  std::string_view Text;
  bool ExactCase = false;
};

bool StartsWith(std::string_view text, Spelling spelling) {
  if (text.size() < spelling.Text.size()) return false;
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (std::size_t i = 0; i < spelling.Text.size(); ++i) {
    const char a = spelling.ExactCase ? text[i] : lower(text[i]);
    const char b = spelling.ExactCase ? spelling.Text[i] : lower(spelling.Text[i]);
    if (a != b) return false;
  }
  return true;
}

// Build never meets DiminishedSeventh: ReadDescriptor turns it into Diminished with the
// DiminishedSeventh flag set, so a new use of Kind in Build need not handle it.
enum class Quality { Major, Minor, Diminished, HalfDiminished, Augmented, DiminishedSeventh };

struct QualitySpelling {
  Spelling Text;
  Quality Kind;
};

// Directly after the root. "º", the program's own sign, is the diminished seventh chord.
constexpr QualitySpelling Qualities[] = {
    {{"min"}, Quality::Minor},
    {{"mi"}, Quality::Minor},
    {{"m", true}, Quality::Minor},
    {{"-", true}, Quality::Minor},
    {{"\u2212", true}, Quality::Minor},
    {{"dim."}, Quality::Diminished},
    {{"dim"}, Quality::Diminished},
    {{"\u00B0", true}, Quality::Diminished},
    {{"o"}, Quality::Diminished},
    {{"\u00F8", true}, Quality::HalfDiminished},
    {{"\u00D8", true}, Quality::HalfDiminished},
    {{"h"}, Quality::HalfDiminished},
    {{"aug"}, Quality::Augmented},
    {{"+", true}, Quality::Augmented},
    {{"\u00BA", true}, Quality::DiminishedSeventh},
};

// Marks of the major seventh before 7, 9, 11 or 13 (and of a major sixth before 6).
enum class MarkKind {
  Triad,    // alone the major triad (and only straight after the root)
  Seventh,  // alone the major seventh chord
  Number,   // only before a number, and only straight after the root
};
struct MajorMark {
  Spelling Text;
  MarkKind Kind;
};
// The marks that are one letter apart from minor need the exact case: "M" is major while "m" is in
// Qualities. "maj" and "ma" match in any case, so CMA7 is found here although its M is a capital.
constexpr MajorMark MajorMarks[] = {
    {{"maj"}, MarkKind::Triad},
    {{"ma"}, MarkKind::Triad},
    {{"M", true}, MarkKind::Triad},
    {{"\u0394", true}, MarkKind::Seventh},
    {{"\u2206", true}, MarkKind::Seventh},
    {{"^", true}, MarkKind::Seventh},
    {{"j"}, MarkKind::Number},
};

// The numbers of the head. 77 stands for "7M", the major seventh of Latin American songbooks.
struct HeadNumber {
  Spelling Text;
  int Number;
};
// The order of rows does not decide between "69" and "6" or "7M" and "7", because ExtensionsAt
// sorts what it finds by length. "6/9" is one spelling here, so its slash is taken by the head
// before the modifiers could see a separator. 69 is the code for six-nine that ApplyExtension
// switches on.
constexpr HeadNumber HeadNumbers[] = {
    {{"6/9", true}, 69}, {{"69", true}, 69}, {{"13", true}, 13}, {{"11", true}, 11},
    {{"9", true}, 9},    {{"7M", true}, 77}, {{"7", true}, 7},   {{"6", true}, 6},
    {{"5", true}, 5},    {{"4", true}, 4},   {{"2", true}, 2},
};

// "b" needs its exact case, so a capital B is not taken for a flat. The minus signs are flats here
// and minor in Qualities; which one applies depends on whether the head or the modifiers reach
// them.
constexpr Spelling Flats[] = {{"b", true}, {"\u266D", true}, {"-", true}, {"\u2212", true}};
constexpr Spelling Sharps[] = {{"#", true}, {"\u266F", true}, {"+", true}};

// A degree raised or lowered: b5 #5 b9 #9 #11 b13, and b6 #4 b2 for the same notes.
struct Alteration {
  int Number;
  int Accidental;
  ChordTone Tone;
};
// Each tone keeps the degree as written while the pitch may coincide: b13 and b6 are both 8
// semitones, as is #5. AddTone goes by the degree, so b6 and b13 both displace a plain thirteenth
// but #5 displaces the fifth. A pair missing here, such as b11 or #13, does not read.
constexpr Alteration Alterations[] = {
    {5, -1, {5, 6, {}}}, {5, 1, {5, 8, {}}},   {9, -1, {9, 1, {}}},
    {9, 1, {9, 3, {}}},  {11, 1, {11, 6, {}}}, {13, -1, {13, 8, {}}},
    {6, -1, {6, 8, {}}}, {4, 1, {4, 6, {}}},   {2, -1, {2, 1, {}}},
};

// The degrees that can be added by their number.
struct Added {
  int Number;
  ChordTone Tone;
};
// 5 and 7 are not listed, so "add5" and a bare 7 after a slash do not read as added degrees.
constexpr Added AddedDegrees[] = {
    {2, {2, 2, {}}}, {4, {4, 5, {}}}, {6, {6, 9, {}}}, {9, {9, 2, {}}}, {11, {11, 5, {}}}, {13, {13, 9, {}}},
};

// The degrees that can be left out, and the intervals each stands for.
struct LeftOutDegree {
  int Number;
  std::uint16_t Intervals;
};
// One bit for each semitone count above the root. The third has bits 3 and 4 and the seventh bits
// 10 and 11, because the word alone does not tell whether the chord holds the minor or the major
// one.
constexpr LeftOutDegree LeftOutDegrees[] = {
    {3, 1U << 3 | 1U << 4}, {5, 1U << 7},  {7, 1U << 10 | 1U << 11},
    {9, 1U << 2},           {11, 1U << 5}, {13, 1U << 9},
};

constexpr Spelling AddWords[] = {{"add"}};
constexpr Spelling LeftOutWords[] = {{"omit"}, {"no"}};
constexpr Spelling SusWord{"sus"};
constexpr Spelling AltWord{"alt"};
// These are the marks as modifiers, for places the head does not reach: in "m(maj7)" the head ends
// at "m" and the parenthesis is read as a modifier, then "maj7" from this table. "maj" or "M"
// without the 7 is not accepted here.
constexpr Spelling MajorSeventhMarks[] = {
    {"maj7"},         {"ma7"},      {"M7", true}, {"\u03947", true}, {"\u0394", true},  {"\u22067", true},
    {"\u2206", true}, {"^7", true}, {"^", true},  {"#7", true},      {"\u266F7", true},
};

// The number at the start of text among the allowed ones, and its length; two digits before one.
struct NumberAt {
  int Number = 0;
  std::size_t Length = 0;
};
// Compares the decimal text of every entry and keeps the longest match. Only a longer match
// replaces the best, so a number listed twice, as 5 is in Alterations, gives the same result as
// once. Digits after the match are left for the caller.
template <typename Table, typename NumberOf>
std::optional<NumberAt> ReadNumber(std::string_view text, const Table& table, NumberOf numberOf) {
  std::optional<NumberAt> best;
  for (const auto& entry : table) {
    const int n = numberOf(entry);
    const std::string digits = std::to_string(n);
    if (text.starts_with(digits) && (!best || digits.size() > best->Length))
      best = NumberAt{n, digits.size()};
  }
  return best;
}

// What a symbol asks for, before it is turned into tones.
struct Asked {
  // One Asked belongs to one attempt at a head. ReadModifiers fills it as it goes and does not
  // undo anything on failure, so it must not be reused for the next attempt.
  Quality Kind = Quality::Major;
  bool Power = false;
  bool Seventh = false, MajorSeventh = false, DiminishedSeventh = false;
  int Extension = 0;  // 9, 11 or 13: the tones below it come with it
  bool Sixth = false, SixNine = false;
  bool Sus2 = false, Sus4 = false;
  bool Alt = false;
  // An altered degree takes the place of the plain one the chord would hold.
  bool FifthAltered = false, NinthAltered = false, EleventhAltered = false, ThirteenthAltered = false;
  std::uint16_t LeftOutNumbers = 0;  // bit n for degree n
  std::uint16_t LeftOut = 0, Stated = 0;
  std::vector<ChordTone> Added;
};

std::uint16_t Bit(int semitones) { return static_cast<std::uint16_t>(1U << semitones); }

// replaces is true for alterations and false for additions. C9b9 thus loses its plain ninth and
// holds 1 semitone, while C9addb9 holds both 1 and 2. Stated is recorded either way.
void AddTone(Asked& asked, const ChordTone& tone, bool replaces) {
  asked.Added.push_back(tone);
  asked.Stated |= Bit(tone.Semitones);
  if (!replaces) return;
  switch (tone.Degree) {
    case 5:
      asked.FifthAltered = true;
      break;
    case 2:
    case 9:
      asked.NinthAltered = true;
      break;
    case 4:
    case 11:
      asked.EleventhAltered = true;
      break;
    case 6:
    case 13:
      asked.ThirteenthAltered = true;
      break;
    default:
      break;
  }
}

// A head's sixth, seventh or extension.
struct HeadExtension {
  std::size_t Length = 0;
  // Empty for a plain number. ApplyExtension takes a mark before 7, 9, 11 or 13 as asking for the
  // major seventh, so 9 and maj9 differ only here.
  std::optional<MarkKind> Mark;
  int Number = 0;  // 0 for a mark alone
};

// Lists every head extension that could start text, longest first, so that ReadDescriptor can fall
// back to a shorter one when the rest does not read. qualityGiven is true when a quality spelling
// was taken before it.
std::vector<HeadExtension> ExtensionsAt(std::string_view text, bool qualityGiven) {
  std::vector<HeadExtension> found;
  for (const MajorMark& mark : MajorMarks) {
    if (!StartsWith(text, mark.Text)) continue;
    if (mark.Kind == MarkKind::Number && qualityGiven) continue;
    const std::size_t length = mark.Text.Text.size();
    const std::string_view rest = text.substr(length);
    for (const HeadNumber& number : HeadNumbers) {
      const int n = number.Number;
      const bool seventh = n == 7 || n == 9 || n == 11 || n == 13;
      const bool sixth = (n == 6 || n == 69) && mark.Kind == MarkKind::Triad;
      if ((seventh || sixth) && StartsWith(rest, number.Text))
        found.push_back({length + number.Text.Text.size(), mark.Kind, n});
    }
    if (mark.Kind == MarkKind::Seventh || (mark.Kind == MarkKind::Triad && !qualityGiven))
      found.push_back({length, mark.Kind, 0});
  }
  for (const HeadNumber& number : HeadNumbers) {
    // Without this, the 5 of "C-5" would be taken as root and fifth after a minor sign. Skipping
    // it makes the minor attempt fail, and the attempt without a quality then reads "-5" as the
    // flat fifth.
    if (number.Number == 5 && qualityGiven) continue;
    if (StartsWith(text, number.Text))
      found.push_back({number.Text.Text.size(), std::nullopt, number.Number});
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const HeadExtension& a, const HeadExtension& b) { return a.Length > b.Length; });
  // The empty extension keeps the head optional and must stay last. Tried first, the 9 of "C 9"
  // would be read as an added ninth, because a space stands before it, and the seventh would be
  // lost.
  found.push_back({});
  return found;
}

// A head number sets flags that Build turns into tones, so that later modifiers can still displace
// them. The exception is 2, which is added at once as a ninth: C2 keeps its third and holds 0, 2,
// 4 and 7 semitones.
void ApplyExtension(const HeadExtension& extension, Asked& asked) {
  switch (extension.Number) {
    case 0:
      asked.MajorSeventh = extension.Mark == MarkKind::Seventh;
      break;
    case 2:
      AddTone(asked, {9, 2, {}}, false);
      break;
    case 4:
      asked.Sus4 = true;
      break;
    case 5:
      asked.Power = true;
      break;
    case 6:
      asked.Sixth = true;
      break;
    case 69:
      asked.Sixth = asked.SixNine = true;
      break;
    case 77:
      asked.Seventh = asked.MajorSeventh = true;
      break;
    default:
      asked.Seventh = true;
      if (extension.Number > 7) asked.Extension = extension.Number;
      if (extension.Mark) asked.MajorSeventh = true;
      break;
  }
}

// One modifier as read.
enum class ModifierKind {
  None,
  Open,
  Close,
  Separator,
  Altered,
  Added,
  LeftOut,
  Sus2,
  Sus4,
  Alt,
  MajorSeventh
};
// Tone is set for Altered and Added, Number for LeftOut; the other kinds carry neither. A Length
// of 0 goes with None.
struct Modifier {
  std::size_t Length = 0;
  ModifierKind Kind = ModifierKind::None;
  ChordTone Tone{};
  int Number = 0;
};

Modifier Read(std::size_t length, ModifierKind kind, ChordTone tone = {}, int number = 0) {
  return {length, kind, tone, number};
}

std::optional<ChordTone> AlteredTone(int number, int accidental) {
  for (const Alteration& a : Alterations) {
    if (a.Number == number && a.Accidental == accidental) return a.Tone;
  }
  return std::nullopt;
}

// An accidental at the start of text: -1, +1, and its length.
std::optional<std::pair<int, std::size_t>> AccidentalAt(std::string_view text) {
  for (const Spelling& s : Flats) {
    if (StartsWith(text, s)) return std::pair{-1, s.Text.size()};
  }
  for (const Spelling& s : Sharps) {
    if (StartsWith(text, s)) return std::pair{1, s.Text.size()};
  }
  return std::nullopt;
}

// An accidental and a degree: "b9", "#11", "-5".
std::optional<std::pair<ChordTone, std::size_t>> AlterationAt(std::string_view text) {
  const auto accidental = AccidentalAt(text);
  if (!accidental) return std::nullopt;
  const auto number =
      ReadNumber(text.substr(accidental->second), Alterations, [](const Alteration& a) { return a.Number; });
  if (!number) return std::nullopt;
  const auto tone = AlteredTone(number->Number, accidental->first);
  if (!tone) return std::nullopt;
  return std::pair{*tone, accidental->second + number->Length};
}

std::optional<std::pair<ChordTone, std::size_t>> AddedDegreeAt(std::string_view text) {
  const auto number = ReadNumber(text, AddedDegrees, [](const Added& a) { return a.Number; });
  if (!number) return std::nullopt;
  for (const Added& a : AddedDegrees) {
    if (a.Number == number->Number) return std::pair{a.Tone, number->Length};
  }
  return std::nullopt;
}

// The longest modifier at the start of text. separated: a space, '(', ',' or '/' stands before
// it, so a bare number is an added degree; inParens: the older forms with the accidental after
// the number ("9+", "5b", "7#") are read.
Modifier ModifierAt(std::string_view text, bool separated, bool inParens, SpelledNote root) {
  // text must not be empty, since its first byte is read without a check; ReadModifiers sees to
  // that. Every candidate goes through consider, where a strictly longer one wins and the earlier
  // of two equal ones stays.
  Modifier best;
  const auto consider = [&](Modifier m) {
    if (m.Length > best.Length) best = m;
  };
  if (text[0] == '(') consider(Read(1, ModifierKind::Open));
  if (text[0] == ')') consider(Read(1, ModifierKind::Close));
  if (text[0] == ',' || text[0] == '/') consider(Read(1, ModifierKind::Separator));
  for (const Spelling& word : AddWords) {
    if (!StartsWith(text, word)) continue;
    const std::size_t length = word.Text.size();
    const std::string_view rest = text.substr(length);
    // The three readings after "add" compete by length. In "addb9" the b could be the note B,
    // taking 4 bytes, but the alteration takes all 5 and wins; "addb" alone is left with the note.
    if (const auto altered = AlterationAt(rest))
      consider(Read(length + altered->second, ModifierKind::Added, altered->first));
    if (const auto added = AddedDegreeAt(rest))
      consider(Read(length + added->second, ModifierKind::Added, added->first));
    if (const auto note = ReadNoteAt(rest)) {
      // Letters give the degree and pitches the semitones, and adding 7 or 12 keeps both from
      // going negative. For addC on A: letters (0 - 5 + 7) % 7 = 2, so degree 3, and (1 - 10 + 12)
      // % 12 = 3 semitones. On C, D# and Eb share 3 semitones but become degrees 2 and 3.
      const int letters = (note->Spelled.Letter - root.Letter + 7) % 7;
      const int semitones = (note->Spelled.Note() - root.Note() + 12) % 12;
      consider(Read(length + note->Length, ModifierKind::Added, {letters + 1, semitones, note->Spelled}));
    }
  }
  for (const Spelling& word : LeftOutWords) {
    if (!StartsWith(text, word)) continue;
    const std::string_view rest = text.substr(word.Text.size());
    if (const auto n = ReadNumber(rest, LeftOutDegrees, [](const LeftOutDegree& d) { return d.Number; }))
      consider(Read(word.Text.size() + n->Length, ModifierKind::LeftOut, {}, n->Number));
  }
  if (StartsWith(text, SusWord)) {
    const std::size_t length = SusWord.Text.size();
    // Plain "sus" is offered as well as the forms with a digit. The longer form wins, so the 4 of
    // "sus4" is not left over as a number nobody can read.
    consider(Read(length, ModifierKind::Sus4));
    if (text.substr(length).starts_with('4')) consider(Read(length + 1, ModifierKind::Sus4));
    if (text.substr(length).starts_with('2') || text.substr(length).starts_with('9'))
      consider(Read(length + 1, ModifierKind::Sus2));
  }
  if (StartsWith(text, AltWord)) consider(Read(AltWord.Text.size(), ModifierKind::Alt));
  for (const Spelling& mark : MajorSeventhMarks) {
    if (StartsWith(text, mark)) consider(Read(mark.Text.size(), ModifierKind::MajorSeventh));
  }
  if (const auto altered = AlterationAt(text))
    consider(Read(altered->second, ModifierKind::Altered, altered->first));
  // "C7+", "C9+": a plus after a seventh or an extension is the raised fifth.
  if (text[0] == '+' && (text.size() == 1 || text[1] < '0' || text[1] > '9'))
    consider(Read(1, ModifierKind::Altered, {5, 8, {}}));
  // A bare number with nothing before it is refused as a modifier; in "7/6" the slash is what lets
  // the 6 through as an added sixth.
  if (separated) {
    if (const auto added = AddedDegreeAt(text))
      consider(Read(added->second, ModifierKind::Added, added->first));
    if (inParens) {
      // The 7 needs its own lookup because Alterations has no such degree. For "(9+)" the added 9
      // takes 1 byte and the raised ninth 2, so the longer one wins.
      const auto number = ReadNumber(text, Alterations, [](const Alteration& a) { return a.Number; });
      const auto seventh = ReadNumber(text, std::array{7}, [](int n) { return n; });
      for (const auto& n : {number, seventh}) {
        if (!n) continue;
        const auto accidental = AccidentalAt(text.substr(n->Length));
        if (!accidental) continue;
        const std::size_t length = n->Length + accidental->second;
        // "7#" in parentheses is the major seventh, as in m(7#). With '+' the test sends it to
        // AlteredTone, which has no entry for 7, so "(7+)" gives no modifier.
        if (n->Number == 7 && accidental->first > 0 && text[n->Length] != '+') {
          consider(Read(length, ModifierKind::MajorSeventh));
        } else if (const auto tone = AlteredTone(n->Number, accidental->first)) {
          consider(Read(length, ModifierKind::Altered, *tone));
        }
      }
    }
  }
  return best;
}

// Reads the modifiers from pos to the end into asked; false, with furthest moved on, when one
// does not read.
bool ReadModifiers(std::string_view text, const std::vector<bool>& spaceBefore, std::size_t pos, Asked& asked,
                   SpelledNote root, std::size_t& furthest) {
  bool inParens = false;
  while (pos < text.size()) {
    const char before = pos > 0 ? text[pos - 1] : '\0';
    // The spaces are gone from text, so spaceBefore has to stand in for them; it must have an
    // entry for each byte of text. Any of these four separators has the same effect on a bare
    // number.
    const bool separated = spaceBefore[pos] || before == '(' || before == ',' || before == '/';
    const Modifier m = ModifierAt(text.substr(pos), separated, inParens, root);
    const bool ok = [&] {
      switch (m.Kind) {
        case ModifierKind::None:
          return false;
        case ModifierKind::Open:
          // exchange hands back the old state, so an opening parenthesis inside another fails, and
          // so does a closing one that nothing opened.
          return !std::exchange(inParens, true);
        case ModifierKind::Close:
          return std::exchange(inParens, false);
        // A slash at the end stands before a bass that is not there.
        case ModifierKind::Separator:
          return text[pos] == ',' || pos + 1 < text.size();
        case ModifierKind::Altered:
          AddTone(asked, m.Tone, true);
          return true;
        case ModifierKind::Added:
          AddTone(asked, m.Tone, false);
          return true;
        case ModifierKind::LeftOut:
          // Both forms are kept: the degree stops Build from adding the chord's own tone, and the
          // intervals are passed on to the caller.
          asked.LeftOutNumbers |= Bit(m.Number);
          for (const LeftOutDegree& d : LeftOutDegrees) {
            if (d.Number == m.Number) asked.LeftOut |= d.Intervals;
          }
          return true;
        case ModifierKind::Sus2:
          asked.Sus2 = true;
          return true;
        case ModifierKind::Sus4:
          asked.Sus4 = true;
          return true;
        case ModifierKind::Alt:
          asked.Alt = true;
          // The raised fifth and ninth go in as alterations, so no perfect fifth is added beside
          // them. The seventh comes from the Alt flag in Build, which is why "Calt" and "C7alt"
          // give the same tones: 0, 3, 4, 8 and 10 semitones.
          AddTone(asked, {5, 8, {}}, true);
          AddTone(asked, {9, 3, {}}, true);
          return true;
        case ModifierKind::MajorSeventh:
          asked.MajorSeventh = true;
          return true;
      }
      return false;
    }();
    if (!ok) {
      // The maximum over all attempts is kept, so an early failure of one head does not hide that
      // another got further.
      furthest = std::max(furthest, pos);
      return false;
    }
    // An accepted modifier is at least one byte long, since None was refused above, so the loop
    // ends.
    pos += m.Length;
  }
  return true;
}

// Builds the chord's own tones from the flags, then puts the added ones after them. Leaving out a
// degree affects the own tones alone: C7#9no3 still holds 3 semitones, from the raised ninth,
// although LeftOut has that bit too.
DescriptorReading Build(const Asked& asked) {
  const auto left = [&](int degree) { return (asked.LeftOutNumbers >> degree & 1U) != 0; };
  const bool diminished = asked.Kind == Quality::Diminished || asked.Kind == Quality::HalfDiminished;
  const bool minorThird = asked.Kind == Quality::Minor || diminished;
  std::vector<ChordTone> tones{{1, 0, {}}};
  const auto add = [&](int degree, int semitones) { tones.push_back({degree, semitones, {}}); };
  // Suspensions stand in the third's place, so leaving out the third drops them as well. With both
  // flags set, both tones are added.
  if (!left(3)) {
    if (asked.Sus2) add(2, 2);
    if (asked.Sus4) add(4, 5);
    if (!asked.Sus2 && !asked.Sus4 && !asked.Power) add(3, minorThird ? 3 : 4);
  }
  // Any altered fifth suppresses the plain one, whatever the quality: in m7b5 the minor chord's 7
  // is skipped and the 6 comes from the added tones.
  if (!asked.FifthAltered && !left(5)) add(5, diminished ? 6 : asked.Kind == Quality::Augmented ? 8 : 7);
  const bool seventh = asked.Seventh || asked.MajorSeventh || asked.DiminishedSeventh ||
                       asked.Kind == Quality::HalfDiminished || asked.Alt;
  if (seventh && !left(7)) {
    // The major seventh is tested first, so dim(maj7) has 11 semitones. dim7 has 9, while a
    // half-diminished chord falls through to 10.
    const bool diminishedSeventh = asked.DiminishedSeventh || asked.Kind == Quality::Diminished;
    add(7, asked.MajorSeventh ? 11 : diminishedSeventh ? 9 : 10);
  }
  if (asked.Sixth) add(6, 9);
  if ((asked.Extension >= 9 || asked.SixNine) && !asked.NinthAltered && !left(9)) add(9, 2);
  // The eleventh comes with 11 and not with 13: C13 holds 0, 2, 4, 7, 9 and 10 semitones.
  if (asked.Extension == 11 && !asked.EleventhAltered && !left(11)) add(11, 5);
  if (asked.Extension == 13 && !asked.ThirteenthAltered && !left(13)) add(13, 9);
  tones.insert(tones.end(), asked.Added.begin(), asked.Added.end());
  // Each pitch once: the chord's own tones before those added, then in the order written.
  std::stable_sort(tones.begin(), tones.end(),
                   [](const ChordTone& a, const ChordTone& b) { return a.Semitones < b.Semitones; });
  // unique compares neighbours, so it depends on the sort just before it, and it keeps the first
  // of each pitch. In Cm7#9 the minor third and the raised ninth are both 3 semitones, and the
  // tone kept is the third, degree 3.
  tones.erase(std::unique(tones.begin(), tones.end(),
                          [](const ChordTone& a, const ChordTone& b) { return a.Semitones == b.Semitones; }),
              tones.end());
  DescriptorReading reading;
  reading.Tones = std::move(tones);
  // Taken from the tones after repeats are gone. Stated keeps the bit of an added tone even when
  // the chord's own tone of that pitch was the one kept.
  for (const ChordTone& tone : reading.Tones) reading.Intervals |= Bit(tone.Semitones);
  reading.Stated = asked.Stated;
  reading.LeftOut = asked.LeftOut;
  return reading;
}

}  // namespace

// Tries each quality with each head extension and returns the first combination whose modifiers
// read to the end. An empty text reads as the major triad: no quality, no extension and no
// modifiers.
DescriptorRead ReadDescriptor(std::string_view text, const std::vector<bool>& spaceBefore, SpelledNote root) {
  DescriptorRead result;
  std::vector<std::pair<std::size_t, Quality>> qualities;
  for (const QualitySpelling& q : Qualities) {
    if (StartsWith(text, q.Text)) qualities.emplace_back(q.Text.Text.size(), q.Kind);
  }
  std::stable_sort(qualities.begin(), qualities.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  // Directly after the root a quality comes first: C-9 is C minor ninth, not C with a flat ninth.
  qualities.emplace_back(0, Quality::Major);
  std::size_t furthest = 0;
  // Falling back matters where spellings overlap. In "omit5" the "o" is first tried as diminished,
  // "mit5" then does not read, and the last entry, major with length 0, reads the whole as a
  // left-out fifth.
  for (const auto& [length, kind] : qualities) {
    for (const HeadExtension& extension : ExtensionsAt(text.substr(length), length > 0)) {
      Asked asked;
      asked.Kind = kind;
      if (kind == Quality::DiminishedSeventh) {
        asked.Kind = Quality::Diminished;
        asked.DiminishedSeventh = true;
      }
      ApplyExtension(extension, asked);
      const std::size_t pos = length + extension.Length;
      furthest = std::max(furthest, pos);
      if (ReadModifiers(text, spaceBefore, pos, asked, root, furthest)) {
        result.Reading = Build(asked);
        return result;
      }
    }
  }
  result.ReadUpTo = furthest;
  return result;
}

// The declaration in the header gives this const external linkage, so that include is needed here.
// The text repeats by hand what the tables and ModifierAt accept, and a change to either has to be
// carried over.
const std::string_view ChordSymbolHelp =
    "A chord symbol is read as lead sheets, real books, chart apps and songbooks write it:\n"
    "  root       C D E F G A B, then # b \u266F or \u266D (a small letter reads as a capital)\n"
    "  quality    nothing, M, maj, ma: major; m, mi, min, -: minor; dim, dim., \u00B0, o: diminished;\n"
    "             \u00F8, \u00D8, h: half-diminished (m7b5); aug, +: augmented; 5: root and fifth\n"
    "  sevenths   6 7 9 11 13, each with the tones below it as books print them (11: 7th 9th 11th;\n"
    "             13: 7th 9th 13th); the major seventh maj7 ma7 M7 \u0394 \u03947 ^ ^7 j7 7M, also\n"
    "             before 9 11 13 (maj9, \u039413); minor-major mM7 mMaj7 m(maj7) -\u03947; the\n"
    "             diminished seventh dim7 \u00B07 o7 \u00BA; 6/9 69 6add9\n"
    "  suspended  sus (sus4), sus4, sus2, sus9 (as sus2); 7sus 9sus 13sus; 4 alone is sus4\n"
    "  added      add9 add2 add11 add4 add13 add6, a bare 2 (add9); addE adds the note E\n"
    "  altered    b5 #5 b9 #9 #11 b13 (or - and + for b and #), in parentheses or not, apart by\n"
    "             commas, spaces or nothing: C7(b9,#11), C7b9#11, C7-9; -5 is always the flat\n"
    "             fifth; straight after the root - is minor (C-7 is Cm7) and + augmented\n"
    "  alt        the altered dominant as guitarists grip it: the seventh with a raised fifth and\n"
    "             a raised ninth (C7alt: C E G# Bb D#)\n"
    "  left out   no3 omit3 (so C(no3) is C5), no5 omit5, and the same for 7 9 11 13\n"
    "  older      the sign after the number: 7(9+) 7(5b) 6(5b); 7+ (7#5); m#7 m(7#) (mMaj7); A4\n"
    "             (Asus4); a number after / or in () is added: 11/13, 9(11), 7/6, 9(add6)\n"
    "  bass       /E /Bb /F# at the end: the lowest note\n"
    "Capitals read as real books print them (CMA7, CMI7, CSUS); where M and m differ, M is major\n"
    "and m minor. Spaces around a symbol, or before ( or add, do not matter. Where the\n"
    "configuration has a chord type named exactly as written, its notes are taken unless they\n"
    "lack a note the name spells out (C7-5 has the flat fifth); a chord it does not list is read\n"
    "all the same.\n";

// Filled at run time before main, so the initialiser of a global in another source file cannot
// rely on it. The entries are spelled so that ReadDescriptor accepts them: "mmaj7" is the quality
// "m" and then "maj" with 7, giving 0, 3, 7 and 11 semitones.
const std::vector<std::string_view> SuggestedDescriptors = {
    "m",   "7",    "maj7", "m7",   "6",    "m6",      "9",    "m9",    "maj9",  "11",    "13",
    "dim", "dim7", "aug",  "sus2", "sus4", "7sus4",   "add9", "m7b5",  "mmaj7", "5",     "69",
    "7b9", "7#9",  "7#11", "7b13", "7alt", "maj7#11", "m11",  "13#11", "13b9",  "9sus4", "m69",
};

}  // namespace velmora
