// The songs opened or saved lately, for the Songbook window's Open Recent: the latest first.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace velmora {

class RecentSongs {
 public:
  static constexpr std::size_t Most = 10;

  // The song goes first; a song already in the list moves there, and beyond Most the oldest
  // goes. Paths are compared as given: the caller makes them absolute.
  void Add(const std::string& path);
  // A song that can no longer be opened.
  void Remove(const std::string& path);
  const std::vector<std::string>& Paths() const { return Paths_; }

 private:
  std::vector<std::string> Paths_;
};

}  // namespace velmora
