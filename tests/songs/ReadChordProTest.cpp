// Reading ChordPro: lines and directives to what is read, each song told as a few readable lines
// (its details, then one line an item with the chords at their byte offsets), and the warnings.
#include "songs/ReadChordPro.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

// The names of the model's kinds, in the order of their enumerators.
const char* SectionName(SectionKind kind) {
  // The cast enumerator is the index and nothing checks it, so a kind added to SectionKind needs
  // its name at the same place here. The names carry their own trailing blank and the first is
  // empty, so Describe can put the result straight before the item's kind: "chorus " and "lyrics"
  // give "chorus lyrics", no section gives plain "lyrics".
  static const char* const names[] = {"", "verse ", "chorus ", "bridge ", "tab ", "grid ", "other "};
  return names[static_cast<int>(kind)];
}

const char* KindName(ItemKind kind) {
  // Indexed by the enumerator like the section names, but without a trailing blank, since Describe
  // puts its own blank before whatever follows.
  static const char* const names[] = {"lyrics", "comment", "tab",    "grid",    "blank",
                                      "start",  "end",     "recall", "new page"};
  return names[static_cast<int>(kind)];
}

const char* StyleName(TextStyle style) {
  // Serves both a comment's whole style and the style of a run inside a line, so a changed word
  // here changes the expected text of both.
  static const char* const names[] = {"plain", "bold", "italic", "highlight", "boxed"};
  return names[static_cast<int>(style)];
}

// Writes a shape from string 6 down to string 1, as a define directive lists it. The string number
// is the index and element 0 is not read: elements 1 to 6 holding 0 1 2 2 0 -1 give "x 0 2 2 1 0".
// Fingers go through here too, so a negative finger also shows as x.
std::string Frets(const std::array<int, 7>& frets) {
  std::string text;
  for (int s = 6; s >= 1; --s) {
    const int f = frets[static_cast<std::size_t>(s)];
    text += (s < 6 ? " " : "") + (f < 0 ? std::string("x") : std::to_string(f));
  }
  return text;
}

// "title: ..." and the like for the details given, then one line an item:
// "L3 chorus lyrics "Swing low" D@6 G@17" (annotations as *TEXT@N, no-chord marks as !TEXT@N),
// with the styled runs as {bold 0-4}, a comment's style after its text.
std::string Describe(const Song& song) {
  // The details come out in a fixed order, not in the order of the file, and expected texts must
  // follow it. In MetadataAndTheirShortForms the key stands before the capo in the input but after
  // it in the result.
  std::string d;
  const SongMeta& m = song.Meta;
  // One line a value, so repeated directives show how many were kept and in what order; an empty
  // list adds nothing.
  const auto list = [&](const char* name, const std::vector<std::string>& values) {
    for (const std::string& v : values) d += std::string(name) + ": " + v + "\n";
  };
  if (!m.Title.empty()) d += "title: " + m.Title + "\n";
  list("subtitle", m.Subtitles);
  list("artist", m.Artists);
  list("composer", m.Composers);
  list("lyricist", m.Lyricists);
  // The pairs must all deduce to one type for this braced list to be looped over, so a detail held
  // as another type, such as the capo, is written apart.
  for (const auto& [name, value] :
       {std::pair{"album", m.Album}, std::pair{"year", m.Year}, std::pair{"tempo", m.Tempo},
        std::pair{"time", m.Time}, std::pair{"copyright", m.Copyright}}) {
    if (!value.empty()) d += std::string(name) + ": " + value + "\n";
  }
  // Tests that a capo was given, not that it is above zero, so a capo of 0 would be shown.
  if (m.Capo) d += "capo: " + std::to_string(*m.Capo) + "\n";
  // The key's place in the file is left out here; ReadChordProSourceTest checks it.
  for (const KeyAt& key : song.Keys) d += "key: " + key.Text + "\n";
  // The frets shown are counted from the nut, with the base fret already worked in: base-fret 2
  // with x 1 3 1 2 1 is expected as x 2 4 2 3 2.
  for (const ChordDefine& define : song.Defines) {
    d += "define: " + define.Name + " " + Frets(define.Frets);
    if (define.Fingers) d += " fingers " + Frets(*define.Fingers);
    d += "\n";
  }
  for (const SongItem& item : song.Items) {
    d += "L" + std::to_string(item.Line) + " " + SectionName(item.Section) + KindName(item.Kind);
    // An empty text gets no quotes at all, which keeps blank lines, section ends and page breaks
    // down to "L3 blank" and the like.
    if (!item.Text.empty()) d += " \"" + item.Text + "\"";
    if (item.Kind == ItemKind::Comment) d += std::string(" ") + StyleName(item.Style);
    // Offsets count bytes of the item's text, in which the brackets no longer stand. In "Alles
    // [D]schläft, [A7]einsam" the ä takes two bytes, so A7 is at 16, though 15 letters and blanks
    // come before it.
    for (const ChordAt& c : item.Chords) {
      d += std::string(" ") +
           (c.Kind == ChordKind::Annotation ? "*"
            : c.Kind == ChordKind::NoChord  ? "!"
                                            : "") +
           c.Text + "@" + std::to_string(c.Offset);
      // The chord's text stays as written and the transposition in force is told beside it: a G
      // after {transpose: 2} is "G@0^2". A bare {transpose} sets it back to 0, and then nothing is
      // added.
      if (c.Transpose != 0) d += "^" + std::to_string(c.Transpose);
    }
    // Runs are byte ranges of the text with the marks taken out, and the end is one past the last
    // byte: "Swing" at the start of a line is 0-5, and "sweet" in "Swing low, sweet chariot" is
    // 11-16.
    for (const StyledRun& r : item.Runs) {
      d += std::string(" {") + StyleName(r.Style) + " " + std::to_string(r.Begin) + "-" +
           std::to_string(r.End) + "}";
    }
    d += "\n";
  }
  return d;
}

// Warnings belong to the whole read and not to a song, so they follow the last song. No songs and
// no warnings give an empty text, which is what the cases of blank input expect.
std::string DescribeAll(const ChordProRead& read) {
  std::string d;
  for (std::size_t i = 0; i < read.Songs.size(); ++i) {
    if (i > 0) d += "--\n";
    d += Describe(read.Songs[i]);
  }
  for (const SongWarning& w : read.Warnings)
    d += "warning L" + std::to_string(w.Line) + ": " + w.Message + "\n";
  return d;
}

// One input and the whole description expected of it. Name becomes part of the test's name.
struct ReadCase {
  const char* Name;
  std::string Text;
  std::string Read;
};

class ReadChordProTest : public testing::TestWithParam<ReadCase> {};

// Compares the full description, so an extra item or an unexpected warning fails a case as surely
// as a wrong chord. The input is printed on failure.
TEST_P(ReadChordProTest, ReadsWhatAPlayerWrote) {
  EXPECT_EQ(DescribeAll(ReadChordPro(GetParam().Text)), GetParam().Read) << GetParam().Text;
}

// Some literals are split right after a hex escape because an escape takes in every hex digit that
// follows: "\xA4ft" would read the f as part of the number. Keep such splits when editing. Line
// numbers in the expected texts count all lines of the input, also those that give no item, such
// as directives and # lines.
const ReadCase ReadCases[] = {
    {"ChordsStandBeforeTheirSyllable", "Swing [D]low, sweet [G]chari[D]ot\n",
     "L1 lyrics \"Swing low, sweet chariot\" D@6 G@17 D@22\n"},
    {"AChordAtTheStartAndAtTheEnd", "[G]Amazing grace, how sweet the [G7]\n",
     "L1 lyrics \"Amazing grace, how sweet the \" G@0 G7@29\n"},
    {"ALineOfChordsAlone", "[C]   [G]  [Am]\n", "L1 lyrics \"     \" C@0 G@3 Am@5\n"},
    {"OffsetsCountBytesOfUtf8",
     "Alles [D]schl\xC3\xA4"
     "ft, [A7]einsam wacht\n",
     "L1 lyrics \"Alles schl\xC3\xA4"
     "ft, einsam wacht\" D@6 A7@16\n"},
    {"AnnotationsAndNoChord", "[*Riff]Oh, [N.C.]Su[D]sanna\n",
     "L1 lyrics \"Oh, Susanna\" *Riff@0 !N.C.@4 D@6\n"},
    {"BlanksInBracketsAndEmptyBrackets", "[ Em ]Scar[]borough\n", "L1 lyrics \"Scarborough\" Em@0\n"},
    {"MetadataAndTheirShortForms",
     "{title: Amazing Grace}\n{st: New Britain}\n{t: Second title}\n{artist: Traditional}\n"
     "{composer: Anonymous}\n{lyricist: John Newton}\n{meta: album Hymns}\n{year: 1779}\n"
     "{key: G}\n{capo: 2}\n{tempo: 80}\n{time: 3/4}\n{copyright: Public domain}\n",
     "title: Amazing Grace\nsubtitle: New Britain\nsubtitle: Second title\nartist: Traditional\n"
     "composer: Anonymous\nlyricist: John Newton\nalbum: Hymns\nyear: 1779\ntempo: 80\ntime: 3/4\n"
     "copyright: Public domain\ncapo: 2\nkey: G\n"},
    {"DirectivesInAnyCaseWithOrWithoutColon", "{TITLE:Greensleeves}\n{Key Am}\n  {c:  Slowly  }  \n",
     "title: Greensleeves\nkey: Am\nL3 comment \"Slowly\" plain\n"},
    {"CommentsInTheirStyles",
     "{c: Intro}\n{ci: softly}\n{cb: Coda}\n{highlight: Key change}\n{comment_italic: rit.}\n"
     "{comment_box: x2}\n{comment: end}\n",
     "L1 comment \"Intro\" plain\nL2 comment \"softly\" italic\nL3 comment \"Coda\" boxed\n"
     "L4 comment \"Key change\" highlight\nL5 comment \"rit.\" italic\nL6 comment \"x2\" boxed\n"
     "L7 comment \"end\" plain\n"},
    {"ChorusVerseAndBridgeSections",
     "{sov: Verse 1}\nI [D]looked over Jordan\n{eov}\n{soc}\n[D]Swing low\n{eoc}\n"
     "{start_of_bridge}\n[A7]home\n{end_of_bridge}\n{chorus}\n{chorus: Chorus twice}\n",
     "L1 verse start \"Verse 1\"\nL2 verse lyrics \"I looked over Jordan\" D@2\nL3 verse end\n"
     "L4 chorus start\nL5 chorus lyrics \"Swing low\" D@0\nL6 chorus end\nL7 bridge start\n"
     "L8 bridge lyrics \"home\" A7@0\nL9 bridge end\nL10 chorus recall\n"
     "L11 chorus recall \"Chorus twice\"\n"},
    {"ALabelGivenAsAnAttribute", "{start_of_chorus label=\"Refrain\"}\nla\n{end_of_chorus}\n",
     "L1 chorus start \"Refrain\"\nL2 chorus lyrics \"la\"\nL3 chorus end\n"},
    {"TabIsVerbatimWithTabStops", "{sot}\ne|--0--[x]--{c: no}|\n\tB|--1--|\n{eot}\n",
     "L1 tab start\nL2 tab tab \"e|--0--[x]--{c: no}|\"\nL3 tab tab \"        B|--1--|\"\nL4 tab end\n"},
    {"GridChordsBetweenTheBarLines",
     "{start_of_grid}\nA  || G . . . | C~D . Em . | % | N.C. |\n{end_of_grid}\n",
     "L1 grid start\nL2 grid grid \"A  || G . . . | C~D . Em . | % | N.C. |\" G@6 C@16 D@18 Em@22\nL3 grid "
     "end\n"},
    {"HashLinesAreTheFilesOwnComments",
     "# arranged for the choir\nHome, [G]home on the range\n#[C]not this\n",
     "L2 lyrics \"Home, home on the range\" G@6\n"},
    {"BlankLinesAndLinesOfBlanks", "[G]one\n\n   \ntwo\n",
     "L1 lyrics \"one\" G@0\nL2 blank\nL3 blank\nL4 lyrics \"two\"\n"},
    {"CrLfAndAByteOrderMark", "\xEF\xBB\xBF{title: Red River Valley}\r\nFrom this [D]valley\r\n\r\n",
     "title: Red River Valley\nL2 lyrics \"From this valley\" D@10\nL3 blank\n"},
    {"TransposeHoldsFromWhereItStands",
     "[G]one\n{transpose: 2}\n[G]two\n{transpose: -3}\n[G]three\n{transpose}\n[G]four\n",
     "L1 lyrics \"one\" G@0\nL3 lyrics \"two\" G@0^2\nL5 lyrics \"three\" G@0^-3\nL7 lyrics \"four\" G@0\n"},
    {"DefinesInEveryForm",
     "{define: Am base-fret 1 frets x 0 2 2 1 0 fingers 0 0 2 3 1 0}\n"
     "{define: Bm7 base-fret 2 frets x 1 3 1 2 1}\n{define G 1 3 2 0 0 0 3}\n{define: D7:}\n"
     "{chord: F base-fret 1 frets 1 3 3 2 1 1 fingers 1 3 4 2 1 1}\n",
     "define: Am x 0 2 2 1 0 fingers x 0 2 3 1 0\ndefine: Bm7 x 2 4 2 3 2\ndefine: G 3 2 0 0 0 3\n"
     "define: F 1 3 3 2 1 1 fingers 1 3 4 2 1 1\n"},
    {"InlineMarksAndMarkup", "{highlight: Swing} [D]low, <b>sweet</b> <i>cha</i>riot\n",
     "L1 lyrics \"Swing low, sweet chariot\" D@6 {highlight 0-5} {bold 11-16} {italic 17-20}\n"},
    {"ASpanIsTakenOut", "<span color=\"red\">[Am]There</span> is a house\n",
     "L1 lyrics \"There is a house\" Am@0\n"},
    {"AnotherInstrumentsDirectivesArePassedOver",
     "{title-piano: Not this}\n{title-guitar: This}\n{start_of_chorus-ukulele}\nla\n{end_of_chorus}\n"
     "{c-guitar!: nor this}\nda\n",
     "title: This\nL7 lyrics \"da\"\n"},
    {"UnknownDirectivesAreSkipped", "{textfont: Times}\n{columns: 2}\n{x_mine: yes}\n[C]la\n",
     "L4 lyrics \"la\" C@0\n"},
    {"NewSongStartsASong", "{new_song}\n{t: First}\n[C]one\n{ns}\n{t: Second}\n[G]two\n",
     "title: First\nL3 lyrics \"one\" C@0\n--\ntitle: Second\nL6 lyrics \"two\" G@0\n"},
    {"NewPage", "one\n{np}\n{new_page}\ntwo\n",
     "L1 lyrics \"one\"\nL2 new page\nL3 new page\nL4 lyrics \"two\"\n"},
    {"AnUnclosedDirectiveIsPrintedAsLyrics", "{title: Oh! Susanna\n[G]I come from Alabama\n",
     "L1 lyrics \"{title: Oh! Susanna\"\nL2 lyrics \"I come from Alabama\" G@0\n"
     "warning L1: directive \"{title\" has no closing \"}\"; the line is printed as lyrics\n"},
    {"AnUnclosedChordIsPrintedAsWritten", "Oh, [D Susanna\n",
     "L1 lyrics \"Oh, [D Susanna\"\nwarning L1: chord \"[D Susanna\" has no closing \"]\"\n"},
    {"UnclosedSectionsAndBlocks", "{soc}\nla\n{sov}\nda\n{sot}\ne|--\n",
     "L1 chorus start\nL2 chorus lyrics \"la\"\nL3 chorus end\nL3 verse start\nL4 verse lyrics \"da\"\n"
     "L5 tab start\nL6 tab tab \"e|--\"\nL6 tab end\nL6 verse end\n"
     "warning L1: {soc} is not closed before {sov}\nwarning L5: {sot} is not closed\n"
     "warning L3: {sov} is not closed\n"},
    {"BadValuesAreWarnings",
     "{capo: thirteen}\n{capo: 13}\n{transpose: up}\n{define: E frets 0 2 2 1 0}\n"
     "{define: E frets 0 2 2 1 0 0 fingers 0 2 3 1 0 9}\n{define: Q base-fret 30 frets 1 1 1 1 1 1}\n",
     "define: E 0 2 2 1 0 0\n"
     "warning L1: {capo: thirteen} needs a fret from 0 to 12\nwarning L2: {capo: 13} needs a fret from 0 to "
     "12\n"
     "warning L3: {transpose: up} needs semitones from -24 to 24\n"
     "warning L4: {define: E} needs six frets, string 6 first\n"
     "warning L5: {define: E}: the fingers are six numbers from 0 to 4, string 6 first; they are left out\n"
     "warning L6: {define: Q} needs a base fret from 1 to 24\n"},
    {"BytesThatAreNotUtf8AreWindows1252", "Caf\xE9 [C]cr\xE8me\nna\xEFve\n",
     "L1 lyrics \"Caf\xC3\xA9 cr\xC3\xA8me\" C@6\nL2 lyrics \"na\xC3\xAFve\"\n"
     "warning L1: not UTF-8: bytes that are not are read as Windows-1252\n"},
    {"LyricsInAnyScript",
     "[Am]\xD0\x9A\xD0\xB0\xD0\xBB\xD0\xB8\xD0\xBD\xD0\xBA\xD0\xB0 [E7]\xE6\xA1\x9C isn\xE2\x80\x99t\n",
     "L1 lyrics \"\xD0\x9A\xD0\xB0\xD0\xBB\xD0\xB8\xD0\xBD\xD0\xBA\xD0\xB0 \xE6\xA1\x9C isn\xE2\x80\x99t\" "
     "Am@0 E7@15\n"},
    {"NothingIsNoSong", "", ""},
    {"BlankLinesAloneAreNoSong", "\n\n# a note\n", ""},
};

// GoogleTest takes letters, digits and underscores in these names and wants them unique within the
// suite, so a new case needs a Name of that form that no other case has.
INSTANTIATE_TEST_SUITE_P(Lines, ReadChordProTest, testing::ValuesIn(ReadCases),
                         [](const testing::TestParamInfo<ReadCase>& info) {
                           return std::string(info.param.Name);
                         });

// The byte order mark and the CR LF are there to be counted: places in the file are those of the
// original bytes, not of the text after reading. The mark takes 3 bytes and "{key: " 6, so the
// key's G is at 9. The second line starts at 13, which puts the D of the first chord at 20, while
// its offset in the lyrics is 6.
TEST(ReadChordProSourceTest, ChordsAndKeysKnowTheirBytesInTheFile) {
  const std::string text = "\xEF\xBB\xBF{key: G}\r\nSwing [D]low, sweet [G]chari[D/F#]ot\r\n";
  const ChordProRead read = ReadChordPro(text);
  // ASSERT ends the test here, where EXPECT would go on to index an empty vector.
  ASSERT_EQ(read.Songs.size(), 1u);
  const Song& song = read.Songs[0];
  ASSERT_EQ(song.Keys.size(), 1u);
  EXPECT_EQ(text.substr(song.Keys[0].Source.Offset, song.Keys[0].Source.Length), "G");
  ASSERT_EQ(song.Items.size(), 1u);
  for (const ChordAt& chord : song.Items[0].Chords) {
    // The source range covers what is inside the brackets, without the brackets themselves, so a
    // writer can replace just those bytes.
    EXPECT_EQ(text.substr(chord.Source.Offset, chord.Source.Length), chord.Text);
    // Key is an index into song.Keys, and this song has one key.
    EXPECT_EQ(chord.Key, 0) << chord.Text;
  }
  // The loop compares a chord with its own bytes and would also pass if the bass were cut off
  // both; this pins the slash chord as a whole.
  EXPECT_EQ(song.Items[0].Chords.back().Text, "D/F#");
}

TEST(ReadChordProSourceTest, AChordBeforeTheFirstKeyIsInThatKey) {
  const ChordProRead read = ReadChordPro("[Em]one\n{key: Em}\n[G]two\n{key: A}\n[A]three\n");
  ASSERT_EQ(read.Songs.size(), 1u);
  const Song& song = read.Songs[0];
  // The key directives give no items, so items 0, 1 and 2 are the three lines of lyrics.
  ASSERT_EQ(song.Items.size(), 3u);
  // [Em] stands above the first key directive and still gets index 0, the same as [G] below it.
  // Only the chord after {key: A} moves on to index 1.
  EXPECT_EQ(song.Items[0].Chords[0].Key, 0);
  EXPECT_EQ(song.Items[1].Chords[0].Key, 0);
  EXPECT_EQ(song.Items[2].Chords[0].Key, 1);
}

TEST(ReadChordProSourceTest, LineNumbersCountFromTheFilesStart) {
  const ChordProRead read = ReadChordPro("{t: One}\n[C]a\n{ns}\n\n{t: Two}\n[Xq7]b\n");
  ASSERT_EQ(read.Songs.size(), 2u);
  EXPECT_EQ(read.Songs[1].FirstLine, 4);
  EXPECT_EQ(read.Songs[1].Items.back().Line, 6);
}

}  // namespace
}  // namespace velmora
