// The parts of a ChordPro directive, as the reader and the editor's colouring both see them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "songs/Song.h"

namespace velmora {

// A directive's parts: {name: value}, {name value} or {name}.
struct Directive {
  std::string Name;  // lower case, without the selector
  std::string Selector;
  bool Negated = false;  // "-guitar!": for every instrument but that one
  std::string_view Value;
  std::size_t ValueOffset = 0;  // in the line
};

bool IsBlank(char c);

// The directive between the braces at line[open] and line[close].
Directive ParseDirective(std::string_view line, std::size_t open, std::size_t close);

// The directive a whole line is (blanks around it allowed), or nothing.
std::optional<Directive> DirectiveOfLine(std::string_view line);

// Velmora draws guitar chords: a directive for the guitar counts, one for another instrument
// does not.
bool ForThisInstrument(const Directive& d);

// What "start_of_X"/"end_of_X" (or a short form) names, or an empty text.
std::string SectionName(const std::string& name, bool& start);

SectionKind KindOfSection(const std::string& name);

// The style of a comment directive ({comment}, {ci}, {cb}, {highlight} ...), or nothing.
std::optional<TextStyle> CommentStyle(std::string_view name);

// {new_page} and its other names.
bool IsNewPage(std::string_view name);

// Whether the directive puts something on the sheet where it stands: a section's start or end, a
// comment, a chorus recalled, a new page (not a detail of the song, a setting or a definition).
bool StandsInTheSong(const Directive& d);

}  // namespace velmora
