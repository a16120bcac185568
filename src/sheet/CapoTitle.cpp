// Naming the shape a chord is played from above a capo.
#include "sheet/CapoTitle.h"

#include <array>
#include <optional>

#include "globals/NoteSet.h"
#include "symbols/NoteWords.h"

namespace velmora {

namespace {

constexpr std::array<std::string_view, 13> Sharps = {"",   "C", "C#", "D", "D#", "E", "F",
                                                     "F#", "G", "G#", "A", "A#", "B"};
constexpr std::array<std::string_view, 13> Flats = {"",   "C", "Db", "D", "Eb", "E", "F",
                                                    "Gb", "G", "Ab", "A", "Bb", "B"};
constexpr std::array<std::string_view, 13> Charts = {"",   "C", "C#", "D", "Eb", "E", "F",
                                                     "F#", "G", "Ab", "A", "Bb", "B"};

// The note at the start of text moved down, spelled as it was written (a flat with flats, a
// sharp with sharps); the bytes it took.
std::optional<std::pair<std::string, std::size_t>> Lowered(std::string_view text, int capo) {
  const std::optional<NoteAt> note = ReadNoteAt(text);
  if (!note) return std::nullopt;
  const int lowered = WrapNote(note->Spelled.Note() - capo);
  const int accidental = note->Spelled.Accidental;
  const auto& names = accidental < 0 ? Flats : accidental > 0 ? Sharps : Charts;
  return std::pair{std::string(names[static_cast<std::size_t>(lowered)]), note->Length};
}

}  // namespace

std::optional<std::string> ShapeName(std::string_view name, int capo) {
  if (name.find_first_of(" ,:") != std::string_view::npos) return std::nullopt;  // notes, not a name
  const auto root = Lowered(name, capo);
  if (!root) return std::nullopt;
  std::string shape = root->first;
  std::string_view rest = name.substr(root->second);
  const std::size_t slash = rest.rfind('/');
  if (slash != std::string_view::npos) {
    const std::string_view after = rest.substr(slash + 1);
    const auto bass = Lowered(after, capo);
    if (bass && bass->second == after.size()) {
      shape += std::string(rest.substr(0, slash + 1)) + bass->first;
      return shape;
    }
  }
  return shape + std::string(rest);
}

std::string CapoTitle(std::string_view name, int capo) {
  if (capo <= 0) return std::string(name);
  const std::optional<std::string> shape = ShapeName(name, capo);
  if (!shape) return std::string(name);
  return std::string(name) + " (" + *shape + " shape)";
}

}  // namespace velmora
