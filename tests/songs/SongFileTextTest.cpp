// The text of a song file's bytes: UTF-8 and older 8-bit files as they are, UTF-16 as Windows
// editors save it converted, and what is no text refused.
#include "songs/SongFileText.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

using namespace std::string_literals;

TEST(SongFileTextTest, TheEncodingsSongFilesComeIn) {
  const struct {
    const char* What;
    std::string Bytes;
    std::optional<std::string> Text;
  } cases[] = {
      {"UTF-8 as it is", "{title: \xC3\x80 la claire fontaine}\n", "{title: \xC3\x80 la claire fontaine}\n"},
      {"Windows-1252 left to the reader", "[C]\xC0 la claire\r\n", "[C]\xC0 la claire\r\n"},
      {"UTF-16 little-endian, as Notepad saves it", "\xFF\xFE[\0C\0]\0\xE9\0t\0\xE9\0\r\0\n\0"s,
       "[C]\xC3\xA9t\xC3\xA9\r\n"},
      {"UTF-16 big-endian, a character beyond the first plane", "\xFE\xFF\0[\0G\0]\xD8\x3C\xDF\xB8"s,
       "[G]\xF0\x9F\x8E\xB8"},
      {"UTF-16 with a half character at the end", "\xFF\xFEl\0a\0\x3D\xD8"s, "la\xEF\xBF\xBD"},
      {"a program is no song",
       "\x7F"
       "ELF\2\1\1\0\0\0"s,
       std::nullopt},
      {"nor a picture", "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s, std::nullopt},
      {"an empty file is an empty song", "", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(SongFileText(c.Bytes), c.Text) << c.What;
}

}  // namespace
}  // namespace velmora
