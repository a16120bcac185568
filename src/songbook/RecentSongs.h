// The songs opened or saved lately, for the Songbook window's Open Recent: the latest first,
// and the text they are kept in between runs.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class RecentSongs {
 public:
  static constexpr std::size_t Most = 10;

  // The list a file of recent songs holds: one absolute path a line, the latest first. A line
  // that cannot be such a path (empty, relative, holding a NUL or a CR) is passed over, and so
  // is a path seen before; beyond Most the rest.
  static RecentSongs FromText(std::string_view text);
  // The text of the list, every line ended by LF.
  std::string Text() const;

  // The song goes first; a song already in the list moves there, and beyond Most the oldest
  // goes. Paths are compared as given: the caller makes them absolute. A path that a line
  // cannot hold (with a LF, a CR or a NUL in it) is not kept.
  void Add(const std::string& path);
  // A song that can no longer be opened.
  void Remove(const std::string& path);
  const std::vector<std::string>& Paths() const { return Paths_; }

 private:
  std::vector<std::string> Paths_;
};

}  // namespace velmora
