// The --tuning option of velmora-cli: six note names, or the name of a tuning of the configuration.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "globals/ConfigTables.h"

namespace velmora::cli {

// Six note names, string 6 first, as the tuning of strings 1..6 ([0] unused); nothing otherwise.
std::optional<std::array<int, 7>> TuningFromNotes(const std::string& text);

struct TuningParse {
  std::optional<std::array<int, 7>> Tuning;  // strings 1..6
  std::string Error;
  bool ConfigRefused = false;  // the error is that the configuration could not be used
};

// Six note names, else the name of a tuning of the tables read from configName (which the
// message for an unknown tuning names).
TuningParse ParseTuning(const std::string& text, const ConfigTables& tables, const std::string& configName);

}  // namespace velmora::cli
