// velmora-cli sheet: a printable chord sheet of the chords given, as PDF, SVG or PNG.
#include <exception>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/ChordWords.h"
#include "cli/CommandSupport.h"
#include "cli/Commands.h"
#include "cli/ConfigLocation.h"
#include "cli/ConfigNames.h"
#include "cli/RankedOutput.h"
#include "cli/TuningParsing.h"
#include "files/WriteFile.h"
#include "fingering/Capo.h"
#include "globals/Cp1252.h"
#include "globals/Globals.h"
#include "globals/ReadConfig.h"
#include "globals/Utf8.h"
#include "sheet/ChordEntries.h"
#include "sheet/SheetLayout.h"
#include "sheet/SheetSvg.h"
#include "symbols/ChordSpelling.h"
#include "symbols/NoteWords.h"

namespace velmora::cli {

namespace {

// Turns chord words from the arguments or standard input into a single drawn file. The options are
// checked against each other first, then the tuning is settled, the chords are read into one list,
// and that list is fingered together before anything is laid out. The finished layout goes to the
// built-in SVG writer or to a PDF or PNG painter handed in by the caller, and the resulting bytes
// are written as the last step. Helpers return an error text or a status, and SheetCommand turns
// it into the exit status. A failure at any earlier step therefore leaves the output path
// untouched.
constexpr Reporter Report{"velmora-cli sheet: "};
// The limits and defaults here are plain text. Changing DefaultPngWidth, MinPngWidth, MaxPngWidth,
// MaxCapo or MaxColumns means changing these lines too.
constexpr const char* Usage =
    "usage: velmora-cli sheet [OPTIONS] --output FILE CHORDS...\n"
    "       velmora-cli sheet [OPTIONS] --output FILE -     one chord a line from standard input\n"
    "Writes a chord sheet: the title and the tuning at the top, then a chord box of every chord,\n"
    "row by row, on as many pages as it takes. Each argument is one chord: a chord symbol as lead\n"
    "sheets write it (Am7, Bb, C7(b9,#11), C/G; 'velmora-cli notes --help' tells every form), or\n"
    "its notes separated by blanks or commas (\"C E G\" or C,E,G), the first the root unless a\n"
    "leading 'NOTE:' gives another; with '-' each line is one, and blank lines are skipped. The\n"
    "chords are fingered together as a song, as 'velmora-cli positions --song' fingers them; a\n"
    "chord given again is drawn once, with its fingering where it first appears. Each box shows\n"
    "its finger numbers below the strings (T the thumb) and its barres as bars, under the symbol\n"
    "as it was written (chords given as notes under the name Velmora gives them, the root as\n"
    "written: Bb D F is Bb).\n"
    "The file type follows FILE's name: .pdf (every page, text kept as text), .svg or .png (one\n"
    "page, as long as the boxes need). The file is written whole or not at all.\n"
    "  --config FILE   where chord types and tuning names come from (default: chords.cfg in the\n"
    "                  working directory, else the installed one)\n"
    "  --tuning T      six note names for strings 6 to 1 (E,A,D,G,B,E, the default) or the name\n"
    "                  of a tuning of the configuration\n"
    "  --capo N        a capo at fret N (1 to 12): the chords sound as written, the boxes show\n"
    "                  the fingering above the capo, frets counted from it, each titled with the\n"
    "                  shape it is played from: 'A (G shape)'\n"
    "  --each          every chord's easiest fingering alone, as 'positions --best' prints it\n"
    "  --left-handed   mirrored boxes for a left-handed player: string 1 on the left\n"
    "  --title TEXT    the title at the top, in any script\n"
    "  --columns N     boxes in a row (1 to 10, default 5)\n"
    "  --paper P       a4 (the default) or letter\n"
    "  --size N        the width of a .png in pixels (100 to 4096, default 1240)\n";

constexpr int DefaultPngWidth = 1240;  // an A4 page at 150 dots an inch
constexpr int MinPngWidth = 100;
constexpr int MaxPngWidth = 4096;
// 67,108,864 pixels. At the greatest width, 4096, a picture may be 16,384 pixels high and no more.
// The long long factor keeps the product and later comparisons out of int.
constexpr long long MaxPngPixels = 64LL * 1024 * 1024;

enum class FileType { Pdf, Svg, Png };

// An empty optional means the option was not given, which differs from giving its default: --size
// 1240 with a .svg is refused, while no --size is fine. SheetCommand fills in the defaults where
// the values are used.
struct Options {
  std::optional<std::string> Config, Tuning, Title, Output;
  std::optional<int> Capo, Columns, Size;
  std::optional<Paper> PaperType;
  bool LeftHanded = false;
  bool Each = false;
  // Set by a lone '-'. It excludes Chords, which SheetCommand checks once the arguments are read.
  bool Batch = false;
  bool Help = false;
  std::vector<std::string> Chords;
};

// A whole number from min to max, or nothing.
std::optional<int> WholeNumber(const std::optional<std::string>& text, int min, int max) {
  if (!text) return std::nullopt;
  int n = 0;
  std::size_t used = 0;
  try {
    // std::stoi throws on text without a number, such as an empty string, and on a number too big
    // for int. Both end as no value.
    n = std::stoi(*text, &used);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  // stoi stops at the first character it cannot use, so the count of characters used must cover
  // the whole text: "12x" yields 12 with 2 of 3 characters used and is refused.
  if (used != text->size() || n < min || n > max) return std::nullopt;
  return n;
}

// Reads the arguments; an error text, or nothing.
std::optional<std::string> ReadArguments(const std::vector<std::string>& args, Options& o) {
  // The arguments are taken strictly left to right and the first error ends the reading. When a
  // value option is repeated with good values, the later one replaces the earlier.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const auto text = [&](const char* name, std::optional<std::string>& into) {
      into = OptionValue(args, i, name);
      return into.has_value();
    };
    const auto number = [&](const char* name, int min, int max, std::optional<int>& into) {
      into = WholeNumber(OptionValue(args, i, name), min, max);
      return into.has_value();
    };
    if (arg == "--help" || arg == "-h") {
      // Help ends the reading at once: arguments after it are not looked at, but a bad one before
      // it is still reported.
      o.Help = true;
      return std::nullopt;
    } else if (arg == "-") {
      o.Batch = true;
    } else if (arg == "--left-handed") {
      o.LeftHanded = true;
    } else if (arg == "--each") {
      o.Each = true;
    } else if (IsOption(arg, "--config")) {
      if (!text("--config", o.Config)) return "--config needs a file name";
    } else if (IsOption(arg, "--tuning")) {
      if (!text("--tuning", o.Tuning)) return "--tuning needs six note names (E,A,D,G,B,E) or a tuning name";
    } else if (IsOption(arg, "--title")) {
      if (!text("--title", o.Title)) return "--title needs a text";
    } else if (IsOption(arg, "--output")) {
      if (!text("--output", o.Output)) return "--output needs a file name";
    } else if (IsOption(arg, "--capo")) {
      const auto value = OptionValue(args, i, "--capo");
      o.Capo = value ? ReadCapo(*value) : std::nullopt;
      if (!o.Capo) return "--capo needs a fret from 1 to " + std::to_string(MaxCapo);
    } else if (IsOption(arg, "--columns")) {
      if (!number("--columns", 1, MaxColumns, o.Columns)) return "--columns needs a number from 1 to 10";
    } else if (IsOption(arg, "--size")) {
      if (!number("--size", MinPngWidth, MaxPngWidth, o.Size)) {
        return "--size needs a width in pixels from " + std::to_string(MinPngWidth) + " to " +
               std::to_string(MaxPngWidth);
      }
    } else if (IsOption(arg, "--paper")) {
      const auto name = OptionValue(args, i, "--paper");
      if (name) o.PaperType = PaperNamed(*name);
      // Covers both a missing value and a name that PaperNamed does not know.
      if (!o.PaperType) return "--paper needs a4 or letter";
    } else if (arg.size() > 1 && arg[0] == '-') {
      // This has to stay below the known options, since it catches whatever else starts with '-'.
      // A mistyped option is thus refused and not read as a chord.
      return "unknown option " + Quoted(arg) +
             " (use --config FILE, --tuning T, --capo N, --each, --left-handed, --title TEXT, "
             "--columns N, --paper a4|letter, --size N, --output FILE, or -)";
    } else {
      o.Chords.push_back(arg);
    }
  }
  return std::nullopt;
}

// Judges by the end of the name alone, ignoring case: SHEET.PDF is a PDF and a.svg.png is a PNG.
std::optional<FileType> TypeOf(const std::string& path) {
  if (EndsWithIgnoringCase(path, ".pdf")) return FileType::Pdf;
  if (EndsWithIgnoringCase(path, ".svg")) return FileType::Svg;
  if (EndsWithIgnoringCase(path, ".png")) return FileType::Png;
  return std::nullopt;
}

// One chord as the user wrote it, a symbol or notes, into chords; or why it cannot be drawn
// (status 1 when the configuration a symbol needs is missing or rejected).
std::optional<std::string> AddChord(const std::string& written, ChordReader& reader,
                                    std::vector<SheetChord>& chords, int& status) {
  const ChordRead read = reader.Read(written, std::nullopt);
  if (!read.Chord) {
    // The status is set only when the reader itself fails. The error about too few notes below
    // leaves the caller's value, which starts as ExitFailed.
    status = read.Status;
    return read.Error;
  }
  const WrittenChord& chord = *read.Chord;
  // The least count of three applies to chords given as notes. A shell splits an unquoted C E G
  // into three arguments of one note each, so the message tells how to give them as one.
  if (!chord.Symbol && chord.Notes.Count() < 3) {
    return Quoted(written) + " is " + std::to_string(chord.Notes.Count()) +
           (chord.Notes.Count() == 1 ? " note" : " notes") +
           ": give each chord's notes in one argument, as \"C E G\" or C,E,G";
  }
  // A symbol stands as it was written; notes get the program's own name, the root spelled as
  // written.
  std::string title =
      chord.Symbol ? chord.Symbol->Name : Cp1252ToUtf8(NameAsWritten(chord.Notes, chord.RootName));
  // "None" is no use as a heading over a box, so the user's own text stands in for it.
  if (title == "None") title = written;
  // Exactly one entry is added on success and none on failure. SheetCommand relies on this to
  // match chords with the words they came from.
  chords.push_back({VoiceOf(chord), title});
  return std::nullopt;
}

std::string NoFingering(const std::string& written) {
  return "no fingering of " + Quoted(written) + " in this tuning";
}

// The tuning and its name in the heading; 0, or the exit status once reported.
int ReadTuning(const Options& o, Io io, std::array<int, 7>& tuning, std::string& name) {
  // Note names are tried first, so a text that reads as six notes is never looked up as a tuning
  // name.
  const bool byNotes = o.Tuning && TuningFromNotes(*o.Tuning);
  // The configuration is needed here for a tuning name or when --config was given. With --config
  // it is read even if the tuning is absent or spelled as notes, so a bad file is refused early.
  // Otherwise tuning keeps the caller's default.
  if (!o.Config && (!o.Tuning || byNotes)) {
    if (o.Tuning) tuning = *TuningFromNotes(*o.Tuning);
    return ExitDone;
  }
  const std::string path = ConfigToRead(o.Config, io);
  const ConfigResult config = ReadConfig(path);
  if (!config.Ok()) {
    return Report.Rejected(io, ConfigRefusal(path, *config.Message));
  }
  if (!o.Tuning) return ExitDone;
  const TuningParse parse = ParseTuning(*o.Tuning, config.Tables, path);
  if (!parse.Tuning) return Report.Fail(io, parse.Error);
  tuning = *parse.Tuning;
  if (!byNotes) {
    const int slot = FindByName(config.Tables.Tunings, config.Tables.TuningCount, *o.Tuning);
    // The heading gets the name as the configuration spells it, not as typed, converted to UTF-8.
    // A tuning given as notes leaves the name empty.
    name = Cp1252ToUtf8(config.Tables.Tunings[static_cast<std::size_t>(slot)].Name);
  }
  return ExitDone;
}

}  // namespace

int SheetCommand(const std::vector<std::string>& args, Io io, const SheetPainters& painters) {
  Options o;
  if (const auto error = ReadArguments(args, o)) return Report.Fail(io, *error);
  if (o.Help) {
    io.Out << Usage << ExitStatusText({.OutputFile = true, .Pictures = true});
    return Report.FinishOutput(io);
  }
  if (o.Batch && !o.Chords.empty())
    return Report.Fail(io, "'-' reads the chords from standard input; give no chords with it");
  if (!o.Batch && o.Chords.empty())
    return Report.Fail(io, "give the chords to draw, or - to read them one a line");
  if (!o.Output) return Report.Fail(io, "give the file to write with --output FILE (.pdf, .svg or .png)");
  const auto type = TypeOf(*o.Output);
  if (!type) {
    return Report.Fail(io,
                       "cannot tell the file type of " + Quoted(*o.Output) + ": name it .pdf, .svg or .png");
  }
  if (o.Size && type != FileType::Png) return Report.Fail(io, "--size is the width of a .png sheet");
  // A painter may be empty. Checking it here lets the calls further down go ahead without a test
  // of their own, and reports the problem before any chord is read.
  if ((type == FileType::Pdf && !painters.Pdf) || (type == FileType::Png && !painters.Png)) {
    return Report.Fail(io, "this velmora-cli was built without Qt and writes .svg sheets only");
  }

  std::array<int, 7> tuning = StartTuning;
  std::string tuningName;
  if (const int status = ReadTuning(o, io, tuning, tuningName); status != 0) return status;
  const int capo = o.Capo.value_or(0);
  // One reader serves the whole run, for arguments and batch lines alike.
  ChordReader reader(o.Config, io);
  int chordStatus = ExitFailed;

  // Every chord read first: the song is fingered as a whole.
  std::vector<SheetChord> chords;
  std::vector<std::string> written;  // as given, for the messages
  std::vector<long> lines;           // their line numbers in a batch
  if (o.Batch) {
    long line = 0;
    const int status = RunBatch(Report, io, [&](const std::string& text) -> std::optional<std::string> {
      ++line;
      if (SplitWords(text).empty()) return std::nullopt;
      // Both lists grow together, just before AddChord adds its chord, so one index fits all three
      // lists as long as the reading succeeds.
      written.push_back(text);
      lines.push_back(line);
      return AddChord(text, reader, chords, chordStatus);
    });
    // A plain failure from RunBatch becomes ExitRejected when the chord reader had reported a
    // rejected configuration. Other statuses pass through unchanged.
    if (status != 0) return status == ExitFailed && chordStatus == ExitRejected ? ExitRejected : status;
    if (chords.empty()) return Report.Fail(io, "standard input holds no chord");
  } else {
    for (const std::string& chord : o.Chords) {
      written.push_back(chord);
      if (const auto error = AddChord(chord, reader, chords, chordStatus)) {
        return chordStatus == ExitRejected ? Report.Rejected(io, *error) : Report.Fail(io, *error);
      }
    }
  }
  SongOptions song;
  song.Fingering.Capo = capo;
  song.Each = o.Each;
  std::vector<SheetEntry> entries;
  // The answer is matched with chords by index. An empty element is a chord without a fingering,
  // and one such chord ends the run without a sheet.
  const std::vector<std::optional<SheetEntry>> boxes = SongEntries(chords, tuning, song);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (boxes[i]) {
      entries.push_back(*boxes[i]);
    } else if (o.Batch) {
      return Report.Fail(io, "line " + std::to_string(lines[i]) + ": " + NoFingering(written[i]));
    } else {
      return Report.Fail(io, NoFingering(written[i]));
    }
  }

  SheetRequest request;
  request.Title = ValidUtf8(o.Title.value_or(""));
  request.Heading = TuningHeading(tuning, tuningName, o.Capo.value_or(0));
  // Repeats are dropped after the fingering, so a chord played twice still counts twice when the
  // song is fingered as a whole.
  request.Entries = DistinctEntries(entries);
  request.Columns = o.Columns.value_or(DefaultColumns);
  request.PaperType = o.PaperType.value_or(Paper::A4);
  request.LeftHanded = o.LeftHanded;
  // Only a PDF can be split into pages here. SVG and PNG get one page, so no box is left on a page
  // that would not be drawn.
  request.OnePage = type != FileType::Pdf;
  const SheetLayout layout = LayOutSheet(request);

  std::optional<std::string> bytes;
  if (type == FileType::Svg) {
    bytes = SheetSvg(layout);
  } else if (type == FileType::Pdf) {
    bytes = painters.Pdf(layout);
  } else {
    const int width = o.Size.value_or(DefaultPngWidth);
    // The height follows the proportions of the page: a layout 1.5 times as high as wide gives
    // 1860 pixels at width 1240. It is found before painting so that an oversized picture is
    // refused before the painter is asked for it.
    const long long height = static_cast<long long>(width) * layout.Height / layout.Width;
    if (width * height > MaxPngPixels) {
      return Report.Fail(
          io, "a picture of " + std::to_string(width) + " x " + std::to_string(height) +
                  " pixels is too large: give a smaller --size or more --columns, or write a .pdf");
    }
    bytes = painters.Png(layout, width);
  }
  if (!bytes) return Report.Fail(io, "cannot draw the sheet");
  if (const auto error = WriteFile(*o.Output, *bytes)) return Report.Fail(io, CannotWrite(*error));
  return ExitDone;
}

}  // namespace velmora::cli
