// What both start-up probes share: the clock from the program's start, and the report once the
// watched widget's first paint has been processed. The probes are measuring tools, not tests.
#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>
#include <utility>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace velmora::probe {

inline constexpr const char* StartVariable = "VELMORA_PROBE_START_NS";

inline long long MonotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

// The program's start: on the first run the clock is read and the probe starts itself again with
// the reading in its environment, so the time measured covers the exec, the loading and linking
// of the libraries and the static constructors too, all of which happen before main. Call first
// thing in main; it returns only in the started-again process.
inline long long StartClock(char** argv) {
  if (const char* start = std::getenv(StartVariable)) return std::atoll(start);
  const std::string reading = std::to_string(MonotonicNs());
  setenv(StartVariable, reading.c_str(), 1);
  execv("/proc/self/exe", argv);
  std::perror("exec /proc/self/exe");
  std::exit(2);
}

// Kilobytes of the peak resident set of this process image (VmHWM), -1 when unknown.
inline long PeakOfImageKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

// Waits for the widget's first paint; the moment its window is back from the event that painted
// it (the paint done and flushed to the window system) counts as the first finished paint. It
// prints the time since the start, the processor time and the peak memory at that moment, with
// the times of main's entry, of the event loop's start and of the paint event's arrival, so the
// start-up can be told apart: loading, building the window, showing it, painting. Then the
// process ends at once. Given a way to close the window, it closes it instead, as a user would,
// and prints the clock's reading at that moment ("close_ns"): whoever waits for the process then
// knows how long it took to end. Given a test for another window's widgets, it first waits for
// that window's first paint too and prints when it was done ("also_painted_ms").
class FirstPaintReport final : public QObject {
 public:
  FirstPaintReport(QWidget& widget, long long startNs, long long mainNs, std::function<void()> close = {},
                   std::function<bool(const QWidget&)> also = {})
      : Widget_(widget),
        StartNs_(startNs),
        MainNs_(mainNs),
        Close_(std::move(close)),
        Also_(std::move(also)) {
    widget.installEventFilter(this);
    if (Also_) QCoreApplication::instance()->installEventFilter(this);
    // A probe that never sees a paint must not hang the script that runs it.
    QTimer::singleShot(60'000, this, [] {
      std::fprintf(stderr, "no paint within 60 s\n");
      QCoreApplication::exit(3);
    });
  }

  // Call right after the window is shown, before the event loop starts.
  void EnteringEventLoop() {
    LoopNs_ = MonotonicNs();
    Window_ = Widget_.window()->windowHandle();
    if (Window_ == nullptr) {
      std::fprintf(stderr, "the watched widget's window has not been shown\n");
      std::exit(3);
    }
    Window_->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == Window_ && FlushedNs_ == 0 &&
        (event->type() == QEvent::Expose || event->type() == QEvent::UpdateRequest)) {
      // Handled here rather than passed on, so the moment after it is known.
      static_cast<QObject*>(Window_)->event(event);
      if (PaintNs_ != 0) Flushed();
      return true;
    }
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
      const auto& widget = *static_cast<const QWidget*>(watched);
      if (&widget == &Widget_ && PaintNs_ == 0) PaintNs_ = MonotonicNs();
      if (Also_ && AlsoNs_ == 0 && Also_(widget)) {
        AlsoNs_ = MonotonicNs();
        QTimer::singleShot(0, this, [this] {
          AlsoDoneNs_ = MonotonicNs();
          if (FlushedNs_ != 0) Report();
        });
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void Flushed() {
    FlushedNs_ = MonotonicNs();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    MaxRssKb_ = usage.ru_maxrss;
    const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + t.tv_usec / 1e3; };
    CpuMs_ = ms(usage.ru_utime) + ms(usage.ru_stime);
    HwmKb_ = PeakOfImageKb();
    if (!Close_) {
      // At once, so that an instruction count of the probe ends with the paint too.
      Print();
      std::printf("\n");
      std::fflush(stdout);
      std::_Exit(0);
    }
    if (!Also_ || AlsoDoneNs_ != 0) QTimer::singleShot(0, this, [this] { Report(); });
  }

  void Print() const {
    std::printf(
        "first_paint_ms %.3f maxrss_kb %ld hwm_kb %ld main_ms %.3f loop_ms %.3f paint_event_ms %.3f cpu_ms "
        "%.3f",
        Since(FlushedNs_), MaxRssKb_, HwmKb_, Since(MainNs_), Since(LoopNs_), Since(PaintNs_), CpuMs_);
  }

  void Report() const {
    Print();
    if (Also_) std::printf(" also_painted_ms %.3f", Since(AlsoDoneNs_));
    std::printf(" close_ns %lld\n", MonotonicNs());
    std::fflush(stdout);
    Close_();
  }

  double Since(long long ns) const { return static_cast<double>(ns - StartNs_) / 1e6; }

  QWidget& Widget_;
  QWindow* Window_ = nullptr;
  long long StartNs_;
  long long MainNs_;
  std::function<void()> Close_;
  std::function<bool(const QWidget&)> Also_;
  long long LoopNs_ = 0;
  long long PaintNs_ = 0;
  long long FlushedNs_ = 0;
  long long AlsoNs_ = 0;
  long long AlsoDoneNs_ = 0;
  long MaxRssKb_ = 0;
  long HwmKb_ = 0;
  double CpuMs_ = 0;  // of this process image, user and system, to the first finished paint
};

}  // namespace velmora::probe
