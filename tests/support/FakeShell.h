// The tests' shell: the recording shell velmora-cli replay uses too.
#pragma once

#include "screen/RecordingShell.h"

namespace velmora::testing {

using FakeShell = RecordingShell;

}  // namespace velmora::testing
