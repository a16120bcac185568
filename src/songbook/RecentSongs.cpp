// The list of recent songs.
#include "songbook/RecentSongs.h"

#include <algorithm>

namespace velmora {

void RecentSongs::Add(const std::string& path) {
  Remove(path);
  Paths_.insert(Paths_.begin(), path);
  if (Paths_.size() > Most) Paths_.resize(Most);
}

void RecentSongs::Remove(const std::string& path) { std::erase(Paths_, path); }

}  // namespace velmora
