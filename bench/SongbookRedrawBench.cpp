// The Songbook window's redraw after one keystroke in a song of sixty lines, and in a songbook of
// thirty such songs in one file: the text read, its chords read and fingered together, the sheet
// laid out by the fonts' measured widths, and the view painted. Its own program: the window needs a
// QApplication, made before any other Qt use.
#include <benchmark/benchmark.h>

#include <string>

#include <QApplication>

#include "globals/ReadConfig.h"
#include "shell/SheetView.h"
#include "shell/SongEditor.h"
#include "shell/SongbookWindow.h"

namespace velmora {
namespace {

// A song as song circles write it out: a chorus and verses, comments, sixty lines in all.
std::string SixtyLines() {
  std::string song = "{title: Swing Low, Sweet Chariot}\n{artist: Traditional}\n{key: D}\n\n";
  const char* lines[] = {
      "Swing [D]low, sweet [G]chari[D]ot,",
      "Comin' for to carry me [A7]home;",
      "I [D]looked over Jordan and [G]what did I [D]see,",
      "A [D]band of angels [G]comin' after [D]me,",
      "If [Bm]you get there be[Em]fore I [D]do,",
      "Tell [D]all my [F#m]friends I'm [G]comin' [D/F#]too.",
  };
  for (int n = 0; n < 7; ++n) {
    song += n % 3 == 0 ? "{start_of_chorus}\n" : "{c: Verse " + std::to_string(n) + "}\n";
    for (const char* line : lines) song += std::string(line) + '\n';
    song += n % 3 == 0 ? "{end_of_chorus}\n" : "\n";
  }
  return song;
}

// A songbook kept in one file: that many songs of sixty lines, each a {new_song}.
std::string Songbook(int songs) {
  std::string text;
  for (int n = 0; n < songs; ++n) text += (n > 0 ? "{new_song}\n" : "") + SixtyLines();
  return text;
}

// state.range(0): the songs of the file.
void BM_SongbookRedrawAfterAKeystroke(benchmark::State& state) {
  const ConfigResult config = ReadConfig(VELMORA_SOURCE_DIR "/resources/chords.cfg");
  SongbookWindow window(config.Tables);
  window.resize(1100, 700);
  window.show();
  window.Editor().SetUtf8Text(Songbook(static_cast<int>(state.range(0))));
  window.Redraw();
  window.Sheet().repaint();
  int lines = 0;
  for (std::size_t at = 0; (at = window.Session().Text().find('\n', at)) != std::string::npos; ++at) ++lines;
  state.counters["lines"] = lines;
  bool add = true;
  for (auto _ : state) {
    // One key: a letter typed at the end of the first verse line, or taken away again.
    QTextCursor cursor = window.Editor().textCursor();
    cursor.movePosition(QTextCursor::Start);
    cursor.movePosition(QTextCursor::Down, QTextCursor::MoveAnchor, 6);
    cursor.movePosition(QTextCursor::EndOfLine);
    if (add) {
      cursor.insertText(QStringLiteral("s"));
    } else {
      cursor.deletePreviousChar();
    }
    add = !add;
    window.Redraw();
    window.Sheet().repaint();
  }
}
BENCHMARK(BM_SongbookRedrawAfterAKeystroke)->Arg(1)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
