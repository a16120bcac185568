// velmora-cli song: ChordPro files to song sheets and songbooks (PDF, SVG, PNG), to ChordPro
// text transposed, or to their chord grid as text.
#include <algorithm>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "cli/CommandSupport.h"
#include "cli/Commands.h"
#include "cli/ConfigLocation.h"
#include "cli/ConfigNames.h"
#include "cli/PageOptions.h"
#include "cli/TuningParsing.h"
#include "drawing/TextMetrics.h"
#include "files/ReadFile.h"
#include "files/WriteFile.h"
#include "fingering/Capo.h"
#include "fingering/FretsText.h"
#include "globals/Cp1252.h"
#include "globals/Globals.h"
#include "globals/ReadConfig.h"
#include "sheet/SheetLayout.h"
#include "sheet/SheetSvg.h"
#include "sheet/SongGrid.h"
#include "sheet/SongLayout.h"
#include "songs/ReadChordPro.h"
#include "songs/SongFileText.h"
#include "songs/Transposition.h"
#include "songs/WriteChordPro.h"

namespace velmora::cli {

namespace {

// Turns ChordPro files into song sheets, transposed ChordPro text or a printed chord grid.
// SongCommand settles the arguments and the output type first, then reads every input into a
// SongFile before anything is written. ChordPro output leaves early and needs no configuration;
// the other outputs read one, work out a chord grid for each song and gather SongSheets. Those
// sheets point into the parsed songs, so the list of files must stay unchanged while they are in
// use. Warnings go to standard error as each file is handled, and pictures are all drawn in memory
// before the first is written.
constexpr Reporter Report{"velmora-cli song: "};
// The limits and defaults stand here as plain digits, so a change to MaxTranspose, MaxCapo or the
// PNG width constants has to be repeated in this text. The same goes for the file endings that
// TypeOf accepts.
constexpr const char* Usage =
    "usage: velmora-cli song [OPTIONS] --output OUT FILE...   (or - for standard input)\n"
    "       velmora-cli song [OPTIONS] --chords FILE...\n"
    "Reads songs in ChordPro: lyrics with [chords] before the syllables they fall on, and\n"
    "{directives} such as {title: ...}, {key: G}, {capo: 2}, {start_of_chorus} ... {end_of_chorus},\n"
    "{comment: ...}, {start_of_tab}, {start_of_grid}, {define: ...} (see the man page). Each file,\n"
    "and each {new_song} in one, is a song; several songs make a songbook.\n"
    "The output follows OUT's name: .pdf (a songbook, each song from a new page, its text\n"
    "searchable), .svg or .png (one picture a song: NAME.svg for one, NAME-01.svg ... for several),\n"
    ".cho, .chopro, .pro or .crd (the ChordPro text again, with only its chords and keys moved by\n"
    "--transpose). A sheet shows the song's details, its lines with the chords over their\n"
    "syllables, and the chord grid: a box of every chord in the song's own {define} shape or in\n"
    "the fingering that makes the whole song easiest to play, as 'velmora-cli positions --song'\n"
    "chooses it. --chords prints that grid instead: NAME, a tab, the six frets, a tab, the six\n"
    "fingers (string 6 first, x muted, 0 open, T the thumb; 'none' when no hand holds it), one\n"
    "line a chord in the order of first appearance. Warnings (a chord that cannot be read, a directive\n"
    "left open) are FILE:LINE: lines on standard error; the song is written all the same.\n"
    "The files are written whole or not at all.\n"
    "  --config FILE     the configuration whose chord types and tunings are read (default:\n"
    "                    chords.cfg in the working directory, else the installed one)\n"
    "  --tuning T        six note names for strings 6 to 1 (E,A,D,G,B,E, the default) or the\n"
    "                    name of a tuning of the configuration\n"
    "  --transpose N     move every chord N semitones (-24 to 24), spelled for the new key; adds\n"
    "                    to a song's own {transpose}\n"
    "  --capo N          a capo at fret N (1 to 12): the chords sound as shown, the boxes show\n"
    "                    the shapes above the capo, titled as a chord sheet titles them: A (G\n"
    "                    shape) (a song's own {capo} means its chords are the shapes played above it)\n"
    "  --each            each chord's easiest fingering alone, not the song's together\n"
    "  --left-handed     mirrored boxes: string 1 on the left\n"
    "  --paper P         a4 (the default) or letter\n"
    "  --diagrams WHERE  the chord grid at the bottom (the default) or the top of the song\n"
    "  --no-diagrams     no chord grid\n"
    "  --size N          the width of a .png in pixels (100 to 4096, default 1240)\n";

// The limit for one input, file or standard input, not for all of them together.
constexpr std::size_t MostFileBytes = 16 * 1024 * 1024;

enum class FileType { Pdf, Svg, Png, ChordPro };

// The optional members keep "not given" apart from a given default, which lets SongCommand refuse
// --size for anything but a .png and fill in the default width or paper only where it is used.
struct Options {
  std::optional<std::string> Config, Tuning, Output;
  std::optional<int> Transpose, Capo, Size;
  std::optional<Paper> PaperType;
  DiagramPlace Diagrams = DiagramPlace::Bottom;
  bool LeftHanded = false;
  bool Each = false;
  bool Chords = false;
  bool Help = false;
  std::vector<std::string> Files;
};

// Fills o from left to right and returns the text of the first error, or nothing. When an option
// is repeated with good values the last one wins, while file names add up in the order typed,
// which is also the order of the songs in the output.
std::optional<std::string> ReadArguments(const std::vector<std::string>& args, Options& o) {
  bool noDiagrams = false, diagramsAt = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Both i and args are captured by reference, so OptionValue works on the loop's own index.
    // False means that the option had no value.
    const auto text = [&](const char* name, std::optional<std::string>& into) {
      into = OptionValue(args, i, name);
      return into.has_value();
    };
    if (arg == "--help" || arg == "-h") {
      // Help ends the reading at once: mistakes after it go unnoticed, but one before it has
      // already been returned as an error.
      o.Help = true;
      return std::nullopt;
    } else if (arg == "-") {
      // A lone "-" is kept as a file name like the others; SongCommand recognises it when it reads
      // the inputs.
      o.Files.push_back(arg);
    } else if (arg == "--left-handed") {
      o.LeftHanded = true;
    } else if (arg == "--each") {
      o.Each = true;
    } else if (arg == "--chords") {
      o.Chords = true;
    } else if (arg == "--no-diagrams") {
      // Remembered apart from o.Diagrams, because a later --diagrams would overwrite None and the
      // conflict could no longer be seen. With the two flags it is found in either order.
      noDiagrams = true;
      o.Diagrams = DiagramPlace::None;
    } else if (IsOption(arg, "--config")) {
      if (!text("--config", o.Config)) return "--config needs a file name";
    } else if (IsOption(arg, "--tuning")) {
      if (!text("--tuning", o.Tuning)) return "--tuning needs six note names (E,A,D,G,B,E) or a tuning name";
    } else if (IsOption(arg, "--output")) {
      if (!text("--output", o.Output)) return "--output needs a file name";
    } else if (IsOption(arg, "--transpose")) {
      o.Transpose = WholeNumber(OptionValue(args, i, "--transpose"), -MaxTranspose, MaxTranspose);
      if (!o.Transpose) return "--transpose needs semitones from -24 to 24";
    } else if (IsOption(arg, "--capo")) {
      const auto value = OptionValue(args, i, "--capo");
      if (value) o.Capo = ReadCapo(*value);
      if (!o.Capo) return "--capo needs a fret from 1 to " + std::to_string(MaxCapo);
    } else if (IsOption(arg, "--size")) {
      if (auto error = ReadPngWidth(args, i, o.Size)) return error;
    } else if (IsOption(arg, "--paper")) {
      if (auto error = ReadPaper(args, i, o.PaperType)) return error;
    } else if (IsOption(arg, "--diagrams")) {
      const auto where = OptionValue(args, i, "--diagrams");
      if (!where || (*where != "top" && *where != "bottom")) return "--diagrams needs top or bottom";
      diagramsAt = true;
      o.Diagrams = *where == "top" ? DiagramPlace::Top : DiagramPlace::Bottom;
    } else if (arg.size() > 1 && arg[0] == '-') {
      // Whatever still begins with a dash here is a mistyped option. A file whose name begins with
      // one can be given as ./-name, since only the first character is looked at.
      return "unknown option " + Quoted(arg) +
             " (use --config FILE, --tuning T, --transpose N, --capo N, --left-handed, --paper a4|letter, "
             "--diagrams top|bottom, --no-diagrams, --each, --size N, --output OUT, --chords, or -)";
    } else {
      o.Files.push_back(arg);
    }
  }
  if (noDiagrams && diagramsAt) return "--no-diagrams leaves the grid out; give no --diagrams with it";
  return std::nullopt;
}

// Goes by the ending alone, in either case, so "Set.PDF" is a Pdf; nothing is returned for other
// names. Each ending begins with a dot, and NumberedPath relies on that to find where to put its
// number.
std::optional<FileType> TypeOf(const std::string& path) {
  if (EndsWithIgnoringCase(path, ".pdf")) return FileType::Pdf;
  if (EndsWithIgnoringCase(path, ".svg")) return FileType::Svg;
  if (EndsWithIgnoringCase(path, ".png")) return FileType::Png;
  for (const char* ending : {".cho", ".chopro", ".pro", ".crd"}) {
    if (EndsWithIgnoringCase(path, ending)) return FileType::ChordPro;
  }
  return std::nullopt;
}

// Standard input whole, or nothing when it cannot be read or holds more than `most` bytes.
std::variant<std::string, ReadError> ReadAll(std::istream& in, std::size_t most) {
  std::string bytes;
  char buffer[65536];
  // The last read usually comes up short: it sets the stream's fail state but still leaves bytes
  // in the buffer, and the gcount test is what keeps them. The read after that delivers nothing
  // and ends the loop.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
    // Checked after every block, so endless input is given up at most one buffer past the limit.
    // Exactly `most` bytes are still accepted.
    if (bytes.size() > most) return ReadError{"larger than " + std::to_string(most / (1024 * 1024)) + " MB"};
  }
  // Reaching the end also leaves the stream failed; only bad() tells a real read error from that.
  if (in.bad()) return ReadError{"a read failed"};
  return bytes;
}

// A file of songs as read, under the name its warnings give it.
struct SongFile {
  // For standard input this is "-", so its warnings read "-:LINE: message".
  std::string Name;
  // Kept beside the parsed songs because WriteChordPro transposes this text, not the parsed form.
  std::string Text;
  ChordProRead Read;
};

// "song.svg" for one song, "song-01.svg", "song-02.svg" ... for several.
std::string NumberedPath(const std::string& path, std::size_t index, std::size_t count) {
  if (count == 1) return path;
  const std::size_t dot = path.rfind('.');
  // At least two digits, and more when count has more: picture 1 of 12 is "-01", picture 1 of 100
  // is "-001". As index is below count, the number is never longer than width and the subtraction
  // below cannot wrap around.
  const std::size_t width = std::max<std::size_t>(2, std::to_string(count).size());
  std::string number = std::to_string(index + 1);
  number.insert(0, width - number.size(), '0');
  // The number goes before the last dot, which must exist; SongCommand passes only paths that
  // TypeOf has accepted.
  return path.substr(0, dot) + "-" + number + path.substr(dot);
}

void Warn(Io io, const std::string& file, const SongWarning& warning) {
  // The line is put together first and passed through TerminalText whole, so the file name gets
  // the same treatment as the message.
  io.Err << TerminalText(file + ":" + std::to_string(warning.Line) + ": " + warning.Message) << '\n';
}

// Every warning of a file, by line.
void WarnAll(Io io, const std::string& file, std::vector<SongWarning> warnings) {
  // Warnings from reading come before those from the grids in the list, so sorting is needed to
  // mix them by line. A stable sort keeps the order of several warnings on one line.
  std::stable_sort(warnings.begin(), warnings.end(),
                   [](const SongWarning& a, const SongWarning& b) { return a.Line < b.Line; });
  for (const SongWarning& w : warnings) Warn(io, file, w);
}

// The ChordPro text again, transposed: one file, or the songs of all joined.
int WriteChordPro(const Options& o, Io io, const std::vector<SongFile>& files) {
  std::vector<std::string> texts;
  for (const SongFile& file : files) {
    WarnAll(io, file.Name, file.Read.Warnings);
    // Without --transpose the shift is 0, and the text still takes the same path.
    texts.push_back(TransposedChordPro(file.Text, o.Transpose.value_or(0)));
  }
  if (const auto error = WriteFile(*o.Output, JoinedChordPro(texts)))
    return Report.Fail(io, CannotWrite(*error));
  return ExitDone;
}

}  // namespace

int SongCommand(const std::vector<std::string>& args, Io io, const SongPainters& painters) {
  Options o;
  if (const auto error = ReadArguments(args, o)) return Report.Fail(io, *error);
  if (o.Help) {
    io.Out << Usage << ExitStatusText({.OutputFile = true, .Pictures = true});
    return Report.FinishOutput(io);
  }
  if (o.Files.empty()) return Report.Fail(io, "give the ChordPro files to read, or - for standard input");
  // Standard input can be read through only once; a second "-" would find it already at its end.
  if (std::count(o.Files.begin(), o.Files.end(), "-") > 1) return Report.Fail(io, "give - at most once");
  if (o.Chords && o.Output)
    return Report.Fail(io, "--chords prints the chord grid; give no --output with it");
  // With the check before it, this leaves exactly one of --chords and --output. From here on, type
  // is set just when an output was named, and *o.Output may be used once the --chords branch has
  // returned.
  if (!o.Chords && !o.Output) {
    return Report.Fail(
        io,
        "give the file to write with --output OUT (.pdf, .svg, .png, .cho, .chopro, .pro or .crd), "
        "or --chords");
  }
  std::optional<FileType> type;
  if (o.Output) {
    type = TypeOf(*o.Output);
    if (!type) {
      return Report.Fail(io, "cannot tell the file type of " + Quoted(*o.Output) +
                                 ": name it .pdf, .svg, .png, .cho, .chopro, .pro or .crd");
    }
    if (o.Size && type != FileType::Png) return Report.Fail(io, "--size is the width of a .png song sheet");
    // Either painter may be empty. Refusing here, before any input is read, is what allows the
    // later calls to painters.Pdf and painters.Png without another test.
    if ((type == FileType::Pdf && !painters.Pdf) || (type == FileType::Png && !painters.Png)) {
      return Report.Fail(io, "this velmora-cli was built without Qt and writes .svg and ChordPro files only");
    }
  }

  std::vector<SongFile> files;
  std::size_t songCount = 0;
  for (const std::string& name : o.Files) {
    auto read = name == "-" ? ReadAll(io.In, MostFileBytes) : ReadWholeFile(name, MostFileBytes);
    if (const auto* error = std::get_if<ReadError>(&read)) {
      return Report.Fail(io, "cannot read " + (name == "-" ? std::string("standard input") : Quoted(name)) +
                                 ": " + error->Reason);
    }
    std::optional<std::string> text = SongFileText(std::get<std::string>(read));
    if (!text) {
      return Report.Fail(io, "cannot read " + (name == "-" ? std::string("standard input") : Quoted(name)) +
                                 ": not a text file");
    }
    SongFile file{name, std::move(*text), {}};
    // Parsed from the text in its place in file, after the move out of the local variable, which
    // no longer holds it.
    file.Read = ReadChordPro(file.Text);
    songCount += file.Read.Songs.size();
    files.push_back(std::move(file));
  }
  if (songCount == 0) {
    return Report.Fail(
        io, (files.size() == 1 ? Quoted(files.front().Name) + " holds" : std::string("the files hold")) +
                " no song");
  }
  // With --chords type is empty, which compares unequal to ChordPro, so the grid is still worked
  // out.
  if (type == FileType::ChordPro) return WriteChordPro(o, io, files);

  // The chords are read against the configuration's chord types.
  const std::string configPath = ConfigToRead(o.Config, io);
  const ConfigResult config = ReadConfig(configPath);
  if (!config.Ok()) return Report.Rejected(io, ConfigRefusal(configPath, *config.Message));
  SongGridOptions gridOptions;
  std::string tuningText;
  if (o.Tuning) {
    const TuningParse parse = ParseTuning(*o.Tuning, config.Tables, configPath);
    if (!parse.Tuning) return Report.Fail(io, parse.Error);
    gridOptions.Tuning = *parse.Tuning;
    const int slot = FindByName(config.Tables.Tunings, config.Tables.TuningCount, *o.Tuning);
    // Note names win over a tuning of the same name, as in ParseTuning. The slot test also matters
    // for the table access below, since 0 means that no entry was found.
    const bool named = !TuningFromNotes(*o.Tuning) && slot > 0;
    // The sheet gets a tuning heading when the notes differ from the default or the tuning was
    // asked for by name. Typing the default as E,A,D,G,B,E therefore leaves the heading empty.
    if (gridOptions.Tuning != StartTuning || named) {
      tuningText = TuningHeading(
          gridOptions.Tuning,
          named ? Cp1252ToUtf8(config.Tables.Tunings[static_cast<std::size_t>(slot)].Name) : "");
    }
  }
  gridOptions.Capo = o.Capo;
  gridOptions.Transpose = o.Transpose.value_or(0);
  gridOptions.Each = o.Each;

  std::vector<SongSheet> sheets;
  // One cache serves the songs of all files; the tables and the grid options stay the same for
  // every call that shares it.
  SongGridCache cache;
  for (const SongFile& file : files) {
    // A copy for the whole file, to which each of its songs adds its grid's warnings, so that
    // WarnAll can sort them together.
    std::vector<SongWarning> warnings = file.Read.Warnings;
    for (const Song& song : file.Read.Songs) {
      SongGrid grid = GridOfSong(song, config.Tables, gridOptions, &cache);
      warnings.insert(warnings.end(), grid.Warnings.begin(), grid.Warnings.end());
      // The sheet keeps the address of the song inside files, so files must not grow or shrink
      // after this. The capo is the one the grid reports, not the --capo option. The entries are
      // moved out last, after the warnings have been copied.
      sheets.push_back({&song, gridOptions.Transpose, grid.Capo, tuningText, std::move(grid.Entries)});
    }
    WarnAll(io, file.Name, std::move(warnings));
  }

  if (o.Chords) {
    std::vector<SheetEntry> all;
    for (const SongSheet& sheet : sheets) all.insert(all.end(), sheet.Grid.begin(), sheet.Grid.end());
    // Repeats are dropped over all songs at once, so a chord shared by two songs is not listed
    // again for the second.
    for (const SheetEntry& entry : DistinctEntries(all)) {
      std::optional<HandShape> hand;
      // Without fingers, hand stays empty and FingersText has to write the column for a shape with
      // no fingering.
      if (entry.Fingers) hand = HandShape{.Finger = *entry.Fingers};
      io.Out << entry.Title << '\t' << FretsText(entry.Frets) << '\t' << FingersText(hand) << '\n';
    }
    return Report.FinishOutput(io);
  }

  const std::unique_ptr<TextMetrics> metrics =
      painters.Metrics ? painters.Metrics() : std::make_unique<FixedRatioMetrics>();
  SongSheetOptions options;
  options.PaperType = o.PaperType.value_or(Paper::A4);
  options.Diagrams = o.Diagrams;
  options.LeftHanded = o.LeftHanded;
  if (type == FileType::Pdf) {
    // All songs go into one layout, so that the songbook is a single document.
    const auto pdf = painters.Pdf(LayOutSongs(sheets, options, *metrics));
    if (!pdf) return Report.Fail(io, "cannot draw the songs");
    if (const auto error = WriteFile(*o.Output, *pdf)) return Report.Fail(io, CannotWrite(*error));
    return ExitDone;
  }

  // One picture a song, each one page as long as the song needs.
  options.OnePage = true;
  // Pictures are collected before any is written, so a song that cannot be drawn, or is too large,
  // stops the command with no file touched.
  std::vector<FileToWrite> pictures;
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    // Each song is laid out alone, which puts it on page 0 of its own layout, the page SheetSvg is
    // asked for.
    const SheetLayout layout = LayOutSongs({sheets[i]}, options, *metrics);
    std::optional<std::string> bytes;
    if (type == FileType::Svg) {
      bytes = SheetSvg(layout, 0, MeasuredFonts);
    } else {
      const int width = o.Size.value_or(DefaultPngWidth);
      // The height follows from the song's length, so the size can be judged only after layout,
      // and must be before the painter is asked for the picture.
      if (const auto error = PngTooLarge(layout, width, "give a smaller --size, or write a .pdf"))
        return Report.Fail(io, *error);
      bytes = painters.Png(layout, width);
    }
    if (!bytes) return Report.Fail(io, "cannot draw the songs");
    pictures.push_back({NumberedPath(*o.Output, i, sheets.size()), std::move(*bytes)});
  }
  const auto error =
      pictures.size() == 1 ? WriteFile(pictures.front().Path, pictures.front().Bytes) : WriteFiles(pictures);
  if (error) return Report.Fail(io, CannotWrite(*error));
  return ExitDone;
}

}  // namespace velmora::cli
