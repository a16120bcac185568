// The chord grid of a song: every distinct chord it shows, in the order of first appearance,
// with the fingering its box draws.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "fingering/SongFingering.h"
#include "fingering/Voicing.h"
#include "globals/ConfigTables.h"
#include "globals/Globals.h"
#include "sheet/ChordGrid.h"
#include "songs/Song.h"

namespace velmora {

struct SongGridOptions {
  std::array<int, 7> Tuning = StartTuning;  // strings 1..6
  std::optional<int> Capo;                  // the command's capo, 1..MaxCapo
  int Transpose = 0;                        // the command's, added to the song's own
  bool Each = false;                        // each chord's easiest fingering alone
};

// A chord where the song plays it, and what a player holds there.
struct PlayedChord {
  SourceSpan Source;                     // the chord's bytes in the file
  std::string Shown;                     // as the sheet shows it
  std::optional<SheetEntry> Entry;       // its box: the fingering counted from the capo; none when unreadable
  std::optional<ChordToVoice> Sounding;  // what it sounds (a capo's rise in it); none for a {define}d shape
  bool operator==(const PlayedChord&) const = default;
};

struct SongGrid {
  std::vector<SheetEntry> Entries;
  std::vector<SongWarning> Warnings;  // chords that cannot be read or fingered, each line once
  int Capo = 0;                       // the capo the boxes are played above (0 none)
  std::vector<PlayedChord> Played;    // every chord of the lyrics and grids, in the file's order
};

// The chords read and ranked for a songbook's songs, so that a chord is read and ranked once
// however many songs it stands in.
struct SongGridCache {
  std::map<std::string, std::variant<ChordToVoice, std::string>> Read;  // what sounds, or why not
  SongRankings Rankings;
};

// The chords of the lyrics and the grid blocks as the song shows them (transposed). A chord the
// song {define}s is drawn as defined, unless the command's capo asks for other shapes; any other
// chord is read as a symbol of the tables, and the song is fingered together (SongEntries): each
// chord's choice among its easiest fingerings, with its finger numbers, makes the whole song
// easiest to play, and a chord is drawn as it is fingered where it first appears (with Each, its
// easiest alone). With the song's {capo} the chords as written are the shapes played above it:
// the boxes show them as written, titled so. With the command's capo they sound as shown and
// the boxes show the shapes above that capo, titled as a chord sheet's are ("A (G shape)"). A
// chord that cannot be read, or has no fingering, is left out, with a warning on each line
// where it stands.
SongGrid GridOfSong(const Song& song, const ConfigTables& tables, const SongGridOptions& options,
                    SongGridCache* cache = nullptr);

}  // namespace velmora
