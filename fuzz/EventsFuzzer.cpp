// Any bytes as a stream of user events on the main window started on the shipped chords.cfg;
// every invariant is checked after every event, and the first that breaks aborts the run.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/EventDriver.h"

namespace {

using namespace velmora;
using testing::Event;

// An input's events past these are dropped, so one input stays well within the time limit.
constexpr int MaxEvents = 64;
constexpr int MaxAllDiagrams = 2;
// Drawing the expected picture costs more than most events: the whole picture is compared
// after every PictureEvery-th event and after the last.
constexpr int PictureEvery = 8;

std::string SavePath;

// The bytes one at a time; zeros once they run out.
class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : Data_(data), Size_(size) {}
  bool More() const { return Pos_ < Size_; }
  int Byte() { return Pos_ < Size_ ? Data_[Pos_++] : 0; }
  int Word() { return Byte() | Byte() << 8; }
  int Signed() { return static_cast<std::int8_t>(Byte()); }

 private:
  const std::uint8_t* Data_;
  std::size_t Size_;
  std::size_t Pos_ = 0;
};

Event Decode(Bytes& in) {
  Event e;
  e.What = static_cast<Event::Kind>(in.Byte() % Event::KindCount);
  switch (e.What) {
    case Event::Press:
      // Anywhere on the window and a little beyond each edge, with any button.
      e.X = in.Word() % (CanvasWidth + 20) - 10;
      e.Y = in.Word() % (CanvasHeight + 20) - 10;
      e.Button = static_cast<MouseButton>(in.Byte() % 3);
      break;
    case Event::Key: {
      const int b = in.Byte();
      e.X = b < 17 * 8 ? testing::ShortcutKeys[static_cast<std::size_t>(b % 17)] : in.Byte();
      break;
    }
    case Event::ListClick:
    case Event::Step:
      e.X = in.Byte() % 4 + 1;
      e.Y = in.Signed();
      break;
    case Event::Save:
    case Event::Help:
      e.X = in.Byte() & 1;
      break;
    default:
      break;
  }
  return e;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::string dir = (std::filesystem::temp_directory_path() / "velmora-fuzz-events-XXXXXX").string();
  if (mkdtemp(dir.data()) == nullptr) {
    std::fprintf(stderr, "EventsFuzzer: no temporary folder\n");
    std::abort();
  }
  SavePath = dir + "/diagrams.txt";
  static const std::string Dir = dir;
  std::atexit([] { std::filesystem::remove_all(Dir); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const BoxTextRenderer Sans;
  static testing::InvariantChecker Checker(Sans);
  testing::EventDriver window(VELMORA_SOURCE_DIR "/resources/chords.cfg", SavePath, MaxAllDiagrams, Checker);
  if (!window.Started()) {
    std::fprintf(stderr, "EventsFuzzer: the shipped chords.cfg was rejected\n");
    std::abort();
  }
  Bytes in(data, size);
  for (int n = 0; n < MaxEvents && in.More(); ++n) {
    const bool last = n == MaxEvents - 1;
    const Event e = Decode(in);
    if (const auto broken = window.Run(e, last || !in.More() || n % PictureEvery == 0)) {
      std::fprintf(stderr, "EventsFuzzer: after event %d (kind %d, %d, %d, button %d): %s\n", n, e.What, e.X,
                   e.Y, static_cast<int>(e.Button), broken->c_str());
      std::abort();
    }
  }
  return 0;
}
