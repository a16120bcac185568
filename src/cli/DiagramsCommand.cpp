// velmora-cli diagrams: the diagram text the A key writes for a chord, or for one chord a line;
// or a chord box picture of each of its diagrams.
#include <exception>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/ChordWords.h"
#include "cli/CommandSupport.h"
#include "cli/Commands.h"
#include "cli/DiagramFiles.h"
#include "cli/DiagramWindow.h"
#include "diagrams/ChordBoxSvg.h"
#include "diagrams/DiagramRewrite.h"
#include "files/WriteFile.h"
#include "fingering/Capo.h"
#include "fingering/RankedFingerings.h"
#include "globals/Cp1252.h"
#include "sheet/CapoTitle.h"
#include "symbols/NoteWords.h"

namespace velmora::cli {

namespace {

// Builds chord diagrams in a headless window and writes them as text or as one picture each.
// DiagramsCommand settles the arguments and their conflicts first, then starts the window, fixes
// filter, tuning and capo, and feeds it the chords through AddAllDiagramsOf, so the diagrams pile
// up in the window's one text. Output comes last, through WritePictures or WriteDiagramText, so a
// chord that cannot be read leaves nothing written. Under a capo, or when symbols gave names, the
// text is rewritten before it goes out.
constexpr Reporter Report{"velmora-cli diagrams: "};
constexpr const char* Usage =
    "usage: velmora-cli diagrams [OPTIONS] [--root NOTE] NOTES...\n"
    "       velmora-cli diagrams [OPTIONS] [--root NOTE] -     one chord a line from standard input\n"
    "Prints what the A key writes into a freshly cleared diagram window once the chord is on the\n"
    "fretboard: the tuning, two empty lines, then a diagram of every position, window by window,\n"
    "side by side in blocks of six lines. A chord of fewer than three notes, or with no position,\n"
    "adds nothing. With '-' the chords go into the same window one after the other; a bad line\n"
    "ends the batch and nothing is written. The first note is the root unless --root NOTE or a\n"
    "leading 'NOTE:' gives another.\n"
    "  --config FILE   the configuration (default: chords.cfg in the working directory)\n"
    "  --tuning T      six note names for strings 6 to 1 (E,A,D,G,B,E, the default) or the name\n"
    "                  of a tuning of the configuration\n"
    "  --filter        leave out the positions a hand cannot hold\n"
    "  --output FILE   write the text to FILE as Save does (Windows-1252, CR LF after every\n"
    "                  line) instead of printing it\n"
    "  --svg DIR       instead of the text, a chord box picture of every diagram into the\n"
    "                  existing folder DIR, one SVG file each; prints the paths, one a line\n"
    "  --png DIR       the same pictures as PNG files, drawn on white\n"
    "  --size N        the width of a PNG in pixels (16 to 4096, default 280); the height\n"
    "                  keeps the SVG's proportion, 8 to 7\n"
    "  --left-handed   the pictures mirrored for a left-handed player: string 1 on the left\n"
    "Pictures are named NNN-NAME.svg or .png: NNN counts from 001 in the text's order (more\n"
    "digits when there are more than 999); in NAME letters, digits, '#', '+' and '-' stay, the\n"
    "diminished seventh sign is spelled 'dim7' and anything else, '/' too, becomes '_'. An older\n"
    "file of the same name is replaced. When one file cannot be written, the folder is left as it\n"
    "was before the run.\n"
    "Instead of the notes, one chord symbol as lead sheets and songbooks write it (Am7, Bb,\n"
    "C7(b9), C/G; 'velmora-cli notes --help' tells every form); a slash chord's bass is the\n"
    "lowest note of every diagram, and its diagrams are named as the symbol is written (when\n"
    "Windows-1252 holds its signs).\n"
    "  --capo N        a capo on fret N (1 to 12): the header names the strings as they sound,\n"
    "                  the frets are counted from the capo; a picture is titled as its chord\n"
    "                  sounds, with the shape played: 'A (G shape)'\n";

constexpr int DefaultPngWidth = 280;
constexpr int MinPngWidth = 16;
constexpr int MaxPngWidth = 4096;

// The chord on an empty fretboard as the Shift key puts it (its first position shown), then A.
void AddAllDiagramsOf(Logic& window, const WrittenChord& chord) {
  Globals& g = window.State();
  // The chord travels through the window state: notes, root and the ready flag are set before
  // ChordToFretboard, which gets no arguments.
  g.ChordNotes = chord.Notes;
  g.RootNote = chord.Root;
  g.ChordReady = 0;  // as a note source leaves it: Shift makes a chord of three notes ready
  window.ChordToFretboard();
  window.AddAllDiagrams();
}

// Where the pictures go and how they are drawn.
struct PictureOptions {
  // DiagramsCommand refuses both folders at once, so after its checks at most one of them is set.
  std::optional<std::string> SvgFolder, PngFolder;
  std::optional<int> Width;
  bool LeftHanded = false;

  // Takes args[i] when it is --svg, --png or --size, stepping i over the value; returns whether
  // it did. error is set for a missing or bad value.
  bool Take(const std::vector<std::string>& args, std::size_t& i, std::optional<std::string>& error) {
    const std::string& arg = args[i];
    if (arg == "--left-handed") {
      LeftHanded = true;
    } else if (IsOption(arg, "--svg")) {
      SvgFolder = OptionValue(args, i, "--svg");
      if (!SvgFolder) error = "--svg needs a folder";
    } else if (IsOption(arg, "--png")) {
      PngFolder = OptionValue(args, i, "--png");
      if (!PngFolder) error = "--png needs a folder";
    } else if (IsOption(arg, "--size")) {
      const auto value = OptionValue(args, i, "--size");
      // Stays 0 when the value is missing, which is below the smallest width.
      int n = 0;
      std::size_t used = 0;
      try {
        // stoi stops at the first character that is no digit and tells in used how far it came:
        // '280px' gives 280 with used 3.
        if (value) n = std::stoi(*value, &used);
      } catch (const std::exception&) {
        // stoi throws when there is no number or it does not fit an int; 0 marks both cases for
        // the test below.
        used = 0;
      }
      // The whole word must have been read: '280px' has used 3 but size 5 and is refused, as are
      // 15 and 4097.
      if (!value || used == 0 || used != value->size() || n < MinPngWidth || n > MaxPngWidth) {
        error = "--size needs a width in pixels from " + std::to_string(MinPngWidth) + " to " +
                std::to_string(MaxPngWidth);
      }
      // Stored even when the value was refused; the caller stops on error before Width is used.
      Width = n;
    } else {
      return false;
    }
    return true;
  }

  // Empty when neither folder is given, which is how callers tell pictures from text. The
  // reference is to a member, so it lasts no longer than the options.
  const std::optional<std::string>& Folder() const { return SvgFolder ? SvgFolder : PngFolder; }
};

// The picture of every chord diagram of the text into the folder, all or none, and their paths
// on the output. Returns the exit status.
int WritePictures(Io io, const DiagramText& text, const PictureOptions& pictures, const PngRenderer& png,
                  int capo) {
  const auto& diagrams = text.ChordDiagrams();
  std::vector<FileToWrite> files;
  std::vector<ChordBoxDrawing> boxes;
  // The total goes into every file name along with the number, since the count of digits depends
  // on it.
  const int count = static_cast<int>(diagrams.size());
  for (int n = 0; n < count; ++n) {
    const ChordDiagram& d = diagrams[static_cast<std::size_t>(n)];
    const std::string name = PictureFileName(n + 1, count, d.Name, pictures.SvgFolder ? ".svg" : ".png");
    // Under a capo a box is titled as the chord sounds, with the shape the hand makes.
    boxes.push_back(DrawChordBox(
        ChordBoxOf(CapoTitle(Cp1252ToUtf8(d.Name), capo), d.Frets, std::nullopt, pictures.LeftHanded)));
    // The path is final here, but a PNG has no bytes yet: they are filled in below, once all boxes
    // are drawn together.
    files.push_back({PathIn(*pictures.Folder(), name), pictures.SvgFolder ? ChordBoxSvg(boxes.back()) : ""});
  }
  if (pictures.PngFolder && !files.empty()) {
    // In the 8 to 7 proportion the usage text gives, width 280 makes height 245. Width 100 makes
    // 87.5, and the half divisor added before the integer division turns that into 88.
    const int width = pictures.Width.value_or(DefaultPngWidth);
    // Rounded to the nearest pixel, so the picture is not stretched.
    const int height = (width * ChordBoxHeight + ChordBoxWidth / 2) / ChordBoxWidth;
    const auto pngs = png(boxes, width, height);
    // Pictures are matched to files by index alone, so a different count would leave files without
    // bytes or read past the end.
    if (!pngs || pngs->size() != files.size()) {
      return Report.Fail(io, "cannot draw the PNG pictures");
    }
    for (std::size_t i = 0; i < files.size(); ++i) files[i].Bytes = (*pngs)[i];
  }
  // All files go in one call, after every picture is drawn, so a drawing failure touches no file.
  // The paths are printed only once the writing has succeeded.
  if (const auto error = WriteFiles(files)) return Report.Fail(io, CannotWrite(*error));
  for (const FileToWrite& file : files) io.Out << file.Path << '\n';
  return Report.FinishOutput(io);
}

}  // namespace

// Checks run from cheap to costly: single arguments, their combinations, a chord given as notes,
// the picture folder, and only then the configuration and the window. Each failure returns at once
// with its own status, so a later step may rely on all the earlier ones.
int DiagramsCommand(const std::vector<std::string>& args, Io io, const PngRenderer& png) {
  WindowOptions options;
  PictureOptions pictures;
  ChordArguments chord;
  bool filter = false;
  int capo = 0;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // Fresh for each argument, so it can only speak of the one being read.
    std::optional<std::string> error;
    if (args[i] == "--filter") {
      filter = true;
    } else if (IsOption(args[i], "--capo")) {
      const auto value = OptionValue(args, i, "--capo");
      const auto fret = value ? ReadCapo(*value) : std::nullopt;
      if (!fret) error = "--capo needs a fret from 1 to " + std::to_string(MaxCapo);
      capo = fret.value_or(0);
    } else if (!options.Take(args, i, error) && !pictures.Take(args, i, error)) {
      // Reached only by arguments that both option groups declined. An option of theirs with a
      // missing value counts as taken, so its own error is the one reported.
      error = chord.Take(args, i,
                         "(use --config FILE, --tuning T, --filter, --root NOTE, --output FILE, --svg DIR, "
                         "--png DIR, --size N, --capo N, --left-handed, or -)");
    }
    if (error) return Report.Fail(io, *error);
    // Acted on as soon as it is met: '--size 5 --help' fails on the size, while '--help --size 5'
    // prints the help and never reads the size.
    if (chord.Help) {
      io.Out << Usage << ExitStatusText({.OutputFile = true, .Pictures = true});
      return Report.FinishOutput(io);
    }
  }
  // Options may come in any order, so combinations are judged only after the loop has seen them
  // all.
  if (const auto error = chord.Conflict()) return Report.Fail(io, *error);
  if ((options.Output ? 1 : 0) + (pictures.SvgFolder ? 1 : 0) + (pictures.PngFolder ? 1 : 0) > 1) {
    return Report.Fail(io, "give only one of --output, --svg and --png");
  }
  if (pictures.Width && !pictures.PngFolder) return Report.Fail(io, "--size is the width of --png pictures");
  if (pictures.LeftHanded && !pictures.Folder()) {
    return Report.Fail(io, "--left-handed mirrors the --svg and --png pictures; give one of them");
  }
  // The renderer is passed in by the caller and may be empty; testing it here keeps WritePictures
  // from calling an empty one.
  if (pictures.PngFolder && !png) {
    return Report.Fail(io, "--png needs Qt's SVG renderer, and this velmora-cli was built without Qt");
  }
  // A single chord is read before the configuration, so a typing mistake is named first.
  std::optional<WrittenChord> single;
  // A symbol cannot be read yet, because its chord types come from the configuration; it waits for
  // the reader below, as batch lines do.
  if (!chord.Batch && !ChordReader::IsSymbolLine(chord.Notes, chord.Root)) {
    ChordRead read = ChordReader::ReadNotes(chord.Notes, chord.Root);
    if (!read.Chord) return Report.Fail(io, read.Error);
    single = std::move(read.Chord);
  }
  // Tested before the window is started, so a bad folder is reported before any diagram is worked
  // out.
  if (const auto& folder = pictures.Folder()) {
    if (const auto problem = FolderProblem(*folder)) {
      return Report.Fail(io, "cannot write into " + Quoted(*folder) + ": " + *problem);
    }
  }

  HeadlessWindow headless;
  if (const int status = headless.Start(Report, io, options, 1); status != 0) return status;
  Logic& window = headless.Window();
  // Filter and tuning are set after Start, which loads the configuration and applies --tuning, and
  // before the first chord, so that every diagram is made under the same settings.
  window.State().FilterOn = filter ? 1 : 0;
  // The capo is applied to whatever tuning Start settled on, so --tuning names the open strings
  // without the capo.
  window.State().Tuning = CapoTuning(window.State().Tuning, capo);
  window.ClearDiagrams();
  // A symbol names a chord type of the configuration just read; a slash chord's bass takes the
  // root's place as the lowest note the window's search holds.
  ChordReader reader(window.State());
  std::vector<DiagramNames> names;
  auto addSymbolOrNotes = [&](const std::string& line) -> std::optional<std::string> {
    ChordRead read = reader.Read(line, chord.Root);
    if (!read.Chord) return read.Error;
    // For C/G the root handed to the window becomes G, while the diagrams are still named from the
    // symbol.
    if (read.Chord->Bass) read.Chord->Root = *read.Chord->Bass;
    // The diagrams of one chord are those from this count up to the count afterwards. If a first
    // symbol adds 5 and a second adds 3, their ranges are 0 to 5 and 5 to 8, the end not included;
    // a chord that adds none has an empty range.
    const std::size_t before = window.Diagrams().ChordDiagrams().size();
    AddAllDiagramsOf(window, *read.Chord);
    const auto& symbol = read.Chord->Symbol;
    // A chord written as notes has no symbol, and a symbol may yield no diagram name; both get no
    // entry in names, so no new name is asked for their diagrams.
    const auto name = symbol ? DiagramNameOf(symbol->Name) : std::nullopt;
    if (name) names.push_back({before, window.Diagrams().ChordDiagrams().size(), *name});
    return std::nullopt;
  };
  if (single) {
    // Notes carry neither a symbol nor a slash bass, so the naming step is passed by.
    AddAllDiagramsOf(window, *single);
  } else if (!chord.Batch) {
    if (const auto error = addSymbolOrNotes(chord.Notes)) return Report.Fail(io, *error);
  } else {
    const int status = RunBatch(Report, io, addSymbolOrNotes);
    // The diagrams so far exist only in the window, so returning here drops them and writes
    // neither text nor pictures.
    if (status != 0) return status;
  }
  // With no capo and no names there is nothing to rewrite, and the window's own text goes out as
  // it is.
  if (capo > 0 || !names.empty()) {
    // Each fret the capo sits up the neck is one fewer to play: a capo on fret 2 passes FretCount
    // - 2. The rewritten text is local, so it is written out inside this block.
    const DiagramText text =
        RewrittenDiagrams(window.Diagrams(), window.State().Tuning, FretCount - capo, names);
    if (pictures.Folder()) return WritePictures(io, text, pictures, png, capo);
    return WriteDiagramText(Report, io, text, options.Output);
  }
  if (pictures.Folder()) return WritePictures(io, window.Diagrams(), pictures, png, capo);
  return WriteDiagramText(Report, io, window.Diagrams(), options.Output);
}

}  // namespace velmora::cli
