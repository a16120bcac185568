// The list of recent songs and its text.
#include "songbook/RecentSongs.h"

#include <algorithm>

namespace velmora {

namespace {

// The three characters are counted by hand so that the NUL is searched for too; without the length
// the view would end before it. Rejecting LF here keeps one path to one line of the file.
bool Keepable(std::string_view path) {
  return !path.empty() && path.front() == '/' &&
         path.find_first_of(std::string_view("\n\r\0", 3)) == path.npos;
}

}  // namespace

RecentSongs RecentSongs::FromText(std::string_view text) {
  RecentSongs songs;
  while (!text.empty() && songs.Paths_.size() < Most) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    // Steps over the LF as well; both minimums cover a last line with no LF, where find gives npos
    // and the whole rest is taken.
    text.remove_prefix(std::min(end + 1, text.size()));
    if (Keepable(line) && std::find(songs.Paths_.begin(), songs.Paths_.end(), line) == songs.Paths_.end()) {
      songs.Paths_.emplace_back(line);
    }
  }
  return songs;
}

std::string RecentSongs::Text() const {
  std::string text;
  for (const std::string& path : Paths_) text += path + '\n';
  return text;
}

void RecentSongs::Add(const std::string& path) {
  if (!Keepable(path)) return;
  // Taken out before it is put in front, so a song already listed moves up instead of standing
  // twice, and the list grows by one at most.
  Remove(path);
  Paths_.insert(Paths_.begin(), path);
  if (Paths_.size() > Most) Paths_.resize(Most);
}

void RecentSongs::Remove(const std::string& path) { std::erase(Paths_, path); }

}  // namespace velmora
