// A song as a ChordPro file holds it: its metadata, its lines of lyrics with the chords at byte
// offsets, comments, sections, tab and grid blocks, and the chord shapes it defines, each with
// its line in the file for warnings and its place in the file for writing the text back.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// A stretch of the file's bytes.
struct SourceSpan {
  std::size_t Offset = 0;
  std::size_t Length = 0;
  bool operator==(const SourceSpan&) const = default;
};

// What a pair of brackets holds: a chord, or an annotation ([*Coda]) or no-chord mark ([N.C.])
// that prints as written and is never transposed, looked up or drawn.
enum class ChordKind { Chord, Annotation, NoChord };

// A chord in a line: it stands before the byte Offset of the line's text.
struct ChordAt {
  std::size_t Offset = 0;
  std::string Text;  // as written between the brackets (an annotation without its '*'), UTF-8
  ChordKind Kind = ChordKind::Chord;
  SourceSpan Source;  // the chord's bytes in the file
  int Transpose = 0;  // the song's {transpose} in force where the chord stands
  int Key = -1;       // the index in Song::Keys of the key in force there, or -1 for none given
  bool operator==(const ChordAt&) const = default;
};

enum class TextStyle { Plain, Bold, Italic, Highlight, Boxed };

// A run of a line's text (bytes Begin..End) printed in a style other than plain.
struct StyledRun {
  std::size_t Begin = 0, End = 0;
  TextStyle Style = TextStyle::Plain;
  bool operator==(const StyledRun&) const = default;
};

enum class SectionKind { None, Verse, Chorus, Bridge, Tab, Grid, Other };

enum class ItemKind {
  Lyrics,        // Text with Chords above it (a line of chords alone when Text is blank)
  Comment,       // Text in Style: {comment} plain, {ci} italic, {cb} boxed, {highlight}...
  Tab,           // Text verbatim, in a fixed-pitch font
  Grid,          // Text verbatim in a fixed-pitch font, its Chords at their offsets in it
  Blank,         // an empty line: space between lines
  SectionStart,  // Section begins here, Text its label (may be empty)
  SectionEnd,
  ChorusRecall,  // {chorus}: the chorus is played here; Text its label (may be empty)
  NewPage,
};

struct SongItem {
  ItemKind Kind = ItemKind::Lyrics;
  int Line = 0;  // in the file, from 1
  SectionKind Section = SectionKind::None;
  std::string Text;  // UTF-8, the brackets and marks taken out
  std::vector<ChordAt> Chords;
  std::vector<StyledRun> Runs;
  TextStyle Style = TextStyle::Plain;
  bool operator==(const SongItem&) const = default;
};

// A {key}: the value as written and where it stands.
struct KeyAt {
  std::string Text;
  SourceSpan Source;
  int Line = 0;
  int Transpose = 0;  // the {transpose} in force where it stands
  bool operator==(const KeyAt&) const = default;
};

// A {define}d chord shape: strings 1..6 ([0] unused) as frets on the neck, -1 muted, 0 open.
struct ChordDefine {
  std::string Name;
  std::array<int, 7> Frets{};
  std::optional<std::array<int, 7>> Fingers;  // -1 muted, 0 none, 1..4
  int Line = 0;
  bool operator==(const ChordDefine&) const = default;
};

struct SongMeta {
  std::string Title;
  std::vector<std::string> Subtitles;
  std::vector<std::string> Artists, Composers, Lyricists, Arrangers;
  std::string Album, Year, Tempo, Time, Duration, Copyright;
  std::optional<int> Capo;  // {capo: N}, 1..MaxCapo
  bool operator==(const SongMeta&) const = default;
};

struct Song {
  SongMeta Meta;
  std::vector<KeyAt> Keys;  // every {key}, in order; the first is the song's key
  std::vector<SongItem> Items;
  std::vector<ChordDefine> Defines;
  int FirstLine = 1;  // where the song starts in its file
  bool operator==(const Song&) const = default;
};

struct SongWarning {
  int Line = 0;
  std::string Message;
  bool operator==(const SongWarning&) const = default;
};

}  // namespace velmora
