// The stream through libpulse's threaded main loop: connecting, rendering on request, corking.
#include "sound/fluid/PulseOutput.h"

#include <pthread.h>
#include <pulse/pulseaudio.h>
#include <sched.h>

#include <vector>

#include "sound/Synth.h"

namespace velmora {

namespace {

// One frame is a left and a right 16-bit sample, 4 bytes: the server counts in bytes, Render in
// frames.
constexpr int BytesPerFrame = 2 * static_cast<int>(sizeof(std::int16_t));
// As audio programs do, the thread that renders asks for a real-time priority; where that is not
// allowed it stays as it is, and the buffer alone has to carry it through a busy moment.
constexpr int RealTimePriority = 10;

// Holds the main loop's lock for a scope. The loop's thread holds it too while it runs callbacks,
// so code under Locked never overlaps Wanted. It must not be taken on that thread, so Fill must
// not call Resume, Pause or Usable.
class Locked {
 public:
  explicit Locked(pa_threaded_mainloop* loop) : Loop_(loop) { pa_threaded_mainloop_lock(Loop_); }
  ~Locked() { pa_threaded_mainloop_unlock(Loop_); }
  Locked(const Locked&) = delete;
  Locked& operator=(const Locked&) = delete;

 private:
  pa_threaded_mainloop* Loop_;
};

// Drops our reference to a request without cancelling it; null is what libpulse returns when the
// request could not be made.
void Forget(pa_operation* operation) {
  if (operation != nullptr) pa_operation_unref(operation);
}

}  // namespace

// The callbacks get this object's address as their user data, so it has to stay in one place while
// the loop runs.
struct PulseOutput::Parts {
  pa_threaded_mainloop* Loop = nullptr;
  pa_context* Context = nullptr;
  pa_stream* Stream = nullptr;
  Render Fill;
  std::vector<std::int16_t> Buffer;
  // What was last asked of the server, guarded by the loop's lock; true at first because Open
  // connects the stream corked.
  bool Corked = true;
  bool Raised = false;

  // Wakes the wait in Open, which then reads the state again.
  static void StateChanged(pa_context* /*context*/, void* self) {
    pa_threaded_mainloop_signal(static_cast<Parts*>(self)->Loop, 0);
  }
  static void StreamStateChanged(pa_stream* /*stream*/, void* self) {
    pa_threaded_mainloop_signal(static_cast<Parts*>(self)->Loop, 0);
  }
  // Runs on the loop's thread with its lock held, so a slow Fill also holds up Resume and Pause. A
  // request for 4096 bytes becomes 1024 frames, 2048 samples in Buffer.
  static void Wanted(pa_stream* stream, std::size_t bytes, void* self) {
    auto& p = *static_cast<Parts*>(self);
    if (!p.Raised) {
      p.Raised = true;
      sched_param param{};
      param.sched_priority = RealTimePriority;
      static_cast<void>(pthread_setschedparam(pthread_self(), SCHED_FIFO, &param));
    }
    const int frames = static_cast<int>(bytes) / BytesPerFrame;
    if (frames == 0) return;
    p.Buffer.resize(2 * static_cast<std::size_t>(frames));
    p.Fill(p.Buffer.data(), frames);
    // With no free callback given, libpulse copies the samples, so Buffer can be reused for the
    // next request.
    pa_stream_write(stream, p.Buffer.data(), static_cast<std::size_t>(frames) * BytesPerFrame, nullptr, 0,
                    PA_SEEK_RELATIVE);
  }

  // Also cleans up after an Open that stopped halfway, hence the null checks. The callbacks go
  // first so that disconnecting calls none of them.
  ~Parts() {
    if (Loop == nullptr) return;
    {
      const Locked lock(Loop);
      if (Stream != nullptr) {
        pa_stream_set_write_callback(Stream, nullptr, nullptr);
        pa_stream_set_state_callback(Stream, nullptr, nullptr);
        pa_stream_disconnect(Stream);
        pa_stream_unref(Stream);
      }
      if (Context != nullptr) {
        pa_context_set_state_callback(Context, nullptr, nullptr);
        pa_context_disconnect(Context);
        pa_context_unref(Context);
      }
    }
    // Stopping waits for the loop's thread to end, so the lock must be released by now or the two
    // would deadlock.
    pa_threaded_mainloop_stop(Loop);
    pa_threaded_mainloop_free(Loop);
  }
};

PulseOutput::PulseOutput() : Parts_(std::make_unique<Parts>()) {}

// Defaulted here because Parts is incomplete in the header.
PulseOutput::~PulseOutput() = default;

std::unique_ptr<PulseOutput> PulseOutput::Open(Render render, int latencyFrames) {
  std::unique_ptr<PulseOutput> output(new PulseOutput());
  Parts& p = *output->Parts_;
  p.Fill = std::move(render);
  p.Loop = pa_threaded_mainloop_new();
  if (p.Loop == nullptr) return nullptr;
  pa_proplist* properties = pa_proplist_new();
  pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Velmora");
  pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "music");
  p.Context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(p.Loop), "Velmora", properties);
  if (p.Context == nullptr || pa_threaded_mainloop_start(p.Loop) < 0) {
    pa_proplist_free(properties);
    return nullptr;
  }
  // Declared after output, so an early return unlocks before ~Parts stops the loop.
  const Locked lock(p.Loop);
  pa_context_set_state_callback(p.Context, &Parts::StateChanged, &p);
  // Never start a server of our own: no server means no sound, said so.
  if (pa_context_connect(p.Context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
    pa_proplist_free(properties);
    return nullptr;
  }
  // The state is read before each wait, so a change that has already happened is not missed;
  // waiting releases the lock so that the loop can make progress.
  for (;;) {
    const pa_context_state_t state = pa_context_get_state(p.Context);
    if (state == PA_CONTEXT_READY) break;
    if (!PA_CONTEXT_IS_GOOD(state)) {
      pa_proplist_free(properties);
      return nullptr;
    }
    pa_threaded_mainloop_wait(p.Loop);
  }
  const pa_sample_spec format{PA_SAMPLE_S16NE, SampleRate, 2};
  p.Stream = pa_stream_new_with_proplist(p.Context, "Velmora", &format, nullptr, properties);
  pa_proplist_free(properties);
  if (p.Stream == nullptr) return nullptr;
  pa_stream_set_state_callback(p.Stream, &Parts::StreamStateChanged, &p);
  pa_stream_set_write_callback(p.Stream, &Parts::Wanted, &p);
  // The whole latency, the server's and the device's included, is what is asked for.
  const auto unset = static_cast<std::uint32_t>(-1);
  // Only the target length is set, 4096 bytes for 1024 frames; the server chooses the rest.
  const pa_buffer_attr buffer{unset, static_cast<std::uint32_t>(latencyFrames * BytesPerFrame), unset, unset,
                              unset};
  if (pa_stream_connect_playback(
          p.Stream, nullptr, &buffer,
          static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_START_CORKED), nullptr,
          nullptr) < 0)
    return nullptr;
  for (;;) {
    const pa_stream_state_t state = pa_stream_get_state(p.Stream);
    if (state == PA_STREAM_READY) break;
    if (!PA_STREAM_IS_GOOD(state)) return nullptr;
    pa_threaded_mainloop_wait(p.Loop);
  }
  return output;
}

// Does nothing on a playing stream, whose queued sound the flush would cut.
void PulseOutput::Resume() {
  Parts& p = *Parts_;
  const Locked lock(p.Loop);
  if (!p.Corked) return;
  p.Corked = false;
  Forget(pa_stream_flush(p.Stream, nullptr, nullptr));
  Forget(pa_stream_cork(p.Stream, 0, nullptr, nullptr));
}

// What is still queued stays in the stream until Resume flushes it.
void PulseOutput::Pause() {
  Parts& p = *Parts_;
  const Locked lock(p.Loop);
  if (p.Corked) return;
  p.Corked = true;
  Forget(pa_stream_cork(p.Stream, 1, nullptr, nullptr));
}

bool PulseOutput::Usable() const {
  Parts& p = *Parts_;
  const Locked lock(p.Loop);
  return pa_context_get_state(p.Context) == PA_CONTEXT_READY &&
         pa_stream_get_state(p.Stream) == PA_STREAM_READY;
}

}  // namespace velmora
