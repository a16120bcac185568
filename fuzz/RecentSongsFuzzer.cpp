// Any bytes as the file of recent songs (it lies in the user's state folder, where anything may
// have written it): what is read is at most the most songs, each an absolute path once, none
// holding a LF, CR or NUL; written again it reads back the same; a song added comes first and
// the rest keep their order.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "songbook/RecentSongs.h"

namespace {

using namespace velmora;

[[noreturn]] void Broken(const char* what) {
  std::fprintf(stderr, "RecentSongsFuzzer: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const RecentSongs read = RecentSongs::FromText(text);
  const auto& paths = read.Paths();
  if (paths.size() > RecentSongs::Most) Broken("more than the most songs");
  for (std::size_t i = 0; i < paths.size(); ++i) {
    const std::string& p = paths[i];
    if (p.empty() || p.front() != '/') Broken("a path that is not absolute");
    if (p.find_first_of(std::string_view("\n\r\0", 3)) != std::string::npos)
      Broken("a line break or NUL kept");
    if (std::find(paths.begin(), paths.begin() + static_cast<std::ptrdiff_t>(i), p) !=
        paths.begin() + static_cast<std::ptrdiff_t>(i))
      Broken("a song twice");
  }
  if (RecentSongs::FromText(read.Text()).Paths() != paths) Broken("the text does not read back the same");

  // The first line added again as a song of its own, the rest after it.
  const std::string song(text.substr(0, std::min(text.find('\n'), text.size())));
  RecentSongs added = read;
  added.Add(song);
  const auto& now = added.Paths();
  if (now.size() > RecentSongs::Most) Broken("more than the most songs after adding");
  const bool kept = !now.empty() && now.front() == song;
  if (kept != (!song.empty() && song.front() == '/' &&
               song.find_first_of(std::string_view("\r\0", 2)) == std::string::npos)) {
    Broken("a song that a line can hold was not put first, or one it cannot was");
  }
  if (kept) {
    std::vector<std::string> rest(paths);
    std::erase(rest, song);
    rest.resize(std::min(rest.size(), RecentSongs::Most - 1));
    if (!std::equal(rest.begin(), rest.end(), now.begin() + 1, now.end())) Broken("the others out of order");
  }
  return 0;
}
