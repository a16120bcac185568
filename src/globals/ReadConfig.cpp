// The chords.cfg reader: one forward pass over the bytes, stopping at the first fault.
#include "globals/ReadConfig.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <span>

namespace velmora {

namespace {

constexpr int EndOfFile = -1;
constexpr int CtrlZ = 26;  // an old end-of-file mark; nothing after it is read
constexpr int Cr = 13;
constexpr int Lf = 10;

// Where the reader's bytes come from, so a file and text in memory go through one reader.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // The next byte 0..255, or EndOfFile at the end or after a read error.
  virtual int Next() = 0;
  // Set once a read has failed.
  virtual std::optional<std::string> Error() const { return std::nullopt; }
};

constexpr const char* TooLarge = "Chords.cfg is larger than 1 MB !";

class TextSource final : public ByteSource {
 public:
  explicit TextSource(std::string_view text) : Text_(text) {}
  int Next() override {
    if (Pos_ >= Text_.size()) return EndOfFile;
    if (Pos_ == static_cast<std::size_t>(MaxConfigBytes)) {
      Error_ = TooLarge;
      return EndOfFile;
    }
    return static_cast<unsigned char>(Text_[Pos_++]);
  }
  std::optional<std::string> Error() const override { return Error_; }

 private:
  std::string_view Text_;
  std::size_t Pos_ = 0;
  std::optional<std::string> Error_;
};

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

class FileSource final : public ByteSource {
 public:
  FileSource(std::FILE* file, std::string path) : File_(file), Path_(std::move(path)) {}
  int Next() override {
    const int c = std::getc(File_.get());
    if (c != EOF) {
      // The size was checked at the open; a file that grows past it while it is read ends here.
      if (++Read_ <= MaxConfigBytes) return c;
      if (!Error_) Error_ = TooLarge;
      return EndOfFile;
    }
    // A directory opens fine on Linux; its first read fails with EISDIR.
    if (std::ferror(File_.get()) && !Error_) Error_ = "Could not read " + Path_ + ": " + std::strerror(errno);
    return EndOfFile;
  }
  std::optional<std::string> Error() const override { return Error_; }

 private:
  std::unique_ptr<std::FILE, FileCloser> File_;
  std::string Path_;
  long Read_ = 0;
  std::optional<std::string> Error_;
};

struct Section {
  const char* Word;  // as it stands in the messages
  char Marker;
  int Numbers;          // numbers per entry
  int Stop;             // the next section's marker, or EndOfFile for the last section
  const char* Missing;  // message when the section is not in the file
};

constexpr Section ChordSection{"Chord", '^', 6, '~', "No chords in chords.cfg !"};
constexpr Section ScaleSection{"Scale", '~', 12, '%', "No scales in chords.cfg !"};
constexpr Section TuningSection{"Tuning", '%', 6, EndOfFile, "No tunings in chords.cfg !"};

// One digit step, value * 10 + (code - 48), held to -1000..1000 so long runs cannot overflow.
// Beyond 1000 every further step stays above 1000, below -1000 every step stays below -1000,
// so the clamp never changes whether a number lands in 1..12.
constexpr int NextValue(int value, int c) { return std::clamp(value * 10 + (c - 48), -1000, 1000); }

class Reader {
 public:
  explicit Reader(ByteSource& source) : Source_(source) {}

  ConfigResult Run() {
    ConfigResult result;
    ConfigTables& t = result.Tables;
    const bool read = ReadSection(ChordSection, t.Chords, 1, t.ChordCount) &&
                      ReadSection(ScaleSection, t.Scales, 0, t.ScaleCount) &&
                      ReadSection(TuningSection, t.Tunings, 1, t.TuningCount);
    if (auto error = Source_.Error()) Message_ = std::move(error);
    if (!read || Message_) return ConfigResult{ConfigTables{}, Message_};
    return result;
  }

 private:
  // Takes the next character into C_. The end of the file is sticky: nothing past it is read.
  void Read() {
    if (C_ == EndOfFile) return;
    C_ = Source_.Next();
    if (C_ == CtrlZ) C_ = EndOfFile;
  }
  bool AtEnd() const { return C_ == EndOfFile; }

  void SkipUntil(int a, int b) {
    do Read();
    while (!AtEnd() && C_ != a && C_ != b);
  }

  bool Fail(std::string message) {
    Message_ = std::move(message);
    return false;
  }
  bool FailAmount(const Section& s, const std::string& name) {
    return Fail(std::string("Invalid amount of data ! ") + s.Word + ": " + name);
  }
  bool FailValue(const Section& s, const std::string& name) {
    return Fail(std::string("Invalid value ! ") + s.Word + ": " + name);
  }
  bool FailName(const Section& s, const std::string& name) {
    return Fail(std::string("Name longer than ") + std::to_string(MaxNameLength) + " characters ! " + s.Word +
                ": " + name.substr(0, MaxNameLength) + "...");
  }

  // Finds the section's first marker (unless the last section stopped on it), then reads
  // entries into table[first..] until the next section's marker, the end, or the last slot.
  template <typename Record, std::size_t N>
  bool ReadSection(const Section& s, std::array<Record, N>& table, int first, int& count) {
    if (C_ != s.Marker) SkipUntil(s.Marker, s.Marker);
    if (AtEnd()) return Fail(s.Missing);
    Read();  // the first character of the name
    if (AtEnd()) return Fail(s.Missing);
    const int last = static_cast<int>(N) - 1;
    for (int slot = first;; ++slot) {
      Record& r = table[static_cast<std::size_t>(slot)];
      if (!ReadEntry(s, r.Name, std::span<int>(r.Values))) return false;
      SkipUntil(s.Marker, s.Stop);
      if ((s.Stop != EndOfFile && C_ == s.Stop) || AtEnd() || slot == last) {
        count = slot;
        return true;
      }
      Read();  // the character after the marker starts the next name
    }
  }

  // The name's first character is in hand. Reads the name and values[1..s.Numbers].
  bool ReadEntry(const Section& s, std::string& name, std::span<int> values) {
    name.clear();
    if (AtEnd()) return FailAmount(s, name);
    // The first character always belongs to the name, even a comma.
    do {
      if (name.size() == MaxNameLength) return FailName(s, name);
      name += static_cast<char>(C_);
      Read();
      if (AtEnd()) return FailAmount(s, name);
    } while (C_ != ',');
    Read();  // the first character of the first number
    for (int k = 1; k <= s.Numbers; ++k) {
      if (AtEnd()) return FailAmount(s, name);
      int value = 0;
      do {
        value = NextValue(value, C_);
        Read();
      } while (!AtEnd() && C_ != ',' && C_ != Cr && C_ != Lf);
      if (C_ != ',' && k < s.Numbers) return FailAmount(s, name);
      // After a comma this is the next number's first character; after the last number, or
      // the CR of a line end, the character is passed over unseen. A lone LF is itself the
      // line end, so nothing more is taken.
      if (C_ == ',' || C_ == Cr) Read();
      if (value < 1 || value > 12) return FailValue(s, name);
      values[static_cast<std::size_t>(k)] = value;
    }
    return true;
  }

  ByteSource& Source_;
  int C_ = 0;  // the character last read, or EndOfFile
  std::optional<std::string> Message_;
};

}  // namespace

ConfigResult ReadConfig(const std::string& path) {
  // Not blocking on the open: a FIFO without a writer would hold it forever.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return ConfigResult{ConfigTables{}, "Chords.cfg not found !"};
  struct stat info {};
  const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  const char* refused = !regular                        ? "Chords.cfg is not a regular file !"
                        : info.st_size > MaxConfigBytes ? TooLarge
                                                        : nullptr;
  std::FILE* file = refused ? nullptr : ::fdopen(fd, "rb");
  if (file == nullptr) {
    ::close(fd);
    return ConfigResult{ConfigTables{}, refused ? refused : "Chords.cfg not found !"};
  }
  FileSource source(file, path);
  return Reader(source).Run();
}

ConfigResult ReadConfigText(std::string_view text) {
  TextSource source(text);
  return Reader(source).Run();
}

}  // namespace velmora
