// velmora-cli play: a chord's easiest fingering strummed, a piano chord or a scale, through the
// sound server, or rendered to a WAV file or written as a MIDI file.
#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "cli/ChordWords.h"
#include "cli/CommandSupport.h"
#include "cli/Commands.h"
#include "cli/ConfigNames.h"
#include "cli/DiagramWindow.h"
#include "files/WriteFile.h"
#include "fingering/Capo.h"
#include "fingering/RankedFingerings.h"
#include "sound/MidiFile.h"
#include "sound/Synth.h"
#include "sound/WavFile.h"
#include "symbols/NoteWords.h"

namespace velmora::cli {

namespace {

// Turns a chord, a batch of chords or a scale into one NotePlan, then sends it to the sound
// device, a WAV file or a MIDI file. PlayCommand first checks the arguments, so that most mistakes
// are reported before the headless window starts. The plan is then built from the Globals of that
// window: ChordPlan makes it for one chord, and the batch route calls ChordPlan for each line and
// joins the bars. Sound comes last and needs a finished plan. Error texts travel up as optional
// strings, with a separate status telling a rejected configuration from a plain failure.
constexpr Reporter Report{"velmora-cli play: "};
constexpr const char* Usage =
    "usage: velmora-cli play [OPTIONS] NOTES...\n"
    "       velmora-cli play [OPTIONS] -                      one chord a line, a bar (2 s) each\n"
    "       velmora-cli play [OPTIONS] --root NOTE (--scale NAME | --user NOTES...)\n"
    "Plays the chord's easiest fingering, the one 'velmora-cli positions --best' prints, strummed\n"
    "from string 6 to 1 on a steel-string guitar; with --piano what K plays after Ctrl, the chord\n"
    "on the piano. A scale\n"
    "goes up an octave from its root and back to the root above, as P (or K) plays it in scale\n"
    "mode. The sound goes to the desktop's sound server (PulseAudio or PipeWire), else ALSA.\n"
    "  --output FILE   render instead: FILE.wav as 44.1 kHz 16-bit stereo, FILE.mid as a Standard\n"
    "                  MIDI File (format 0); no sound device is needed\n"
    "  --piano         the piano instead of the guitar\n"
    "  --tuning T      six note names for strings 6 to 1 (E,A,D,G,B,E, the default) or the name\n"
    "                  of a tuning of the configuration\n"
    "  --filter        only fingerings the window's filter passes and a hand can hold\n"
    "  --capo N        a capo on fret N (1 to 12): the easiest fingering above it, sounding N\n"
    "                  semitones up\n"
    "  --config FILE   the configuration (default: chords.cfg in the working directory)\n"
    "Instead of the notes, a chord symbol as lead sheets write it (Am7, Bb, C7(b9), C/G).\n"
    "The first note is the root unless --root NOTE or a leading 'NOTE:' gives another. The\n"
    "SoundFont is the first of default-GM.sf2, FluidR3_GM.sf2 and TimGM6mb.sf2 that loads, found\n"
    "in /usr/share/sounds/sf2 (or in the folders of VELMORA_SOUNDFONT_PATH).\n";

// How long the sound of the last note is waited for after it ends.
constexpr int TailMs = 1000;

// Capo stays 0 without --capo, which adds nothing to the frets. User and ScaleName exclude each
// other, and either one makes the command play a scale instead of a chord.
struct Settings {
  WindowOptions Window;
  ChordArguments Words;
  std::optional<std::string> ScaleName;
  bool User = false;
  bool Piano = false;
  bool Filter = false;
  int Capo = 0;
};

// None means no file was asked for: the plan goes to the sound device. The other two are set only
// together with an output name.
enum class FileKind { None, Wav, Midi };

// The plan of one chord, notes or a symbol, or why there is none (status 1 when the
// configuration a symbol needs is missing or rejected).
std::optional<std::string> ChordPlan(Logic& window, ChordReader& reader, const std::string& line,
                                     const Settings& settings, NotePlan& plan, int& status) {
  // A root given with --root is handed to the reader for each line of a batch, not just the first.
  const ChordRead read = reader.Read(line, settings.Words.Root);
  if (!read.Chord) {
    // Written only when the reading fails. A chord that reads well but cannot be played leaves the
    // caller's starting value, so callers set it to ExitFailed beforehand.
    status = read.Status;
    return read.Error;
  }
  Globals& g = window.State();
  if (settings.Piano) {
    g.ChordNotes = read.Chord->Notes;
    // The bass of a slash chord takes the root's place: C/G is handed to the keyboard with G here,
    // a plain C with C.
    g.RootNote = read.Chord->Bass.value_or(read.Chord->Root);
    g.ChordReady = 0;  // as a note source leaves it: Shift makes a chord of three notes ready
    window.ChordToKeyboard();
    // Read from the same globals ChordToKeyboard has just worked on, so the plan must come after
    // that call.
    plan = KeyboardPlan(g);
  } else if (!read.Chord->Symbol && read.Chord->Notes.Count() < 3) {
    // As Shift leaves it: fewer than three notes given make no chord to strum (a symbol's power
    // chord is one).
  } else if (const auto best =
                 EasiestFingering(VoiceOf(*read.Chord), g.Tuning, {settings.Filter, settings.Capo})) {
    // With a capo the fingering is counted from it, and every string sounds the capo's
    // semitones higher than open.
    std::array<int, 7> sounding = best->Frets;
    // Strings are counted from 1 and element 0 is left alone. With a capo on fret 2, an open
    // string (0) becomes 2 and fret 3 becomes 5, while a negative entry, a string that is not
    // played, must stay negative.
    for (int s = 1; s <= StringCount; ++s) {
      if (sounding[static_cast<std::size_t>(s)] >= 0) sounding[static_cast<std::size_t>(s)] += settings.Capo;
    }
    // Takes the tuning without the capo, because the frets already include it; raising both would
    // count the capo twice.
    plan = StrumPlan(sounding, g.Tuning);
  }
  // Catches the branch above that builds nothing, a search without a result and an empty keyboard
  // plan alike. It relies on the caller passing in a fresh plan.
  if (plan.Empty()) {
    return Quoted(line) +
           (settings.Piano ? " has no notes" : " has no fingering on the strings in this tuning");
  }
  return std::nullopt;
}

// Plays the plan and waits for it to end, or renders it into the output file.
int Sound(Io io, Synth& synth, const NotePlan& plan, const std::optional<std::string>& output,
          FileKind kind) {
  std::string bytes;
  if (kind == FileKind::Midi) {
    // Needs no synth: the bytes are made from the plan alone and written by WriteFile at the end
    // of the function.
    bytes = MidiFileBytes(plan);
  } else if (kind == FileKind::Wav) {
    // Writes the file itself, so this branch returns without reaching WriteFile below. A failure
    // holds either a SoundProblem or a WriteError, which the next lines tell apart.
    const auto failure = RenderWavFile(synth, plan, *output);
    if (!failure) return 0;
    if (const auto* problem = std::get_if<SoundProblem>(&*failure)) return Report.Fail(io, problem->Message);
    return Report.Fail(io, CannotWrite(std::get<WriteError>(*failure)));
  } else {
    if (const auto problem = synth.Play(plan)) {
      // A missing sound device has its own exit status, so a calling script can tell it from other
      // playing errors.
      if (problem->What == SoundProblem::Kind::NoDevice) return Report.Rejected(io, problem->Message);
      return Report.Fail(io, problem->Message);
    }
    // Keeps the process alive while the sound runs. A plan that ends at 2000 ms is waited for 3000
    // ms, which lets the last note die away.
    std::this_thread::sleep_for(std::chrono::milliseconds(plan.EndMs() + TailMs));
    return 0;
  }
  // Reached only for MIDI, a kind chosen only when an output name was given, so the optional holds
  // a value.
  if (const auto error = WriteFile(*output, bytes)) return Report.Fail(io, CannotWrite(*error));
  return 0;
}

}  // namespace

int PlayCommand(const std::vector<std::string>& args, Io io, Synth& synth) {
  Settings settings;
  // The index is passed by reference to the option readers, so that an option can also use up the
  // word after it.
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::optional<std::string> error;
    if (args[i] == "--user") {
      settings.User = true;
    } else if (args[i] == "--piano") {
      settings.Piano = true;
    } else if (args[i] == "--filter") {
      settings.Filter = true;
    } else if (IsOption(args[i], "--capo")) {
      const auto value = OptionValue(args, i, "--capo");
      const auto fret = value ? ReadCapo(*value) : std::nullopt;
      if (fret) settings.Capo = *fret;
      if (!fret) error = "--capo needs a fret from 1 to " + std::to_string(MaxCapo);
    } else if (IsOption(args[i], "--scale")) {
      settings.ScaleName = OptionValue(args, i, "--scale");
      if (!settings.ScaleName) error = "--scale needs the name of a scale";
    } else if (!settings.Window.Take(args, i, error)) {
      // Asked last: what neither this command nor the window options recognise is a note, a shared
      // chord option or an error. The text lists the options to suggest.
      error = settings.Words.Take(args, i,
                                  "(use --piano, --tuning T, --filter, --capo N, --root NOTE, --scale NAME, "
                                  "--user NOTES, --config FILE, --output FILE, or -)");
    }
    // Checked after each argument and before help, so a mistake ahead of --help is reported, while
    // anything after --help is not looked at.
    if (error) return Report.Fail(io, *error);
    if (settings.Words.Help) {
      io.Out << Usage << ExitStatusText({.OutputFile = true, .Sound = true});
      return Report.FinishOutput(io);
    }
  }
  const bool scale = settings.User || settings.ScaleName.has_value();
  FileKind kind = FileKind::None;
  if (const auto& output = settings.Window.Output) {
    // The kind comes from the ending alone, in any case: Song.MID is a MIDI file. A name with
    // another ending is refused before any sound is made.
    if (EndsWithIgnoringCase(*output, ".wav")) {
      kind = FileKind::Wav;
    } else if (EndsWithIgnoringCase(*output, ".mid") || EndsWithIgnoringCase(*output, ".midi")) {
      kind = FileKind::Midi;
    } else {
      return Report.Fail(io, "--output " + Quoted(*output) + ": the name must end in .wav or .mid");
    }
  }
  if (settings.User && settings.ScaleName) return Report.Fail(io, "give either --scale NAME or --user NOTES");
  if (scale) {
    if (settings.Words.Batch)
      return Report.Fail(io, "'-' reads chords; a scale is given on the command line");
    // The root of a scale is never taken from its first note here, unlike that of a chord, so it
    // has to be given.
    if (!settings.Words.Root) return Report.Fail(io, "give the root of the scale with --root NOTE");
    if (settings.ScaleName && !settings.Words.Notes.empty()) {
      return Report.Fail(io, "notes are given only with --user or for a chord");
    }
  } else {
    if (const auto error = settings.Words.Conflict()) return Report.Fail(io, *error);
    if (!settings.Words.Batch && settings.Words.Notes.empty())
      return Report.Fail(io, "give the notes of a chord");
  }
  // Parsed ahead of the window start, so a misspelt note is reported without loading the
  // configuration.
  const NotesParse userNotes = ParseNotes(settings.User ? settings.Words.Notes : std::string());
  if (!userNotes.Error.empty()) return Report.Fail(io, userNotes.Error);

  HeadlessWindow headless;
  if (const int status = headless.Start(Report, io, settings.Window, scale ? 2 : 1); status != 0)
    return status;
  Logic& window = headless.Window();
  Globals& g = window.State();
  g.FilterOn = settings.Filter ? 1 : 0;
  ChordReader reader(settings.Window.Config, io);
  NotePlan plan;
  if (scale) {
    g.RootNote = *settings.Words.Root;
    if (settings.User) {
      UserScaleFromNotes(window, userNotes.Notes);
    } else {
      // Slots count from 1 and 0 means not found, whereas list rows count from 0: slot 3 is
      // selected as row 2.
      const int slot = FindByName(g.Scales, g.ScaleCount, *settings.ScaleName);
      if (slot == 0) {
        return Report.Fail(io, "unknown scale " + Quoted(*settings.ScaleName) + " (the scales of " +
                                   settings.Window.Config + ": " + NameList(g.Scales, g.ScaleCount) + ")");
      }
      window.Lists().Select(ListId::ListBox3, slot - 1);
      // Takes no argument, so both the root and the selected row must be set before it.
      window.ShowScale();
    }
    plan = settings.Piano ? KeyboardPlan(g) : FretboardPlan(g);
  } else if (settings.Words.Batch) {
    std::vector<NotePlan> bars;
    const Io quiet{io.In, io.Out, io.Err, io.Verbose};
    int chordStatus = ExitFailed;
    const int status = RunBatch(Report, quiet, [&](const std::string& line) -> std::optional<std::string> {
      // A new plan for each line, because ChordPlan takes an empty result as the sign that nothing
      // can be played.
      NotePlan bar;
      if (auto error = ChordPlan(window, reader, line, settings, bar, chordStatus)) return error;
      bars.push_back(std::move(bar));
      return std::nullopt;
    });
    // A batch failure becomes ExitRejected only when ChordPlan reported a rejected configuration;
    // other statuses pass through unchanged. No sound is made after a failed line, even if earlier
    // lines were good.
    if (status != 0) return status == ExitFailed && chordStatus == ExitRejected ? ExitRejected : status;
    if (bars.empty()) return Report.Fail(io, "standard input held no chord");
    // Joined only after the last line has been read, so the chords are played or saved as one
    // piece.
    plan = OneBarEach(bars);
  } else {
    int chordStatus = ExitFailed;
    if (const auto error = ChordPlan(window, reader, settings.Words.Notes, settings, plan, chordStatus)) {
      return chordStatus == ExitRejected ? Report.Rejected(io, *error) : Report.Fail(io, *error);
    }
  }
  return Sound(io, synth, plan, settings.Window.Output, kind);
}

}  // namespace velmora::cli
