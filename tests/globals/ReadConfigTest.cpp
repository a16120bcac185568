// The chords.cfg reader: accepted files fill the tables, every fault gives its one message.
#include "globals/ReadConfig.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {
namespace {

// Builds small configurations in memory, mostly from the valid lines below with one spot broken,
// and hands them to ReadConfigText; ExpectOutcome then compares the counts or the message. The
// sections come in the order chords, scales, tunings, so a text needs valid entries of the other
// kinds for the entry under test to be reached. Two tests go through ReadConfig with real paths:
// one for the fixture file, one for paths that must be refused.
const std::string FixturesDir = VELMORA_FIXTURES_DIR "/config";

// Each line ended by CR LF, as Windows writes the file.
std::string Lines(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) text.append(line).append("\r\n");
  return text;
}

std::string FileBytes(const std::string& path) {
  // Binary mode keeps the CR bytes that the line-end test looks for. A file that cannot be opened
  // gives an empty string.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Replace(std::string text, std::string_view from, std::string_view to) {
  // The search goes on after the inserted text, so a replacement that contains the searched text
  // is not replaced again. The searched text must not be empty, or the loop would not end.
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// Blanks after the last entry up to a total size.
std::string PaddedTo(std::string text, long size) {
  // A size below the text's length would cut the text instead; the callers pass sizes far above
  // it.
  text.resize(static_cast<std::size_t>(size), ' ');
  return text;
}

// The marker gives the kind of entry: ^ a chord with six numbers, ~ a scale with twelve, % a
// tuning with six.
const std::string Chord = "^maj,1,5,8,1,5,8";
// The first scale entry goes to slot 0 and is not counted, so a text with this line alone expects
// no scales, and one with a second scale after it expects one.
const std::string User = "~user,1,1,1,1,1,1,1,1,1,1,1,1";
const std::string Major = "~Major,1,3,5,6,8,10,12,1,1,1,1,1";
const std::string Standard = "%Standard,5,10,3,8,12,5";

struct Case {
  const char* What;
  std::string Text;
  std::string Message;  // empty: accepted with the counts below
  // The counts are compared for accepted texts only, so rejected cases leave them out.
  int Chords = 0;
  int Scales = 0;
  int Tunings = 0;
};

// An accepted file has the case's counts; a rejected one its message and no tables at all.
void ExpectOutcome(const Case& c, const ConfigResult& r) {
  if (c.Message.empty()) {
    // The message is read only if the assertion fails, which is when there is one.
    ASSERT_TRUE(r.Ok()) << *r.Message;
    EXPECT_EQ(r.Tables.ChordCount, c.Chords);
    EXPECT_EQ(r.Tables.ScaleCount, c.Scales);
    EXPECT_EQ(r.Tables.TuningCount, c.Tunings);
  } else {
    ASSERT_FALSE(r.Ok());
    EXPECT_EQ(*r.Message, c.Message);
    // Entries read before the fault must not remain: a bad tuning after a good chord still leaves
    // the chord count at 0.
    EXPECT_EQ(r.Tables.ChordCount, 0);
    EXPECT_TRUE(r.Tables.Chords[1].Name.empty());
  }
}

TEST(ReadConfig, AcceptsOrRejectsEachFileWithItsMessage) {
  // An entry's amount is judged before its values: five numbers ending in 99 give the amount
  // message. A name runs to the next comma, even across a line end. So the tilde in "see ~ below"
  // starts a scale named " below", CR LF, "^m", which then finds six numbers where twelve are
  // needed. In the same way "50% off," starts a tuning named " off".
  const std::vector<Case> cases = {
      {"empty file", "", "No chords in chords.cfg !"},
      {"text only", Lines({"just words, 1,5,8", "~ and %"}), "No chords in chords.cfg !"},
      {"caret as the last character", "header\r\n^", "No chords in chords.cfg !"},
      {"no tilde", Lines({Chord, Standard}), "No scales in chords.cfg !"},
      {"tilde as the last character", Lines({Chord}) + "~", "No scales in chords.cfg !"},
      {"no percent", Lines({Chord, User, Major}), "No tunings in chords.cfg !"},
      {"percent as the last character", Lines({Chord, User}) + "%", "No tunings in chords.cfg !"},

      {"five chord numbers", Lines({Chord, "^x,1,5,8,1,5", User, Standard}),
       "Invalid amount of data ! Chord: x"},
      {"eleven scale numbers", Lines({Chord, User, "~Major,1,3,5,6,8,10,12,1,1,1,1", Standard}),
       "Invalid amount of data ! Scale: Major"},
      {"three tuning numbers", Lines({Chord, User, "%Std,5,10,3"}), "Invalid amount of data ! Tuning: Std"},
      {"the amount message beats the value message", Lines({"^x,1,5,8,1,99", User, Standard}),
       "Invalid amount of data ! Chord: x"},
      {"value 0", Lines({"^x,1,5,0,1,5,8", User, Standard}), "Invalid value ! Chord: x"},
      {"value 13", Lines({Chord, User, "~Major,1,3,5,6,8,10,13,1,1,1,1,1", Standard}),
       "Invalid value ! Scale: Major"},
      {"a blank before the comma", Lines({Chord, User, "%Std,5 ,10,3,8,12,5"}),
       "Invalid value ! Tuning: Std"},
      {"a sign", Lines({"^x,1,+5,8,1,5,8", User, Standard}), "Invalid value ! Chord: x"},
      {"an empty number", Lines({"^x,1,,8,1,5,8", User, Standard}), "Invalid value ! Chord: x"},
      {"a 30-digit number", Lines({Chord, User, "%Std,5,10,3,8,12," + std::string(30, '9')}),
       "Invalid value ! Tuning: Std"},
      {"a 30-digit run of low bytes", Lines({Chord, User, "%Std,5,10,3,8,12," + std::string(30, '\x01')}),
       "Invalid value ! Tuning: Std"},
      {"names are bytes as read", Lines({"^x \xba y,0,5,8,1,5,8", User, Standard}),
       "Invalid value ! Chord: x \xba y"},

      {"the worked-example shape", Lines({Chord, "^m,1,4,8,1,4,8", User, Major, Standard}), "", 2, 1, 1},
      {"a single scale entry lists no scale", Lines({Chord, User, Standard}), "", 1, 0, 1},
      {"leading zeros", Lines({"^x,01,005,8,1,5,8", User, Standard}), "", 1, 0, 1},
      {"a seventh number is ignored", Lines({"^x,1,5,8,1,5,8,99", User, Standard}), "", 1, 0, 1},
      {"a comma after the sixth number", Lines({"^x,1,5,8,1,5,8,", User, Standard}), "", 1, 0, 1},
      {"comment lines between entries",
       Lines({"head: ~ and % are fine here", Chord, "", "chords, 1,2,3 and % too", Chord, User,
              "scales: ^ is fine", Major, "", Standard, "tunings: ^ and ~", "%Drop D,3,10,3,8,12,5",
              "last words"}),
       "", 2, 1, 2},
      {"a tilde in a chord comment starts the scales early",
       Lines({Chord, "see ~ below", "^m,1,4,8,1,4,8", User, Standard}),
       "Invalid amount of data ! Scale:  below\r\n^m"},
      {"a percent in a scale comment starts the tunings early",
       Lines({Chord, User, "50% off, see below", Standard}), "Invalid amount of data ! Tuning:  off"},

      // Bounds: no list shows a longer name, no configuration needs a larger file.
      {"a name of 64 bytes", Lines({"^" + std::string(64, 'n') + ",1,5,8,1,5,8", User, Standard}), "", 1, 0,
       1},
      {"a name of 65 bytes", Lines({"^" + std::string(65, 'n') + ",1,5,8,1,5,8", User, Standard}),
       "Name longer than 64 characters ! Chord: " + std::string(64, 'n') + "..."},
      {"a name that never ends", "^" + std::string(200000, 'x'),
       "Name longer than 64 characters ! Chord: " + std::string(64, 'x') + "..."},
      {"a tuning name as long as a comment line",
       Lines({Chord, User, "%" + std::string(100, 't') + ",5,10,3,8,12,5"}),
       "Name longer than 64 characters ! Tuning: " + std::string(64, 't') + "..."},
      {"a file of exactly 1 MB", PaddedTo(Lines({Chord, User, Standard}), MaxConfigBytes), "", 1, 0, 1},
      {"a file one byte over 1 MB", PaddedTo(Lines({Chord, User, Standard}), MaxConfigBytes + 1),
       "Chords.cfg is larger than 1 MB !"},
  };
  for (const Case& c : cases) {
    // The trace puts the case's name on each failure. A failed ASSERT leaves only ExpectOutcome,
    // so the remaining cases still run.
    SCOPED_TRACE(c.What);
    ExpectOutcome(c, ReadConfigText(c.Text));
  }
}

// The end of the file inside an entry ends the reader; a complete last entry without its line
// end is kept, a cut-off one is reported with the name read so far.
TEST(ReadConfig, EndOfFileInsideAnEntry) {
  // Ends with a line end and has no tuning, so most cases below add just the tuning entry that the
  // end of the file cuts short.
  const std::string start = Lines({Chord, User});
  // With "5,10,99" the file ends after three numbers, so the amount is reported although 99 is out
  // of range too; with all six present, the 13 at the end is reported as a value. A % as the last
  // byte counts as a cut-off entry with an empty name here, because a tuning stands before it;
  // with none before it, the message is that there are no tunings. In "%Sta\x1and" the escape
  // stops before the n, so the name read is "Sta".
  const std::vector<Case> cases = {
      {"no final line end", start + Standard, "", 1, 0, 1},
      {"no final LF after the CR", start + Standard + "\r", "", 1, 0, 1},
      {"last value out of range", start + "%Std,5,10,3,8,12,13", "Invalid value ! Tuning: Std"},
      {"inside the name", start + "%Standard", "Invalid amount of data ! Tuning: Standard"},
      {"inside a number", start + "%Std,5,10,3", "Invalid amount of data ! Tuning: Std"},
      {"inside a number out of range", start + "%Std,5,10,99", "Invalid amount of data ! Tuning: Std"},
      {"after the comma before the last number", start + "%Std,5,10,3,8,12,",
       "Invalid amount of data ! Tuning: Std"},
      {"right after a marker", start + Standard + "\r\n%", "Invalid amount of data ! Tuning: "},
      {"inside a chord name", "^maj", "Invalid amount of data ! Chord: maj"},
      {"inside a scale number", Lines({Chord}) + "~user,1,1,1", "Invalid amount of data ! Scale: user"},
      {"Ctrl-Z ends the file", start + Lines({Standard}) + "\x1a%Bad,99\r\n", "", 1, 0, 1},
      {"Ctrl-Z in a name", start + "%Sta\x1and,5,10,3,8,12,5\r\n", "Invalid amount of data ! Tuning: Sta"},
      {"Ctrl-Z before the scales", Lines({Chord}) + "\x1a" + Lines({User, Standard}),
       "No scales in chords.cfg !"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    const ConfigResult r = ReadConfigText(c.Text);
    ExpectOutcome(c, r);
    // The accepted cases all end in the Standard line. Its sixth number, 5, has to be stored even
    // where no line end follows it.
    if (r.Ok()) {
      EXPECT_EQ(r.Tables.Tunings[1].Name, "Standard");
      EXPECT_EQ(r.Tables.Tunings[1].Values[6], 5);
    }
  }
}

void ExpectWorkedExample(const ConfigResult& r) {
  ASSERT_TRUE(r.Ok()) << *r.Message;
  const ConfigTables& t = r.Tables;
  ASSERT_EQ(t.ChordCount, 3);
  ASSERT_EQ(t.ScaleCount, 2);
  ASSERT_EQ(t.TuningCount, 2);
  EXPECT_EQ(t.Chords[1].Name, "maj");
  EXPECT_EQ(t.Chords[2].Name, "m");
  EXPECT_EQ(t.Chords[3].Name, "7");
  // Values are stored from index 1 and index 0 stays 0, so six numbers need an array of seven.
  EXPECT_EQ(t.Chords[3].Values, (std::array<int, 7>{0, 1, 5, 8, 11, 5, 8}));
  EXPECT_EQ(t.Scales[0].Name, "user");
  EXPECT_EQ(t.Scales[1].Name, "Major");
  EXPECT_EQ(t.Scales[1].Values, (std::array<int, 13>{0, 1, 3, 5, 6, 8, 10, 12, 1, 1, 1, 1, 1}));
  EXPECT_EQ(t.Scales[2].Name, "Minor pentatonic");
  EXPECT_EQ(t.Tunings[1].Name, "Standard");
  EXPECT_EQ(t.Tunings[2].Name, "Drop D");
  EXPECT_EQ(t.Tunings[2].Values, (std::array<int, 7>{0, 3, 10, 3, 8, 12, 5}));
  // Slots past the counts stay empty.
  EXPECT_TRUE(t.Chords[4].Name.empty());
  EXPECT_TRUE(t.Scales[3].Name.empty());
  // 0 is refused as a value in a file, so finding it here shows that no entry was written to the
  // slot.
  EXPECT_EQ(t.Tunings[3].Values[1], 0);
}

TEST(ReadConfig, WorkedExampleFile) {
  const std::string path = FixturesDir + "/example.cfg";
  // The same bytes go in by path and as text, so a difference between the two routes would show.
  ExpectWorkedExample(ReadConfig(path));
  ExpectWorkedExample(ReadConfigText(FileBytes(path)));
}

TEST(ReadConfig, LoneLfEndsALineLikeCrLf) {
  const std::string crlf = FileBytes(FixturesDir + "/example.cfg");
  // Without a CR LF in the fixture the replacement below would change nothing and the test would
  // pass without testing anything. The check on the mixed text has the same purpose.
  ASSERT_NE(crlf.find("\r\n"), std::string::npos);
  ExpectWorkedExample(ReadConfigText(Replace(crlf, "\r\n", "\n")));
  // Line ends mixed within one file.
  const std::string mixed = Replace(crlf, "8\r\n", "8\n");
  ASSERT_NE(mixed, crlf);
  ExpectWorkedExample(ReadConfigText(mixed));
  // An LF still ends a number early.
  EXPECT_EQ(ReadConfigText("^x,1,5,8\n,1,5,8\n~u,1,1,1,1,1,1,1,1,1,1,1,1\n%s,5,10,3,8,12,5\n").Message,
            "Invalid amount of data ! Chord: x");
}

TEST(ReadConfig, TheCharacterAfterAMarkerAlwaysStartsTheName) {
  // The first comma belongs to the name, which then runs to the next comma and becomes ",1". That
  // uses up one number, so the line carries an extra 8 to keep six.
  const ConfigResult r = ReadConfigText(Lines({"^,1,5,8,1,5,8,8", User, Standard}));
  ASSERT_TRUE(r.Ok()) << *r.Message;
  EXPECT_EQ(r.Tables.Chords[1].Name, ",1");
  EXPECT_EQ(r.Tables.Chords[1].Values, (std::array<int, 7>{0, 5, 8, 1, 5, 8, 8}));
}

TEST(ReadConfig, AMarkerRightAfterAClosingCommaIsLost) {
  // The character after the comma that ends the sixth number is passed over unseen.
  const ConfigResult r =
      ReadConfigText(Lines({"^a,1,5,8,1,5,8,^b,1,4,8,1,4,8", "^c,1,5,9,1,5,9", User, Standard}));
  ASSERT_TRUE(r.Ok()) << *r.Message;
  // With its caret passed over, "b,1,4,8,1,4,8" is plain text between entries. Reading resumes at
  // the next caret, so c takes slot 2.
  ASSERT_EQ(r.Tables.ChordCount, 2);
  EXPECT_EQ(r.Tables.Chords[1].Name, "a");
  EXPECT_EQ(r.Tables.Chords[2].Name, "c");
}

// The same sums explain refusals in the cases above: "5 " gives 5 * 10 - 16 = 34 and "+5" gives -5
// * 10 + 5 = -45, both outside 1 to 12. The range check sees the sum, not the characters.
TEST(ReadConfig, BytesEnterTheArithmeticAsDigits) {
  // '/' is -1 and '?' is 15: -1 * 10 + 15 lands on 5, which is accepted.
  const ConfigResult r = ReadConfigText(Lines({"^x,1,/?,8,1,5,8", User, Standard}));
  ASSERT_TRUE(r.Ok()) << *r.Message;
  EXPECT_EQ(r.Tables.Chords[1].Values[2], 5);
}

// Entries past the limits are passed over unseen, so even bad ones there do no harm.
TEST(ReadConfig, EntriesPastTheLimitsAreSkipped) {
  std::string text;
  // Appends entries named by the prefix and a running number from 1. The prefix starts with the
  // marker, and the numbers start with the comma that ends the name.
  auto add = [&text](std::string_view prefix, int count, std::string_view numbers) {
    for (int i = 1; i <= count; ++i)
      text.append(prefix).append(std::to_string(i)).append(numbers).append("\r\n");
  };
  add("^c", 100, ",1,5,8,1,5,8");
  // The chord table is full after 100. These entries have both too few numbers and one out of
  // range, so they would give a message if they were read.
  add("^bad", 3, ",99,,");
  // One more than for chords and tunings: s1 goes to the uncounted slot 0, so 101 entries fill
  // slots 0 to 100 and give a count of 100, with s101 last.
  add("~s", 101, ",1,3,5,6,8,10,12,1,1,1,1,1");
  add("~bad", 2, ",0");
  add("%t", 100, ",5,10,3,8,12,5");
  add("%bad", 5, ",5");
  const ConfigResult r = ReadConfigText(text);
  ASSERT_TRUE(r.Ok()) << *r.Message;
  const ConfigTables& t = r.Tables;
  EXPECT_EQ(t.ChordCount, 100);
  EXPECT_EQ(t.Chords[100].Name, "c100");
  EXPECT_EQ(t.ScaleCount, 100);
  EXPECT_EQ(t.Scales[0].Name, "s1");
  EXPECT_EQ(t.Scales[100].Name, "s101");
  EXPECT_EQ(t.Scales[100].Values[7], 12);
  EXPECT_EQ(t.TuningCount, 100);
  EXPECT_EQ(t.Tunings[1].Name, "t1");
  EXPECT_EQ(t.Tunings[100].Name, "t100");
}

// Only a regular file is read; anything else gets its message at once, never a wait.
TEST(ReadConfig, FilesThatAreNotRegularFilesOrTooLarge) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(::testing::TempDir()) / "velmora-read-config";
  // Clears what an interrupted run may have left, since mkfifo fails when its path already exists.
  fs::remove_all(folder);
  fs::create_directories(folder);
  const std::string fifo = (folder / "fifo.cfg").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string large = (folder / "large.cfg").string();
  // The valid lines come on top of a full 1 MB of blanks, so the size alone is at fault. The
  // unnamed stream closes at the end of the statement, so the file is complete before it is read.
  std::ofstream(large, std::ios::binary)
      << Lines({Chord, User, Standard}) << std::string(MaxConfigBytes, ' ');
  // A link to an endless device: the check has to judge the link's target, not the link.
  fs::create_symlink("/dev/zero", folder / "zero.cfg");

  const std::string notRegular = "Chords.cfg is not a regular file !";
  const struct {
    std::string Path, Message;
  } cases[] = {
      {(folder / "missing" / "chords.cfg").string(), "Chords.cfg not found !"},
      {FixturesDir, notRegular},
      {"/dev/zero", notRegular},
      {(folder / "zero.cfg").string(), notRegular},
      {fifo, notRegular},  // no writer: opening it would wait forever
      {large, "Chords.cfg is larger than 1 MB !"},
  };
  // EXPECT rather than ASSERT, so one wrong message neither hides the others nor skips the removal
  // of the folder.
  for (const auto& c : cases) EXPECT_EQ(ReadConfig(c.Path).Message, c.Message) << c.Path;
  fs::remove_all(folder);
}

}  // namespace
}  // namespace velmora
