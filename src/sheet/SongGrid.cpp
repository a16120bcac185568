// Reading, fingering and collecting a song's chords.
#include "sheet/SongGrid.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "fingering/FingerNumbers.h"
#include "fingering/RankedFingerings.h"
#include "globals/Quoted.h"
#include "songs/SongChord.h"
#include "songs/Transposition.h"

namespace velmora {

namespace {

// The chord moved up by semitones: what the shape as written sounds above a capo.
ChordToVoice Raised(ChordToVoice chord, int semitones) {
  noteset notes;
  for (int n = 1; n <= 12; ++n) {
    if (chord.Notes.Has(n)) notes.Add(WrapNote(n + semitones));
  }
  chord.Notes = notes;
  chord.Root = WrapNote(chord.Root + semitones);
  if (chord.Bass) chord.Bass = WrapNote(*chord.Bass + semitones);
  return chord;
}

// The easiest fingering of a chord and its finger numbers, titled as shown.
std::optional<SheetEntry> EasiestEntry(const std::string& title, const ChordToVoice& chord,
                                       const std::array<int, 7>& tuning, int capo) {
  FingeringOptions options;
  options.Capo = capo;
  const auto fingering = EasiestFingering(chord, tuning, options);
  if (!fingering) return std::nullopt;
  std::optional<std::array<int, 7>> fingers;
  if (fingering->Hand) fingers = fingering->Hand->Finger;
  return SheetEntry{title, fingering->Frets, fingers};
}

SheetEntry DefinedEntry(const ChordDefine& define, const std::string& title) {
  std::optional<std::array<int, 7>> fingers = define.Fingers;
  if (!fingers) {
    if (const auto hand = FingerPosition(define.Frets)) fingers = hand->Finger;
  }
  return SheetEntry{title, define.Frets, fingers};
}

// The box of a chord as written and as shown, or why it has none; from the cache when it holds it.
std::variant<SheetEntry, std::string> Found(const std::string& written, const std::string& shown,
                                            int songCapo, int capo, const ConfigTables& tables,
                                            const SongGridOptions& options, SongGridCache* cache) {
  std::string key = written + '\n' + shown + '\n' + std::to_string(songCapo) + '\n' + std::to_string(capo);
  for (int s = 1; s <= StringCount; ++s)
    key += ' ' + std::to_string(options.Tuning[static_cast<std::size_t>(s)]);
  if (cache != nullptr) {
    if (const auto hit = cache->Found.find(key); hit != cache->Found.end()) return hit->second;
  }
  // Read as written, so that a warning names the chord in the file.
  const SongChordRead read = ReadSongChord(written, tables);
  const SongChordRead moved = read.Voice && shown != written ? ReadSongChord(shown, tables) : read;
  std::variant<SheetEntry, std::string> found = moved.Error;
  if (moved.Voice) {
    const auto entry = EasiestEntry(shown, Raised(*moved.Voice, songCapo), options.Tuning, capo);
    if (entry) {
      found = *entry;
    } else {
      found = "no fingering of " + Quoted(shown, '"') + " in this tuning";
    }
  }
  if (cache != nullptr) cache->Found.emplace(std::move(key), found);
  return found;
}

}  // namespace

SongGrid GridOfSong(const Song& song, const ConfigTables& tables, const SongGridOptions& options,
                    SongGridCache* cache) {
  SongGrid grid;
  const int songCapo = song.Meta.Capo.value_or(0);
  grid.Capo = options.Capo.value_or(songCapo);
  // A shape the song defines is a shape above its own capo.
  const bool definesHold = !options.Capo || *options.Capo == songCapo;
  std::map<std::string, const ChordDefine*> defines;
  for (const ChordDefine& define : song.Defines) defines[define.Name] = &define;

  std::set<std::string> done;                  // shown names with an entry, or a reason for none
  std::map<std::string, std::string> refusal;  // shown name: why it has no box
  std::set<std::pair<int, std::string>> warned;
  for (const SongItem& item : song.Items) {
    for (const ChordAt& chord : item.Chords) {
      if (chord.Kind != ChordKind::Chord) continue;
      const std::string shown = ShownChord(song, chord, options.Transpose);
      if (!done.contains(shown)) {
        done.insert(shown);
        if (const auto define = defines.find(shown); define != defines.end() && definesHold) {
          grid.Entries.push_back(DefinedEntry(*define->second, shown));
          continue;
        }
        const std::variant<SheetEntry, std::string> found =
            Found(chord.Text, shown, songCapo, grid.Capo, tables, options, cache);
        if (const auto* entry = std::get_if<SheetEntry>(&found)) {
          grid.Entries.push_back(*entry);
        } else {
          refusal[shown] = std::get<std::string>(found);
        }
      }
      if (const auto why = refusal.find(shown);
          why != refusal.end() && warned.insert({item.Line, shown}).second) {
        grid.Warnings.push_back({item.Line, why->second});
      }
    }
  }
  return grid;
}

}  // namespace velmora
