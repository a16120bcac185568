// velmora-cli positions: every fingering of a chord, window by window, as the A command visits them.
#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/ChordWords.h"
#include "cli/CommandSupport.h"
#include "cli/Commands.h"
#include "cli/ConfigLocation.h"
#include "cli/RankedOutput.h"
#include "cli/TuningParsing.h"
#include "fingering/Capo.h"
#include "fingering/FretsText.h"
#include "fingering/RankedFingerings.h"
#include "fingering/SongFingering.h"
#include "globals/Cp1252.h"
#include "globals/Globals.h"
#include "globals/ReadConfig.h"
#include "positions/PositionFinder.h"
#include "symbols/NoteWords.h"

namespace velmora::cli {

namespace {

// Lists the fingerings of chords in one of three ways: window by window along the neck, ranked by
// ease, or chosen together for a whole song. PositionsCommand gathers the options, then settles
// the tuning and checks that they agree before it reads a chord. One ChordReader serves the whole
// run. WriteChord answers a single chord or a batch line at once, while the song route collects
// its chords with AddSongChord and writes nothing until the last is read. Both pass back an error
// text and a status, where 1 stands for a configuration that cannot be read.
constexpr Reporter Report{"velmora-cli positions: "};
constexpr const char* Usage =
    "usage: velmora-cli positions [--tuning T] [--filter] [--root NOTE] NOTES...\n"
    "       velmora-cli positions [--tuning T] [--filter] [--root NOTE] -   one chord a line from\n"
    "                                                                     standard input\n"
    "       velmora-cli positions --song [--each] CHORD...|-                a song's chords\n"
    "Prints every window of the chord that has positions, from the first one along the neck:\n"
    "a line 'window FRET STRING', then one line per position with the frets of strings 6 to 1\n"
    "('x' muted, 0 open); an empty line ends each chord. T is six note names for strings 6 to 1\n"
    "(E,A,D,G,B,E, the default) or the name of a tuning in ./chords.cfg. --filter leaves out the\n"
    "positions a hand cannot hold. The first note is the root unless --root NOTE or a leading\n"
    "'NOTE:' gives another.\n"
    "Instead of the notes, one chord symbol as lead sheets and songbooks write it (Bb, Am7,\n"
    "F#m7b5, C7(b9,#11), Cmi add9, C/G; 'velmora-cli notes --help' tells every form); with\n"
    "/BASS every position has that note lowest. A symbol of more than six notes leaves out its\n"
    "fifth.\n"
    "  --config FILE   where chord types and tuning names come from (default ./chords.cfg, else\n"
    "                  the installed one)\n"
    "  --ranked        every fingering of the wider search (fifth left out, inner strings\n"
    "                  muted ...), easiest first, no window lines: the six frets, two blanks,\n"
    "                  the six fingers ('x' muted, 0 open, 1 index .. 4 little, T the thumb,\n"
    "                  or 'none' when no hand can hold it); an empty line ends each chord.\n"
    "                  A slash chord's bass is the lowest pitch of each. --filter keeps only\n"
    "                  those the filter passes and a hand can hold.\n"
    "  --best          only the easiest of --ranked, one line a chord (empty when it has none)\n"
    "  --capo N        a capo on fret N (1 to 12): the chord is what sounds, the frets are\n"
    "                  counted from the capo, as the player sees them\n"
    "  --song          each argument (or each line of -, blank lines skipped) one chord of a\n"
    "                  song, a symbol or its notes: one line a chord as --best prints it, the\n"
    "                  fingerings chosen together so that the whole song is easiest, the hand's\n"
    "                  moves from chord to chord counted in; each among its chord's ten easiest\n"
    "  --each          with --song: every chord's easiest alone, as --best prints it\n";

// Six note names need no configuration; a tuning name is looked up in the configuration
// (./chords.cfg, else the installed one).
TuningParse ParseTuningHere(const std::string& text, const std::optional<std::string>& givenConfig, Io io) {
  // Tried first, so a tuning spelt as notes works even where the configuration is missing or
  // broken.
  if (auto tuning = TuningFromNotes(text)) return {tuning, {}};
  const std::string path = ConfigToRead(givenConfig, io);
  const ConfigResult config = ReadConfig(path);
  if (!config.Ok()) {
    // The true at the end marks a refused configuration, which the command turns into the rejected
    // status. A name that is merely unknown comes back from ParseTuning below.
    return {std::nullopt,
            "tuning " + Quoted(text) +
                " is not six note names, and the configuration, where tuning names come from, " +
                "was refused: " + ConfigRefusal(path, *config.Message),
            true};
  }
  return ParseTuning(text, config.Tables, "chords.cfg");
}

// Ranked, Best and Song exclude one another, and Each needs Song; the command checks this before
// using them. With none of them set, the chord is written window by window. Capo 0 means no capo.
struct Settings {
  std::array<int, 7> Tuning = StartTuning;
  bool Filter = false;
  std::optional<int> Root;
  bool Ranked = false, Best = false, Song = false, Each = false;
  int Capo = 0;
};

// The song's chords read in order, or why one cannot be (status 1 when the configuration a
// symbol needs cannot be read).
std::optional<std::string> AddSongChord(const std::string& line, const Settings& settings,
                                        ChordReader& reader, std::vector<ChordToVoice>& chords, int& status) {
  const ChordRead parse = reader.Read(line, settings.Root);
  // Set on success too, so it always tells about the chord read last and an earlier value cannot
  // linger.
  status = parse.Status;
  if (!parse.Chord) return parse.Error;
  chords.push_back(VoiceOf(*parse.Chord));
  return std::nullopt;
}

// One line a chord: its fingering in the song, or an empty line when it has none.
void WriteSong(std::ostream& out, const std::vector<ChordToVoice>& chords, const Settings& settings) {
  SongOptions options;
  options.Fingering = {settings.Filter, settings.Capo};
  options.Each = settings.Each;
  for (const std::optional<Fingering>& f : FingerSong(chords, settings.Tuning, options)) {
    // A chord without a fingering still gets its line break, so the output lines stay in step with
    // the chords of the song.
    if (f) out << FretsText(f->Frets) << "  " << FingersText(f->Hand);
    out << '\n';
  }
}

// Frets above topFret lie beyond the neck left above a capo: such positions, and windows left
// with none, are not written.
void WriteWindow(std::ostream& out, const PositionFinder& finder, int topFret) {
  // Starts at element 1, as element 0 belongs to no string. One fret too high is enough to drop
  // the position: with topFret 12, a position reaching fret 13 is left out.
  auto reachable = [&](const Position& p) { return *std::max_element(p.begin() + 1, p.end()) <= topFret; };
  bool any = false;
  // A first pass only to learn whether anything will be written, because the window line has to
  // come before its positions.
  for (int i = 1; i <= finder.PositionCount; ++i) any = any || reachable(finder.Positions[i]);
  if (!any) return;
  out << "window " << finder.WindowFret << ' ' << finder.RootString << '\n';
  for (int i = 1; i <= finder.PositionCount; ++i) {
    const Position& position = finder.Positions[i];
    if (!reachable(position)) continue;
    for (int s = StringCount; s >= 1; --s) {
      // The root is held lowest, so the strings numbered above its string are muted. With
      // RootString 5, string 6 prints as 'x' and the line goes on with the frets of strings 5 to
      // 1.
      if (s > finder.RootString) {
        out << 'x';
      } else {
        out << position[s];
      }
      out << (s == 1 ? '\n' : ' ');
    }
  }
}

// Returns an error text, or nothing when the chord's windows were written; status is set to 1
// when the configuration a symbol needs cannot be read.
std::optional<std::string> WriteChord(std::ostream& out, const std::string& line, const Settings& settings,
                                      ChordReader& reader, int& status) {
  const ChordRead parse = reader.Read(line, settings.Root);
  status = parse.Status;
  if (!parse.Chord) return parse.Error;
  // The ranked search is given the capo as an option and does not use the window finder, so this
  // route ends before the Globals are set up.
  if (settings.Ranked || settings.Best) {
    WriteRanked(out, parse, settings.Tuning, {settings.Filter, settings.Capo}, settings.Best);
    return std::nullopt;
  }
  Globals g;
  // The tuning is raised by the capo here, so the finder's frets count from the capo. The neck
  // left for them is shorter, which is why WriteWindow gets FretCount less the capo.
  g.Tuning = CapoTuning(settings.Tuning, settings.Capo);
  g.ChordNotes = parse.Chord->Notes;
  // The finder holds its root lowest: a slash chord's bass takes that place.
  g.RootNote = parse.Chord->Bass.value_or(parse.Chord->Root);
  g.FilterOn = settings.Filter ? 1 : 0;
  g.ChordReady = 1;  // as the A command makes it, whatever the number of notes
  PositionFinder finder;
  // Mode 1 begins the search and mode 2, in the loop, moves on from the window the finder is in.
  // The same finder and unchanged globals must serve both.
  finder.Search(1, g);
  // The first search has tried every window when it found nothing.
  if (finder.PositionCount > 0) {
    // The search goes round in a circle, so the walk ends when it is back at this fret and string.
    // Both are compared, since windows may share a fret. The test comes after the writing, so a
    // chord with a single window is still written once.
    const int startFret = finder.WindowFret;
    const int startString = finder.RootString;
    do {
      WriteWindow(out, finder, FretCount - settings.Capo);
      finder.Search(2, g);
    } while (finder.WindowFret != startFret || finder.RootString != startString);
  }
  // Written even when there was no window, so a reader of the output can count chords by their
  // empty lines.
  out << '\n';
  return std::nullopt;
}

}  // namespace

int PositionsCommand(const std::vector<std::string>& args, Io io) {
  Settings settings;
  // The tuning is kept as text until the loop is over, because a --config after it may still
  // change where its name is looked up.
  std::optional<std::string> tuningText, givenConfig;
  ChordArguments chord;
  std::vector<std::string> songWords;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--filter") {
      settings.Filter = true;
    } else if (arg == "--ranked" || arg == "--best") {
      (arg == "--ranked" ? settings.Ranked : settings.Best) = true;
    } else if (arg == "--song" || arg == "--each") {
      (arg == "--song" ? settings.Song : settings.Each) = true;
    } else if (IsOption(arg, "--capo")) {
      const auto value = OptionValue(args, i, "--capo");
      const auto capo = value ? ReadCapo(*value) : std::nullopt;
      if (!capo) return Report.Fail(io, "--capo needs a fret from 1 to " + std::to_string(MaxCapo));
      settings.Capo = *capo;
    } else if (IsOption(arg, "--config")) {
      givenConfig = OptionValue(args, i, "--config");
      if (!givenConfig) return Report.Fail(io, "--config needs a file name");
    } else if (IsOption(arg, "--tuning")) {
      tuningText = OptionValue(args, i, "--tuning");
      if (!tuningText) return Report.Fail(io, "--tuning needs six note names (E,A,D,G,B,E) or a tuning name");
    } else {
      // Take adds chord words to Notes, so a longer text afterwards shows that this argument was a
      // chord and not an option such as --root. With --song Am F G, three entries go into
      // songWords.
      const std::size_t before = chord.Notes.size();
      if (const auto error = chord.Take(args, i,
                                        "(use --config FILE, --tuning T, --filter, --ranked, --best, --song, "
                                        "--each, --capo N, --root NOTE, or -)")) {
        return Report.Fail(io, *error);
      }
      if (chord.Notes.size() > before) songWords.push_back(arg);  // one chord of a song
    }
    // Help ends the run at once, before the checks for options that do not go together.
    if (chord.Help) {
      io.Out << Usage << ExitStatusText();
      return Report.FinishOutput(io);
    }
  }
  settings.Root = chord.Root;
  if (tuningText) {
    const TuningParse tuning = ParseTuningHere(*tuningText, givenConfig, io);
    // Only a refused configuration counts as rejected; a tuning that is unknown or badly written
    // is an ordinary mistake on the command line.
    if (!tuning.Tuning)
      return tuning.ConfigRefused ? Report.Rejected(io, tuning.Error) : Report.Fail(io, tuning.Error);
    settings.Tuning = *tuning.Tuning;
  }
  if (const auto error = chord.Conflict()) return Report.Fail(io, *error);
  // Counts the three modes, so two of them already fail. The message names --song only when it was
  // one of those given.
  if ((settings.Ranked ? 1 : 0) + (settings.Best ? 1 : 0) + (settings.Song ? 1 : 0) > 1) {
    return Report.Fail(io, settings.Song ? "give only one of --ranked, --best and --song"
                                         : "give only one of --ranked and --best");
  }
  if (settings.Each && !settings.Song) return Report.Fail(io, "--each goes with --song");
  // A configuration named on the command line is read even when notes alone need none of it: a
  // wrong name is never passed over in silence.
  if (givenConfig) {
    const std::string path = ConfigToRead(givenConfig, io);
    if (const ConfigResult config = ReadConfig(path); !config.Ok())
      return Report.Rejected(io, ConfigRefusal(path, *config.Message));
  }

  ChordReader reader(givenConfig, io);
  int status = 0;
  if (settings.Song) {
    // The whole song is read before a line of it is written: each choice depends on them all.
    std::vector<ChordToVoice> chords;
    if (chord.Batch) {
      // RunBatch gets this throwaway stream as its output, so nothing reaches standard output
      // before the song is complete, and a bad line leaves no half-written song.
      std::ostringstream none;
      const Io reading{io.In, none, io.Err, io.Verbose};
      const int batch = RunBatch(Report, reading, [&](const std::string& line) -> std::optional<std::string> {
        // Skipped here because a blank line would otherwise go to the reader as a chord. It adds
        // no entry, so it gets no output line either.
        if (line.find_first_not_of(" \t\r") == std::string::npos) return std::nullopt;  // between sections
        return AddSongChord(line, settings, reader, chords, status);
      });
      // RunBatch knows only that a line failed. If the last chord failed because of the
      // configuration, its 2 becomes 1; other results are kept.
      if (batch != 0) return batch == 2 && status == 1 ? 1 : batch;
    } else {
      if (songWords.empty())
        return Report.Fail(io, "give the chords of the song, or - to read them one a line");
      for (const std::string& word : songWords) {
        if (const auto error = AddSongChord(word, settings, reader, chords, status)) {
          // Called for its message; the exit status is chosen on the next line from what the
          // reader reported.
          Report.Fail(io, *error);
          return status == 1 ? 1 : 2;
        }
      }
    }
    WriteSong(io.Out, chords, settings);
    return Report.FinishOutput(io);
  }
  if (chord.Batch) {
    // Unlike the song, each chord is written as soon as its line is read, so the results ahead of
    // a bad line have already gone out.
    const int batch = RunBatch(Report, io, [&](const std::string& line) {
      return WriteChord(io.Out, line, settings, reader, status);
    });
    return batch == 2 && status == 1 ? 1 : batch;
  }
  if (const auto error = WriteChord(io.Out, chord.Notes, settings, reader, status)) {
    Report.Fail(io, *error);
    return status == 1 ? 1 : 2;
  }
  return Report.FinishOutput(io);
}

}  // namespace velmora::cli
