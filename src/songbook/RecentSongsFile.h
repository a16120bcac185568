// Open Recent kept between runs, in the user's state folder: read again before each change, so
// two windows open at once add to the list rather than write over each other's songs.
#pragma once

#include <optional>
#include <string>

#include "songbook/RecentSongs.h"

namespace velmora {

// $XDG_STATE_HOME/velmora/recent-songs, else $HOME/.local/state/velmora/recent-songs; empty when
// neither is set (an unset or relative XDG_STATE_HOME is passed over, as the XDG rules say).
std::string RecentSongsPath(const char* xdgStateHome, const char* home);

class RecentSongsFile {
 public:
  // No path: the list lives for this run only.
  explicit RecentSongsFile(std::string path);

  // The list as the file holds it now; a file not there yet, or one that cannot be read, leaves
  // the list as it was (the songs of this run).
  const RecentSongs& Read();
  // The song put first, or taken out, of the list as the file holds it now, and the file written
  // through the editor-safe writer, its folders made (mode 0700) where missing. The words of
  // what went wrong when it cannot be written; the list has changed all the same, for this run.
  std::optional<std::string> Add(const std::string& song);
  std::optional<std::string> Remove(const std::string& song);

  const RecentSongs& Songs() const { return Songs_; }
  const std::string& Path() const { return Path_; }

 private:
  std::optional<std::string> Write();

  std::string Path_;
  RecentSongs Songs_;
};

}  // namespace velmora
