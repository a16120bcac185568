// velmora-cli: the scripting companion of Velmora, on the same logic, with no window.
#include <iostream>
#include <string>
#include <vector>

#include "cli/CommandSupport.h"
#include "cli/Commands.h"
#include "cli/OutputBuffer.h"
#include "globals/Quoted.h"
#include "sound/fluid/FluidSynthSound.h"
#ifdef VELMORA_QT_PAINTING
#include "painting/QtPictures.h"
#endif

namespace {

// Dispatches one command line to the function that carries it out and hands that function's result
// back as the exit status. Standard output is first redirected into a buffer that lives in main,
// then --verbose is taken out of the arguments, then the first word left picks the command. The
// commands get the remaining words and one Io with the three standard streams and the verbose
// flag. What main sets up is undone in reverse order on every return, so the order of its local
// variables matters.
constexpr const char* Usage =
    "usage: velmora-cli COMMAND [ARGS...]\n"
    "\n"
    "commands:\n"
    "  check-config [FILE]   read a configuration as Velmora does (default: ./chords.cfg);\n"
    "                        prints 'ok CHORDS SCALES TUNINGS' and the lists, or the message\n"
    "                        Velmora would show.\n"
    "  name NOTES...         name a chord: prints the chord name, a tab, the inversion name.\n"
    "                        NOTES are note names (C C# D ... B, flats as Db); the first is\n"
    "                        the root unless --root NOTE or a leading 'NOTE:' says otherwise.\n"
    "                        'name -' reads one chord a line from standard input.\n"
    "  positions [--tuning T] [--filter] NOTES...\n"
    "                        every fingering of a chord, window by window, in the order the\n"
    "                        diagram window's A command visits them. T is six note names for\n"
    "                        strings 6 to 1 (E,A,D,G,B,E) or a tuning name from ./chords.cfg.\n"
    "                        'positions -' reads one chord a line from standard input.\n"
    "  diagrams [--tuning T] [--filter] [--root NOTE] NOTES...\n"
    "                        the diagram text the A key writes for the chord into a freshly\n"
    "                        cleared diagram window: the tuning, two empty lines, a diagram of\n"
    "                        every position. 'diagrams -' puts one chord a line into one window.\n"
    "                        --svg DIR or --png DIR [--size N] write a chord box picture of\n"
    "                        every diagram into DIR instead and print the file names.\n"
    "                        --left-handed mirrors the pictures (string 1 on the left).\n"
    "  sheet [--config FILE] [--tuning T] [--capo N] [--left-handed] [--title TEXT]\n"
    "        [--columns N] [--paper a4|letter] [--size N] --output FILE CHORDS...\n"
    "                        a printable chord sheet: the title, the tuning, then a chord box of\n"
    "                        each chord (one argument each; repeats drawn once) as .pdf, .svg or\n"
    "                        .png by FILE's name. 'sheet -' reads one chord a line.\n"
    "  chart --root NOTE (--scale NAME | --user NOTES...) [--tuning T]\n"
    "                        the scale chart the D key writes in scale mode, for a scale of the\n"
    "                        configuration or a user scale of the given notes.\n"
    "                        diagrams and chart read --config FILE (default ./chords.cfg) and\n"
    "                        write to --output FILE exactly as Save does instead of printing.\n"
    "  replay [--config FILE] [SCRIPT | -]\n"
    "                        run a script of mouse, key, list and menu events through the\n"
    "                        main window's logic with no window; 'state' and 'text' lines\n"
    "                        print the state and the diagram text. FILE defaults to\n"
    "                        ./chords.cfg; SCRIPT '-' or none reads standard input.\n"
    "  notes SYMBOL...       how chord symbols read: the symbol, a tab, its notes spelled as a\n"
    "                        chart spells them ('-' reads one a line). positions, diagrams,\n"
    "                        play and sheet take a symbol as lead sheets write it (Am7, Bb,\n"
    "                        F#m7b5, C7(b9,#11), C/G) instead of the notes; positions --ranked\n"
    "                        or --best lists the easiest fingerings with finger numbers;\n"
    "                        --capo N on both.\n"
    "  fingers FRETS...      the finger numbers of six frets, string 6 first, or 'none'\n"
    "  play [--tuning T] [--filter] [--piano] [--output FILE] (NOTES... | - | --root NOTE\n"
    "       (--scale NAME | --user NOTES...))\n"
    "                        hear the chord as P plays it after Shift (K after Ctrl with --piano),\n"
    "                        or a scale as P plays it in scale mode; --output x.wav or x.mid\n"
    "                        renders it to a file instead. 'play -' plays one chord a line.\n"
    "  --help                this text\n"
    "\n"
    "A configuration not named with --config (or as check-config's FILE) is ./chords.cfg, else\n"
    "the one installed with Velmora; --verbose, anywhere on the line, says which file is read.\n"
    "\n"
    "Exit status, the same for every command: 0 done; 1 the configuration is missing or\n"
    "rejected (for check-config: the file it checks is rejected), or (play) there is no sound\n"
    "server or device; 2 anything else that fails: wrong usage, a bad word or line, an input\n"
    "that cannot be read, an output file or standard output that cannot be written, a picture\n"
    "that cannot be drawn, no SoundFont. Every failure is one line on standard error.\n";

}  // namespace

// Returns 2 itself when there is no command or an unknown one; otherwise the status comes from the
// command called, or from FinishOutput for the help text.
int main(int argc, char** argv) {
  // Batch answers go out in one buffered write unless input is waiting on a pipe.
  std::ios::sync_with_stdio(false);
  // Standard output keeps the reason a write failed ("No space left on device"), to report it.
  velmora::cli::OutputBuffer out(1);
  // Declared after out, so it is destroyed first on every return path. Its initializer installs
  // out in std::cout and keeps the buffer that was there before.
  const struct Restore {
    std::streambuf* Previous;
    ~Restore() {
      // The flush has to come before the swap: once the old buffer is back, flushing std::cout
      // would no longer reach out.
      std::cout.flush();
      std::cout.rdbuf(Previous);  // before out ends: the stream outlives main
    }
  } restore{std::cout.rdbuf(&out)};
  // The program's own name is left out, so the command, when given, is among these words.
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) {
    std::cerr << Usage;
    return 2;
  }
  // --verbose may stand anywhere: it says which configuration a command reads.
  bool verbose = false;
  // Every --verbose is dropped, wherever it stands, so no command sees the word in its arguments.
  // The iterator moves on only when nothing was erased.
  for (auto it = args.begin(); it != args.end();) {
    if (*it == "--verbose") {
      verbose = true;
      // erase returns the position of the word that moved up into the gap. With --verbose twice in
      // a row, the second is therefore tested next and not skipped.
      it = args.erase(it);
    } else {
      ++it;
    }
  }
  // A line holding nothing but --verbose is empty by now, and front() below needs at least one
  // word.
  if (args.empty()) {
    std::cerr << Usage;
    return 2;
  }
  const std::string command = args.front();
  // From here args holds only the command's own words: "name C E G" leaves C, E and G.
  args.erase(args.begin());
  // Built after the --verbose loop, so the flag is final. std::cout already writes into out here,
  // so what a command prints through io ends up there too.
  velmora::cli::Io io{std::cin, std::cout, std::cerr, verbose};
#ifdef VELMORA_QT_PAINTING
  // Being declared after restore and out, it is destroyed before std::cout gets its old buffer
  // back and before out ends.
  const velmora::QtDrawingScope qt;  // Qt, once a picture starts it, ends before the program
#endif
  // Help that was asked for goes to standard output, while the usage text after a mistake goes to
  // standard error and leaves standard output empty.
  if (command == "--help" || command == "-h" || command == "help") {
    std::cout << Usage;
    // The status is taken from FinishOutput and not fixed at 0, because printing the help can fail
    // as well.
    return velmora::cli::Reporter{"velmora-cli: "}.FinishOutput(io);
  }
  // Names are compared exactly, case included, and each match returns at once, so at most one
  // command runs.
  if (command == "check-config") return velmora::cli::CheckConfigCommand(args, io);
  if (command == "name") return velmora::cli::NameCommand(args, io);
  if (command == "positions") return velmora::cli::PositionsCommand(args, io);
#ifdef VELMORA_QT_PAINTING
  // With Qt painting built in, the functions that draw PNG and PDF are passed in as arguments.
  if (command == "diagrams") return velmora::cli::DiagramsCommand(args, io, velmora::ChordBoxesToPng);
  if (command == "sheet")
    return velmora::cli::SheetCommand(args, io, {velmora::SheetToPdf, velmora::SheetToPng});
#else
  // Without Qt painting the same two commands are called with no drawing functions, so this build
  // needs no Qt name here.
  if (command == "diagrams") return velmora::cli::DiagramsCommand(args, io);
  if (command == "sheet") return velmora::cli::SheetCommand(args, io);
#endif
  if (command == "chart") return velmora::cli::ChartCommand(args, io);
  if (command == "replay") return velmora::cli::ReplayCommand(args, io);
  if (command == "notes") return velmora::cli::NotesCommand(args, io);
  if (command == "fingers") return velmora::cli::FingersCommand(args, io);
  if (command == "play") {
    // Created only for this command, so no other command constructs a synthesizer. It is a local
    // of this block and outlives the PlayCommand call that uses it.
    velmora::FluidSynthSound synth;
    return velmora::cli::PlayCommand(args, io, synth);
  }
  // Reached only when no name above matched. The word comes from the command line, so it is quoted
  // and passed through TerminalText before it is printed, followed by the usage text.
  std::cerr << "velmora-cli: unknown command " << velmora::cli::TerminalText(velmora::Quoted(command))
            << "\n\n"
            << Usage;
  return 2;
}
