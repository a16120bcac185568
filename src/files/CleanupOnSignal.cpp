// The signal handler of the writer and the one table it reads: everything in it is a system call
// on what the table holds, so it is safe in a handler (no allocation, no lock).
#include "files/CleanupOnSignal.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>

namespace velmora::cleanup {

namespace {

constexpr int Places = 64;
constexpr std::size_t NameSize = 32;
constexpr int Signals[] = {SIGINT, SIGTERM, SIGHUP};

enum State : int { Unused, Reserved, Armed };

struct Place {
  std::atomic<int> Now{Unused};
  int ParentFd = -1;
  char Name[NameSize] = {};
  std::atomic<int> FolderFd{-1};
  std::atomic<unsigned> Entries{0};
};

// Global because a signal handler reaches nothing else: the staging folders it must remove, a
// signal held back for a set's renames, and whether a handler has begun to end the program.
// Nothing else of the writer is global.
Place Table[Places];
std::atomic<int> Holding{0};
std::atomic<int> HeldSignal{0};
std::atomic<bool> Ending{false};

void RemoveFolder(const Place& place) {
  const int folder = place.FolderFd.load();
  if (folder >= 0) {
    const unsigned entries = place.Entries.load();
    for (unsigned k = 0; k < entries; ++k) ::unlinkat(folder, EntryName(k).Text, 0);
  }
  ::unlinkat(place.ParentFd, place.Name, AT_REMOVEDIR);
}

// Removes every staging folder, then ends the program by the signal as its default action would,
// so the parent sees the same status.
void EndBySignal(int signal) {
  Ending.store(true);
  for (const Place& place : Table) {
    if (place.Now.load() == Armed) RemoveFolder(place);
  }
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  ::sigaction(signal, &fallback, nullptr);
  ::raise(signal);  // delivered with the default action once the handler returns
}

void OnSignal(int signal) {
  const int saved = errno;
  // First the signal, then the look at the holders: a holder that lets go looks the other way
  // round, so one of the two ends the program.
  HeldSignal.store(signal);
  if (Holding.load() == 0) EndBySignal(signal);
  errno = saved;
}

void Install() {
  struct sigaction ours {};
  ours.sa_handler = OnSignal;
  ours.sa_flags = SA_RESTART;
  sigemptyset(&ours.sa_mask);
  for (int signal : Signals) sigaddset(&ours.sa_mask, signal);
  for (int signal : Signals) {
    struct sigaction old {};
    if (::sigaction(signal, nullptr, &old) != 0) continue;
    if ((old.sa_flags & SA_SIGINFO) != 0 || old.sa_handler != SIG_DFL) continue;
    ::sigaction(signal, &ours, nullptr);
  }
}

void InstallOnce() {
  static std::once_flag installed;
  std::call_once(installed, Install);
}

}  // namespace

EntryName::EntryName(unsigned k) : Text{} {
  char digits[sizeof Text];
  std::size_t n = 0;
  do {
    digits[n++] = static_cast<char>('0' + k % 10);
    k /= 10;
  } while (k != 0);
  for (std::size_t i = 0; i < n; ++i) Text[i] = digits[n - 1 - i];
}

int Reserve() {
  InstallOnce();
  for (int i = 0; i < Places; ++i) {
    int unused = Unused;
    if (Table[i].Now.compare_exchange_strong(unused, Reserved)) return i;
  }
  return -1;
}

void Arm(int place, int parentFd, const char* name) {
  Place& p = Table[place];
  p.ParentFd = parentFd;
  std::strncpy(p.Name, name, NameSize - 1);
  p.FolderFd.store(-1);
  p.Entries.store(0);
  p.Now.store(Armed);
}

void SetFolder(int place, int folderFd) { Table[place].FolderFd.store(folderFd); }

void SetEntries(int place, unsigned count) { Table[place].Entries.store(count); }

void Disarm(int place) {
  Table[place].Now.store(Reserved);
  // A handler that saw the place armed has set Ending before it looked: it removes the folder and
  // ends the program, so this thread only waits for that end.
  if (Ending.load()) {
    for (;;) ::pause();
  }
}

void Free(int place) { Table[place].Now.store(Unused); }

HoldSignals::HoldSignals() {
  InstallOnce();
  Holding.fetch_add(1);
}

HoldSignals::~HoldSignals() {
  if (Holding.fetch_sub(1) == 1) {
    if (const int signal = HeldSignal.load(); signal != 0) ::raise(signal);
  }
}

}  // namespace velmora::cleanup
