// The recent songs' file.
#include "songbook/RecentSongsFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <utility>
#include <variant>

#include "files/ReadFile.h"
#include "files/WriteFile.h"
#include "files/XdgFolder.h"

namespace velmora {

namespace {

// Far more than ten paths take; a larger file is no list of ours.
constexpr std::size_t MostBytes = 1 << 20;

// Makes each missing folder of the path, private to the user as the state folder should be.
std::optional<std::string> MakeFolders(const std::filesystem::path& folder) {
  // Goes from the root down, since mkdir makes one level at a time: for /a/b it tries /, /a, then
  // /a/b. A level that exists gives EEXIST and is passed over with its mode unchanged.
  std::filesystem::path made;
  for (const auto& part : folder) {
    made /= part;
    if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) {
      return "cannot make the folder " + made.string() + ": " + std::strerror(errno);
    }
  }
  return std::nullopt;
}

}  // namespace

std::string RecentSongsPath(const char* xdgStateHome, const char* home) {
  const std::string folder = XdgFolder(xdgStateHome, home, ".local/state");
  // An empty folder stays an empty path, which keeps the list in memory only.
  return folder.empty() ? folder : (std::filesystem::path(folder) / "velmora" / "recent-songs").string();
}

RecentSongsFile::RecentSongsFile(std::string path) : Path_(std::move(path)) {}

const RecentSongs& RecentSongsFile::Read() {
  if (Path_.empty()) return Songs_;
  auto read = ReadWholeFile(Path_, MostBytes);
  // Any other outcome of the read leaves Songs_ alone, so a failed read doesn't empty the list.
  if (const auto* text = std::get_if<std::string>(&read)) Songs_ = RecentSongs::FromText(*text);
  return Songs_;
}

std::optional<std::string> RecentSongsFile::Add(const std::string& song) {
  // Read first, so that songs another window has written since are kept when the whole file is
  // written again below.
  Read();
  Songs_.Add(song);
  return Write();
}

std::optional<std::string> RecentSongsFile::Remove(const std::string& song) {
  Read();
  const std::size_t before = Songs_.Paths().size();
  Songs_.Remove(song);
  // An unchanged size means the song was not listed, and then the file isn't touched.
  return Songs_.Paths().size() == before ? std::nullopt : Write();
}

std::optional<std::string> RecentSongsFile::Write() {
  if (Path_.empty()) return std::nullopt;
  // The folders come before the file, which needs its parent; the first error ends the work and is
  // returned.
  if (auto error = MakeFolders(std::filesystem::path(Path_).parent_path())) return error;
  if (const auto error = WriteFile(Path_, Songs_.Text())) return error->Path + ": " + error->Reason;
  return std::nullopt;
}

}  // namespace velmora
