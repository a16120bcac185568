// The GUI test suites of a scaled screen; each returns its failure count.
#pragma once

namespace velmora::guitests {

int RunScaledCanvasTest(int argc, char** argv);

}  // namespace velmora::guitests
