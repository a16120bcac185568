// A long seeded random use of the main window: the invariants after every event (the whole
// picture every PictureEvery events), and a second run of the same seed ending in the same text
// and the same picture.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <future>
#include <random>
#include <string>
#include <vector>

#include "support/EventDriver.h"
#include "support/WindowFixture.h"

namespace velmora {
namespace {

using testing::Event;
using testing::EventDriver;

// A million events take one to two minutes in an optimised build (each redraws part of the
// picture); the sanitizer build, many times slower, runs ten thousand. VELMORA_SOAK_EVENTS sets
// another count.
#if defined(__SANITIZE_ADDRESS__)
constexpr long DefaultEvents = 10'000;
#else
constexpr long DefaultEvents = 1'000'000;
#endif
constexpr long PictureEvery = 500;
// Each A searches every window of the neck and can add hundreds of diagrams.
constexpr int AllDiagramsPerRun = 20;

long EventCount() {
  if (const char* text = std::getenv("VELMORA_SOAK_EVENTS")) return std::strtol(text, nullptr, 10);
  return DefaultEvents;
}

// Mostly presses and keys, the kinds a user makes most; the rest in rough proportion to use.
class EventSource {
 public:
  explicit EventSource(unsigned seed) : Random_(seed) {}

  Event Next() {
    Event e;
    const int kind = Int(0, 999);
    if (kind < 500) {
      e.What = Event::Press;
      PressPoint(e);
      e.Button = static_cast<MouseButton>(Int(0, 9) < 7 ? 0 : Int(1, 2));
    } else if (kind < 820) {
      e.What = Event::Key;
      e.X = Int(0, 19) == 0 ? Int(0, 255) : testing::ShortcutKeys[static_cast<std::size_t>(Int(0, 16))];
      // The diagram keys add text that every later save writes out: keep them rarer.
      if ((e.X == vk::KeyD || e.X == vk::KeyA) && Int(0, 9) != 0) e.X = vk::Up;
    } else if (kind < 920) {
      e.What = Event::ListClick;
      e.X = Int(1, 4);
      e.Y = Int(-1, 20);
    } else if (kind < 970) {
      e.What = Event::Step;
      e.X = Int(1, 4);
      e.Y = Int(0, 3);
    } else if (kind < 980) {
      e.What = Event::Mode;
    } else if (kind < 985) {
      e.What = Event::Paint;
    } else if (kind < 990) {
      e.What = Event::Clear;
    } else if (kind < 995) {
      e.What = Event::HideDiagrams;
    } else if (kind < 998) {
      e.What = Event::Save;
      e.X = Int(0, 49) == 0 ? 1 : 0;
    } else {
      e.What = Event::Help;
      e.X = Int(0, 1);
    }
    return e;
  }

 private:
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(Random_); }

  // Most presses land on the keyboard, the strings, the nut or the tuning column; some anywhere,
  // a few just outside the window.
  void PressPoint(Event& e) {
    switch (Int(0, 9)) {
      case 0:
      case 1:
      case 2:
        e.X = Int(31, 677);
        e.Y = Int(201, 338);
        break;
      case 3:
      case 4:
      case 5:
        e.X = Int(31, 677);
        e.Y = Int(31, 168);
        break;
      case 6:
        e.X = Int(1, 29);
        e.Y = Int(31, 168);
        break;
      case 7:
        e.X = Int(679, 707);
        e.Y = Int(31, 168);
        break;
      case 8:
        e.X = Int(0, CanvasWidth - 1);
        e.Y = Int(0, CanvasHeight - 1);
        break;
      default:
        e.X = Int(-5, CanvasWidth + 4);
        e.Y = Int(-5, CanvasHeight + 4);
        break;
    }
  }

  std::mt19937 Random_;
};

struct RunResult {
  std::vector<std::string> Diagrams;
  std::vector<std::uint32_t> Picture;
};

RunResult RandomUse(unsigned seed, long events, const std::string& savePath, bool check) {
  BoxTextRenderer sans;
  testing::InvariantChecker checker(sans);
  EventDriver window(testing::ShippedConfig, savePath, AllDiagramsPerRun, checker);
  EXPECT_TRUE(window.Started());
  EventSource source(seed);
  for (long i = 0; i < events; ++i) {
    const Event e = source.Next();
    if (!check) {
      window.Apply(e);
      continue;
    }
    if (const auto broken = window.Run(e, i % PictureEvery == 0)) {
      ADD_FAILURE() << "after event " << i << " (kind " << e.What << ", " << e.X << ", " << e.Y
                    << "): " << *broken;
      break;
    }
  }
  const Canvas& picture = window.Window().Picture();
  return {window.Window().Diagrams().Lines(),
          {picture.Bits(), picture.Bits() + static_cast<std::ptrdiff_t>(CanvasWidth) * CanvasHeight}};
}

TEST(SoakTest, RandomUseKeepsEveryInvariantAndRepeatsExactly) {
  std::string dirTemplate = (std::filesystem::temp_directory_path() / "velmora-soak-XXXXXX").string();
  ASSERT_NE(mkdtemp(dirTemplate.data()), nullptr);
  const std::filesystem::path dir = dirTemplate;
  const long events = EventCount();
  constexpr unsigned Seed = 20240611;

  // The repeat runs beside the checked run, unchecked: only its end is compared.
  auto repeat = std::async(std::launch::async, RandomUse, Seed, events, (dir / "second.txt").string(), false);
  const RunResult first = RandomUse(Seed, events, (dir / "first.txt").string(), true);
  const RunResult second = repeat.get();
  std::filesystem::remove_all(dir);
  ASSERT_FALSE(::testing::Test::HasFailure());

  EXPECT_FALSE(first.Diagrams.empty()) << "the run never reached the diagram commands";
  EXPECT_TRUE(first.Diagrams == second.Diagrams) << "the same events gave another diagram text";
  EXPECT_TRUE(first.Picture == second.Picture) << "the same events gave another picture";
}

}  // namespace
}  // namespace velmora
