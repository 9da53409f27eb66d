// What a run writes and starts, as a person reads it: the batch file, the DOSBox program with its
// arguments and the run's DOSBox configuration, made from the same plan and by the same function
// (RunTextsIn) that the start uses, for the run folder it will have.
#pragma once
#include <string>

#include "launch/RunPlan.h"

namespace yfe {

// The DOSBox command line of `texts` as a person reads it (and a POSIX shell would take it).
std::string CommandLineText(const RunTexts& texts);

// The three texts one after the other, under headings, with "\n" line ends.
std::string PreviewText(const RunTexts& texts, const std::string& editorDir);

// The run folder the preview shows: the next run's below `tempDir`, with XXXXXX for the letters
// it will get.
std::string PreviewRunFolder(const std::string& tempDir);

// What Run would write and start for `planning` in `folder`; when Run would stop, the reason.
std::string RunPreviewText(const RunPlanning& planning, const std::string& folder);

}  // namespace yfe
