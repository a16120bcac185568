// Quoting words in messages.
#include "globals/Quoted.h"

#include "globals/Utf8.h"

namespace velmora {

std::string Shortened(std::string_view word) {
  const std::size_t cut = Utf8CutAt(word, MostQuotedBytes);
  std::string shortened(word.substr(0, cut));
  // The dots come on top of the limit, so the result can reach 67 bytes; a word of exactly 64
  // stays whole.
  if (cut < word.size()) shortened += "...";
  return shortened;
}

std::string Quoted(std::string_view word, char mark) { return mark + Shortened(word) + mark; }

}  // namespace velmora
