// The staging folders of the writes under way, removed with their temporary files when SIGINT,
// SIGTERM or SIGHUP ends the program: their default action would leave them behind.
#pragma once

namespace velmora::cleanup {

// The name of entry k of a staging folder ("0", "1" ...), made without allocating.
struct EntryName {
  explicit EntryName(unsigned k);
  char Text[12];
};

// Reserves a place for a staging folder, and installs the handler on the first call (only for
// the signals whose action is still the default: a program's own choice stays). The place, or -1
// when every place is taken.
int Reserve();
// From now on the handler removes `name` (at most 31 bytes) in the folder open as parentFd, and
// first the entries below the count in the folder open as folderFd, once that is set.
void Arm(int place, int parentFd, const char* name);
void SetFolder(int place, int folderFd);
// Entries 0 .. count-1 may exist from now on: called before each new entry is made.
void SetEntries(int place, unsigned count);
// The handler passes the place by from now on. Returns only once no handler can still be reading
// it, so its name may change and its descriptors may be closed.
void Disarm(int place);
// The place is free for another folder.
void Free(int place);

// While one lives, a signal is held back: the renames of a set of files go through, or are put
// back, as a whole. A signal that came meanwhile ends the program when the last one ends.
class HoldSignals {
 public:
  HoldSignals();
  ~HoldSignals();
  HoldSignals(const HoldSignals&) = delete;
  HoldSignals& operator=(const HoldSignals&) = delete;
};

}  // namespace velmora::cleanup
