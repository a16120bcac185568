// The writer: the reader finds where each chord and key stands; only those bytes change.
#include "songs/WriteChordPro.h"

#include <algorithm>

#include "songs/ReadChordPro.h"
#include "songs/Transposition.h"

namespace velmora {

namespace {

// Span counts bytes of the text passed in, not of the text being built, so a new name may differ
// in length from the old.
struct Replacement {
  SourceSpan Span;
  std::string Text;
};

}  // namespace

std::string TransposedChordPro(std::string_view text, int semitones) {
  if (semitones % 12 == 0) return std::string(text);
  const ChordProRead read = ReadChordPro(text);
  std::vector<Replacement> replacements;
  for (const Song& song : read.Songs) {
    for (const KeyAt& key : song.Keys) {
      replacements.push_back(
          {key.Source, TransposeKeyText(text.substr(key.Source.Offset, key.Source.Length), semitones)});
    }
    for (const SongItem& item : song.Items) {
      for (const ChordAt& chord : item.Chords) {
        if (chord.Kind != ChordKind::Chord) continue;
        // Cut from the file rather than taken from chord.Text, which is UTF-8 even where the
        // file's bytes are not.
        const std::string_view written = text.substr(chord.Source.Offset, chord.Source.Length);
        // A song with no chord that has a root has no key, and nothing to move.
        const auto key = WrittenKey(song, chord);
        if (!key) continue;
        replacements.push_back({chord.Source, TransposeChord(written, semitones, Moved(*key, semitones))});
      }
    }
  }
  // Each song's keys are gathered before its chords, so the list may be out of file order; the
  // copying below needs rising offsets, or Offset - at would wrap around.
  std::sort(replacements.begin(), replacements.end(),
            [](const Replacement& a, const Replacement& b) { return a.Span.Offset < b.Span.Offset; });
  std::string moved;
  moved.reserve(text.size() + text.size() / 8);
  std::size_t at = 0;
  for (const Replacement& r : replacements) {
    // For "[G]" moved by 2 in the key of G: "[" is copied, "A" added, at becomes 2, and "]"
    // follows after the loop.
    moved.append(text.substr(at, r.Span.Offset - at));
    moved += r.Text;
    at = r.Span.Offset + r.Span.Length;
  }
  moved.append(text.substr(at));
  return moved;
}

std::string JoinedChordPro(const std::vector<std::string>& texts) {
  constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
  std::string joined;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    std::string_view text = texts[i];
    const bool crlf = text.find("\r\n") != std::string_view::npos;
    const std::string_view end = crlf ? "\r\n" : "\n";
    if (i > 0) {
      if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
      joined += "{new_song}";
      joined += end;
    }
    joined += text;
    // Without this line end the next {new_song} would not start its line and so would not be read
    // as a directive; an empty text adds nothing.
    if (!text.empty() && text.back() != '\n') joined += end;
  }
  return joined;
}

}  // namespace velmora
