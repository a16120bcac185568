// Reading a song's chords, fingering them together and collecting the distinct ones.
#include "sheet/SongGrid.h"

#include <set>
#include <string>

#include "fingering/FingerNumbers.h"
#include "globals/Quoted.h"
#include "sheet/ChordEntries.h"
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

SheetEntry DefinedEntry(const ChordDefine& define, const std::string& title) {
  std::optional<std::array<int, 7>> fingers = define.Fingers;
  if (!fingers) {
    if (const auto hand = FingerPosition(define.Frets)) fingers = hand->Finger;
  }
  return SheetEntry{title, define.Frets, fingers};
}

// What a chord as written and as shown sounds, or why it cannot be read; from the cache when it
// holds it. Read as written first, so that a warning names the chord in the file.
std::variant<ChordToVoice, std::string> Read(const std::string& written, const std::string& shown,
                                             const ConfigTables& tables, SongGridCache* cache) {
  const std::string key = written + '\n' + shown;
  if (cache != nullptr) {
    if (const auto hit = cache->Read.find(key); hit != cache->Read.end()) return hit->second;
  }
  const SongChordRead read = ReadSongChord(written, tables);
  const SongChordRead moved = read.Voice && shown != written ? ReadSongChord(shown, tables) : read;
  std::variant<ChordToVoice, std::string> found = moved.Error;
  if (moved.Voice) found = *moved.Voice;
  if (cache != nullptr) cache->Read.emplace(key, found);
  return found;
}

// A chord where it stands in the song, and what draws it.
struct Place {
  int Line = 0;
  SourceSpan Source;
  std::string Shown;
  const ChordDefine* Define = nullptr;
  std::optional<std::size_t> Fingered;  // its place among the chords fingered together
  std::string Refusal;                  // why it cannot be read
};

}  // namespace

SongGrid GridOfSong(const Song& song, const ConfigTables& tables, const SongGridOptions& options,
                    SongGridCache* cache) {
  SongGrid grid;
  const int songCapo = song.Meta.Capo.value_or(0);
  grid.Capo = options.Capo.value_or(songCapo);
  // The shapes of the chords as written are the shapes played: a shape the song defines, and
  // the title of every box, stand as written.
  const bool asWritten = grid.Capo == songCapo;
  std::map<std::string, const ChordDefine*> defines;
  for (const ChordDefine& define : song.Defines) defines[define.Name] = &define;

  std::vector<Place> places;
  std::vector<SheetChord> fingered;
  for (const SongItem& item : song.Items) {
    for (const ChordAt& chord : item.Chords) {
      if (chord.Kind != ChordKind::Chord) continue;
      Place place{item.Line, chord.Source, ShownChord(song, chord, options.Transpose),
                  nullptr,   std::nullopt, {}};
      if (const auto define = defines.find(place.Shown); define != defines.end() && asWritten) {
        place.Define = define->second;
      } else {
        const auto read = Read(chord.Text, place.Shown, tables, cache);
        if (const auto* voice = std::get_if<ChordToVoice>(&read)) {
          // What sounds, named as it sounds for a title under another capo.
          const std::string sounding =
              songCapo == 0 ? place.Shown : ShownChord(song, chord, options.Transpose + songCapo);
          place.Fingered = fingered.size();
          fingered.push_back({Raised(*voice, songCapo), asWritten ? place.Shown : sounding});
        } else {
          place.Refusal = std::get<std::string>(read);
        }
      }
      places.push_back(std::move(place));
    }
  }

  SongOptions fingering;
  fingering.Fingering.Capo = grid.Capo;
  fingering.Each = options.Each;
  const std::vector<std::optional<SheetEntry>> entries =
      SongEntries(fingered, options.Tuning, fingering, cache != nullptr ? &cache->Rankings : nullptr);
  std::set<std::string> drawn;
  std::set<std::pair<int, std::string>> warned;
  for (const Place& place : places) {
    std::optional<SheetEntry> entry;
    if (place.Define != nullptr) entry = DefinedEntry(*place.Define, place.Shown);
    if (place.Fingered) entry = entries[*place.Fingered];
    PlayedChord played{place.Source, place.Shown, entry, std::nullopt};
    if (place.Fingered) played.Sounding = fingered[*place.Fingered].Chord;
    if (played.Entry && asWritten) played.Entry->Title = place.Shown;
    grid.Played.push_back(std::move(played));
    if (!entry) {
      const std::string why = place.Refusal.empty()
                                  ? "no fingering of " + Quoted(place.Shown, '"') + " in this tuning"
                                  : place.Refusal;
      if (warned.insert({place.Line, place.Shown}).second) grid.Warnings.push_back({place.Line, why});
      continue;
    }
    if (!drawn.insert(place.Shown).second) continue;
    if (asWritten) entry->Title = place.Shown;
    grid.Entries.push_back(std::move(*entry));
  }
  return grid;
}

}  // namespace velmora
