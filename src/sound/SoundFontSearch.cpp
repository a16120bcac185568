// Looking for a SoundFont in the usual folders, and the message when none can be used.
#include "sound/SoundFontSearch.h"

#include <unistd.h>

#include <filesystem>
#include <string_view>

namespace velmora {

namespace {

// Order is preference within one folder, since SoundFontCandidates tries these names in turn for
// each folder.
constexpr std::string_view KnownNames[] = {"default-GM.sf2", "FluidR3_GM.sf2", "TimGM6mb.sf2"};

bool IsReadableFile(const std::string& path) {
  // With the error_code overload, a path that cannot be examined counts as not found instead of
  // throwing. access then asks whether this user may read it.
  std::error_code error;
  return std::filesystem::is_regular_file(path, error) && ::access(path.c_str(), R_OK) == 0;
}

// A folder as written, without the slashes at its end.
std::string_view WithoutEndSlash(std::string_view folder) {
  while (folder.size() > 1 && folder.ends_with('/')) folder.remove_suffix(1);
  // The loop stops at one character, so "/" stays the root instead of becoming empty. The view
  // points into the caller's string and must not outlive it.
  return folder;
}

// Compares folders as text: "/usr/share/sounds/sf2/" matches once its end slash is gone, but
// another spelling of the same folder, such as one through a link, does not.
bool Searched(const FailedSoundFontSearch& search, const std::string& file) {
  const std::string parent = std::filesystem::path(file).parent_path().string();
  for (const std::string& folder : search.Folders) {
    if (WithoutEndSlash(folder) == parent) return true;
  }
  return false;
}

// "a", "a or b", "a, b or c".
std::string OneOf(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += i + 1 == items.size() ? " or " : ", ";
    text += items[i];
  }
  return text;
}

}  // namespace

std::vector<std::string> SoundFontFolders(const char* variableValue) {
  // Null means unset. An empty value skips the loop and gives an empty list, which
  // NoSoundFontMessage reports as naming no folder.
  if (variableValue == nullptr)
    return {"/usr/share/sounds/sf2", "/usr/share/soundfonts", "/usr/local/share/soundfonts"};
  std::vector<std::string> folders;
  std::string_view rest = variableValue;
  while (!rest.empty()) {
    const std::size_t colon = rest.find(':');
    const std::string_view folder = rest.substr(0, colon);
    if (!folder.empty()) folders.emplace_back(folder);
    // Must come before remove_prefix: npos + 1 wraps to 0, so nothing would be removed and the
    // loop would repeat the last folder forever.
    if (colon == std::string_view::npos) break;
    rest.remove_prefix(colon + 1);
  }
  return folders;
}

std::vector<std::string> SoundFontCandidates(const std::vector<std::string>& folders) {
  std::vector<std::string> found;
  // Folders outrank names: any known file in an earlier folder comes before default-GM.sf2 in a
  // later one.
  for (const std::string& folder : folders) {
    for (std::string_view name : KnownNames) {
      std::string path = folder + (folder.ends_with('/') ? "" : "/") + std::string(name);
      if (IsReadableFile(path)) found.push_back(std::move(path));
    }
  }
  return found;
}

std::optional<std::string> FindSoundFont(const std::vector<std::string>& folders) {
  std::vector<std::string> found = SoundFontCandidates(folders);
  if (found.empty()) return std::nullopt;
  return std::move(found.front());
}

std::string NoSoundFontMessage(const FailedSoundFontSearch& search,
                               const std::function<bool(const std::string&)>& exists) {
  // Reads like "/a or /b (VELMORA_SOUNDFONT_PATH)", with " unset" added inside the brackets when
  // the default folders were searched.
  const std::string where =
      OneOf(search.Folders) + " (" + SoundFontPathVariable + (search.FromVariable ? ")" : " unset)");
  std::string message = "No sound: ";
  if (search.Folders.empty()) {
    message += std::string(SoundFontPathVariable) + " names no folder.";
  } else if (search.Unreadable.empty()) {
    message += "no General MIDI SoundFont in " + where + ".";
  } else {
    message += "the SoundFont " + search.Unreadable.front();
    // Only the first failed file is named and the rest are counted: three give "and 2 more".
    if (search.Unreadable.size() > 1)
      message += " and " + std::to_string(search.Unreadable.size() - 1) + " more";
    message += " cannot be read, and no other General MIDI SoundFont is in " + where + ".";
  }

  // Taken from the first entry but used in advice about either package, which holds because both
  // install into the same folder.
  const std::string packageFolder = std::filesystem::path(PackagedSoundFonts[0].Path).parent_path().string();
  bool thereUnsearched = false;
  for (const PackagedSoundFont& font : PackagedSoundFonts) {
    if (!exists(font.Path)) continue;
    // There, searched, and still nothing loaded: the package's file is broken.
    if (Searched(search, font.Path)) return message + " Reinstall " + font.Package + ".";
    // Only remembered, not returned, so a later package whose file was searched can still lead to
    // the reinstall advice.
    thereUnsearched = true;
  }
  if (thereUnsearched)
    return message + " Add " + packageFolder + " to " + SoundFontPathVariable + ", or unset it.";
  message += std::string(" Install ") + PackagedSoundFonts[0].Package + " (or " +
             PackagedSoundFonts[1].Package + ")";
  // Installing is not enough when the variable's folders leave out the package's folder, so the
  // advice then also names that folder.
  if (search.FromVariable && !Searched(search, PackagedSoundFonts[0].Path))
    message += std::string(" and add ") + packageFolder + " to " + SoundFontPathVariable;
  return message + ".";
}

std::string NoSoundFontMessage(const FailedSoundFontSearch& search) {
  return NoSoundFontMessage(search, [](const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
  });
}

}  // namespace velmora
