// velmora-cli replay: a script of user events run through the main window's logic, no window.
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CommandSupport.h"
#include "cli/Commands.h"
#include "cli/ConfigLocation.h"
#include "globals/Cp1252.h"
#include "mainwindow/Logic.h"
#include "raster/TextRenderer.h"
#include "screen/RecordingShell.h"
#include "screen/VirtualKeys.h"

namespace velmora::cli {

namespace {

// Drives the main window's logic from a text script, with a recording shell in place of a real
// window, and prints the state on request. ReplayCommand opens the script, starts a Replay and
// lets RunBatch feed it line by line. Run splits a line into words and passes it to the handler of
// its event, which checks the arguments before it touches the logic. A refused line therefore
// changes nothing, and its text goes back to RunBatch. The events share one Logic, so each builds
// on the state left by those before it.
constexpr Reporter Report{"velmora-cli replay: "};
constexpr const char* Usage =
    "usage: velmora-cli replay [--config FILE] [SCRIPT | -]\n"
    "Runs a script of user events (SCRIPT, or standard input for '-' or none) through the main\n"
    "window's logic, from the state after start-up and the first paint. FILE is the chords.cfg\n"
    "to read (default: chords.cfg in the working directory). One event a line; blank lines and\n"
    "lines starting with '#' are skipped:\n"
    "  click X Y [left|right|middle]   a mouse press at client pixel (X, Y), 0..707 x 0..535\n"
    "  key NAME        Up Down Left Right Insert Delete Home End PageUp PageDown Shift Ctrl\n"
    "                  Numpad0, or a letter A-Z (any case)\n"
    "  list N ROW      a click on row ROW (0 first) of list N: 1 roots, 2 chords, 3 scales,\n"
    "                  4 tunings\n"
    "  menu Mode       the menu item Mode\n"
    "  paint           the window is painted again\n"
    "  hide-diagrams   the user closes the diagram window\n"
    "  state           prints the state, one 'name value' line per item, then an empty line\n"
    "  text            prints the diagram text, each line after '|', then 'end'\n"
    "A bad line stops the script; the events before it have run.\n";

constexpr std::string_view EventNames = "click, key, list, menu, paint, hide-diagrams, state or text";

struct NamedKey {
  std::string_view Name;  // lower case
  int Code;
};
// Names must be in lower case here, because KeyCode lowers the typed word before comparing. Single
// letters are not listed, as KeyCode works them out itself.
constexpr NamedKey NamedKeys[] = {
    {"up", vk::Up},           {"down", vk::Down},         {"left", vk::Left},   {"right", vk::Right},
    {"insert", vk::Insert},   {"delete", vk::Delete},     {"home", vk::Home},   {"end", vk::End},
    {"pageup", vk::PageUp},   {"pagedown", vk::PageDown}, {"shift", vk::Shift}, {"ctrl", vk::Control},
    {"numpad0", vk::Numpad0},
};

// The order is the script's numbering: list N is element N - 1. The rows in the state output
// follow it too.
constexpr ListId AllLists[] = {ListId::ListBox1, ListId::ListBox2, ListId::ListBox3, ListId::ListBox4};

std::string Lower(std::string_view word) {
  std::string lower(word);
  // The cast to unsigned char is needed because tolower is undefined for negative values, which a
  // byte above 127 can be where char is signed.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// The carriage return counts as blank, so scripts with Windows line endings work: "paint\r" is
// still the word paint.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// Runs of blanks separate words and never produce empty ones: "click  10 20 " gives click, 10 and
// 20.
std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    const std::size_t start = i;
    while (i < line.size() && !IsBlank(line[i])) ++i;
    // At the end of a line with trailing blanks nothing follows, start equals i, and no word is
    // added.
    if (i > start) words.emplace_back(line.substr(start, i - start));
  }
  return words;
}

std::optional<int> KeyCode(std::string_view name) {
  const std::string lower = Lower(name);
  // Letters follow one another from KeyA, so c gives KeyA + 2. The range test keeps digits and
  // signs out, and they then fail in the table as well.
  if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z') return vk::KeyA + (lower[0] - 'a');
  for (const NamedKey& key : NamedKeys) {
    if (key.Name == lower) return key.Code;
  }
  return std::nullopt;
}

std::optional<MouseButton> ButtonNamed(std::string_view name) {
  const std::string lower = Lower(name);
  if (lower == "left") return MouseButton::Left;
  if (lower == "right") return MouseButton::Right;
  if (lower == "middle") return MouseButton::Middle;
  return std::nullopt;
}

// A whole word of decimal digits, an optional '-' first; nothing when it is not one or overflows.
std::optional<int> Number(std::string_view word) {
  int value = 0;
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, value);
  // Both tests are needed: "12x" converts to 12 but stops before the end, while a number too large
  // for int reports an error. A leading '+' is refused by from_chars.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::string NotNumber(std::string_view word) { return Quoted(word) + " is not a number"; }

std::string Joined(const std::vector<int>& values) {
  // A dash stands for an empty list, so the item's line still has a value to read.
  if (values.empty()) return "-";
  std::string text;
  for (int v : values) {
    if (!text.empty()) text += ' ';
    text += std::to_string(v);
  }
  return text;
}

// Goes through the note numbers 1 to 12 in turn, so the same set prints the same way however it
// was built.
std::string Ascending(const noteset& notes) {
  std::vector<int> numbers;
  for (int n = 1; n <= 12; ++n) {
    if (notes.Has(n)) numbers.push_back(n);
  }
  return Joined(numbers);
}

// Leaves out the unused element 0 and starts with string 1, the opposite of the positions command,
// which prints string 6 first.
std::string Strings(const std::array<int, 7>& values) {
  return Joined(std::vector<int>(values.begin() + 1, values.end()));
}

// "name value", or the name alone for an empty value.
void Item(std::ostream& out, std::string_view name, const std::string& value) {
  out << name;
  if (!value.empty()) out << ' ' << value;
  out << '\n';
}

// The main window after start-up and the first paint, and the events of a script on it.
class Replay {
 public:
  explicit Replay(std::ostream& out) : Logic_(Shell_, Sans_), Out_(out) {}

  // Nothing, or the message of the rejected configuration (UTF-8).
  std::optional<std::string> Start(const std::string& configPath) {
    // FormShow only says that it failed; the reason is the last message the shell recorded. That
    // text is Cp1252, so it is converted before it is returned.
    if (!Logic_.FormShow(configPath)) {
      return Cp1252ToUtf8(Shell_.Messages.empty() ? std::string() : Shell_.Messages.back());
    }
    // The first paint is done before any event, so a script starts from a window that has been
    // drawn once.
    Logic_.FormPaint();
    return std::nullopt;
  }

  // Runs one line of the script; an error text for a line that is no event.
  std::optional<std::string> Run(const std::string& line) {
    const std::vector<std::string> words = Words(line);
    // Tested on the first word, so a comment may be indented. A '#' further along the line is not
    // a comment but an argument.
    if (words.empty() || words.front().starts_with('#')) return std::nullopt;
    const std::string& event = words.front();
    const std::vector<std::string> args(words.begin() + 1, words.end());
    // Event names must match exactly in lower case, whereas key names, mouse buttons and the menu
    // item are accepted in any case.
    if (event == "click") return Click(args);
    if (event == "key") return Key(args);
    if (event == "list") return List(args);
    if (event == "menu") return Menu(args);
    // The name is checked before the arguments, so that a misspelt event is reported as unknown
    // even when words follow it.
    if (event != "paint" && event != "hide-diagrams" && event != "state" && event != "text") {
      return "unknown event " + Quoted(event) + " (use " + std::string(EventNames) + ")";
    }
    if (!args.empty()) return Quoted(event) + " takes nothing after it";
    if (event == "paint") Logic_.FormPaint();
    // Goes to the shell and not through the logic, as it is the user who closes the window. The
    // state event then reports the diagrams as hidden.
    if (event == "hide-diagrams") Shell_.Hide(WindowId::Diagrams);
    if (event == "state") WriteState();
    if (event == "text") WriteText();
    return std::nullopt;
  }

 private:
  std::optional<std::string> Click(const std::vector<std::string>& args) {
    if (args.size() < 2 || args.size() > 3) return "use 'click X Y [left|right|middle]'";
    const auto x = Number(args[0]), y = Number(args[1]);
    if (!x) return NotNumber(args[0]);
    if (!y) return NotNumber(args[1]);
    // Pixels count from 0, so the width and height themselves are already outside: the last
    // accepted X is CanvasWidth - 1.
    if (*x < 0 || *x >= CanvasWidth || *y < 0 || *y >= CanvasHeight) {
      std::string message = "(";  // in steps: g++ 12 warns falsely of overlapping copies otherwise
      message += Shortened(args[0]);
      message += ", ";
      message += Shortened(args[1]);
      message += ") is outside the client area (X 0.." + std::to_string(CanvasWidth - 1) + ", Y 0..";
      message += std::to_string(CanvasHeight - 1);
      return message + ")";
    }
    // Used when the third word is left out; a word that names no button is refused rather than
    // taken as left.
    MouseButton button = MouseButton::Left;
    if (args.size() == 3) {
      const auto named = ButtonNamed(args[2]);
      if (!named) return "unknown mouse button " + Quoted(args[2]) + " (use left, right or middle)";
      button = *named;
    }
    Logic_.FormMouseDown(*x, *y, button);
    return std::nullopt;
  }

  std::optional<std::string> Key(const std::vector<std::string>& args) {
    if (args.size() != 1) return "use 'key NAME'";
    const auto code = KeyCode(args[0]);
    if (!code) {
      return "unknown key " + Quoted(args[0]) +
             " (use Up, Down, Left, Right, Insert, Delete, Home, End, PageUp, PageDown, Shift, Ctrl, "
             "Numpad0 or a letter A-Z)";
    }
    Logic_.FormKeyDown(*code);
    return std::nullopt;
  }

  std::optional<std::string> List(const std::vector<std::string>& args) {
    if (args.size() != 2) return "use 'list N ROW'";
    const auto n = Number(args[0]), row = Number(args[1]);
    if (!n) return NotNumber(args[0]);
    if (!row) return NotNumber(args[1]);
    // Must come before the array is indexed: only 1 to 4 give an element, list 3 being
    // AllLists[2].
    if (*n < 1 || *n > 4)
      return "there is no list " + Shortened(args[0]) + " (1 roots, 2 chords, 3 scales, 4 tunings)";
    const ListId list = AllLists[*n - 1];
    // Asked for at each event, as the number of rows depends on the loaded configuration. An empty
    // list accepts no row.
    const int rows = static_cast<int>(Logic_.Lists()[list].Items.size());
    if (*row < 0 || *row >= rows) {
      return "row " + Shortened(args[1]) + " is outside list " + Shortened(args[0]) + " (rows 0.." +
             std::to_string(rows - 1) + ")";
    }
    Logic_.ListBoxClick(list, *row);
    return std::nullopt;
  }

  std::optional<std::string> Menu(const std::vector<std::string>& args) {
    if (args.size() != 1) return "use 'menu Mode'";
    // The word is compared although there is just one item, so a misspelt name stops the script.
    if (Lower(args[0]) != "mode") return "unknown menu item " + Quoted(args[0]) + " (use Mode)";
    Logic_.Mode1Click();
    return std::nullopt;
  }

  // Only reads the logic and the shell, so a script may ask for the state anywhere without
  // changing what follows. The order and names of the items are the output format that scripts
  // compare against.
  void WriteState() {
    const Globals& g = Logic_.State();
    const PositionFinder& finder = Logic_.Finder();
    const Gfx& drawing = Logic_.Drawing();
    std::vector<int> lit;
    for (int k = 1; k <= KeyCount; ++k) {
      // Prints the numbers of the lit keys, counted from 1, not the values stored for them: if
      // only keys 40 and 44 are lit, the line is "keys 40 44".
      if (g.KeyLit[static_cast<std::size_t>(k)] != 0) lit.push_back(k);
    }
    std::vector<int> rows;
    for (ListId list : AllLists) rows.push_back(Logic_.Lists()[list].ItemIndex);

    Item(Out_, "mode", std::to_string(g.Mode));
    // Texts from the window are Cp1252 and the output is UTF-8, so the caption and the box texts
    // below are each converted.
    Item(Out_, "caption", Cp1252ToUtf8(Shell_.Caption));
    Item(Out_, "root", std::to_string(g.RootNote));
    Item(Out_, "notes", Ascending(g.ChordNotes));
    Item(Out_, "ready", std::to_string(g.ChordReady));
    Item(Out_, "frets", Strings(g.Frets));
    Item(Out_, "tuning", Strings(g.Tuning));
    Item(Out_, "keys", Joined(lit));
    Item(Out_, "chord", Cp1252ToUtf8(drawing.ChordBoxText()));
    Item(Out_, "inversion", Cp1252ToUtf8(drawing.InversionBoxText()));
    Item(Out_, "scale", Cp1252ToUtf8(drawing.ScaleBoxText()));
    Item(Out_, "lists", Joined(rows));
    Item(Out_, "filter", std::to_string(g.FilterOn));
    // Four numbers in a fixed order: current position, number of positions, window fret and root
    // string.
    Item(Out_, "finder",
         Joined({finder.CurrentPosition, finder.PositionCount, finder.WindowFret, finder.RootString}));
    Item(Out_, "scale-notes", Ascending(g.ScaleNotes));
    Item(Out_, "user", std::to_string(g.UserScale));
    Item(Out_, "diagrams",
         std::string(Shell_.IsWindowVisible(WindowId::Diagrams) ? "shown " : "hidden ") +
             std::to_string(g.DiagramLine));
    Out_ << '\n';
  }

  // What the diagram window shows, which is what the logic last mirrored to it.
  void WriteText() {
    // The bar keeps leading blanks and empty lines visible, and it keeps a diagram line that reads
    // "end" apart from the closing one.
    for (const std::string& line : Shell_.DiagramLines) Out_ << '|' << Cp1252ToUtf8(line) << '\n';
    Out_ << "end\n";
  }

  // The shell and the text renderer must be declared before Logic_: the constructor hands them to
  // it, and members are built in this order and destroyed in reverse.
  RecordingShell Shell_;
  BoxTextRenderer Sans_;  // nothing reads the picture, so glyph shapes do not matter
  Logic Logic_;
  std::ostream& Out_;
};

}  // namespace

int ReplayCommand(const std::vector<std::string>& args, Io io) {
  std::optional<std::string> configPath;
  std::vector<std::string> scripts;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      io.Out << Usage << ExitStatusText();
      return Report.FinishOutput(io);
    }
    if (IsOption(arg, "--config")) {
      const auto value = OptionValue(args, i, "--config");
      if (!value) return Report.Fail(io, "--config needs a file name");
      configPath = *value;
    } else if (arg.size() > 1 && arg[0] == '-') {
      return Report.Fail(io, "unknown option " + Quoted(arg) + " (use --config FILE)");
    } else {
      // A lone '-' arrives here too, since only longer words starting with '-' are taken as
      // options. It counts as the one script allowed.
      scripts.push_back(arg);
    }
  }
  if (scripts.size() > 1) return Report.Fail(io, "give at most one SCRIPT");
  const bool fromStdin = scripts.empty() || scripts.front() == "-";

  // Declared outside the branch because scriptIo refers to it until the batch has ended. It stays
  // unopened when the script comes from standard input.
  std::ifstream file;
  if (!fromStdin) {
    file.open(scripts.front());
    // Tested before the logic starts, so a wrong script name is reported without reading the
    // configuration.
    if (!file) {
      return Report.Fail(io, "cannot open " + Quoted(scripts.front()) + ": " + std::strerror(errno));
    }
  }

  Replay replay(io.Out);
  if (const auto message = replay.Start(ConfigToRead(configPath, io))) {
    // The message is written as the window would show it, without the command's prefix, and passes
    // through TerminalText on its way to the terminal.
    io.Err << TerminalText(*message) << '\n';
    return ExitRejected;
  }
  // Only the input is exchanged; output and errors stay with the caller's streams.
  const Io scriptIo{fromStdin ? io.In : file, io.Out, io.Err, io.Verbose};
  // The same Replay serves every line, which carries the state from one event to the next. The
  // last argument names the source of the lines.
  return RunBatch(
      Report, scriptIo, [&](const std::string& line) { return replay.Run(line); },
      fromStdin ? "standard input" : Quoted(scripts.front()));
}

}  // namespace velmora::cli
