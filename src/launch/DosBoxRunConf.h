// How DOSBox runs the editor, as the sections of the run's configuration that come before its
// [autoexec]. A setting at its default writes nothing, so DOSBox's own (or the user's) stays.
#pragma once
#include <string>

#include "data/DosBoxRunSettings.h"

namespace yfe {

// DOSBox's own sections and keys for the settings that differ from the defaults, each section
// line followed by its keys, every line ending in "\n"; empty when all are at their defaults.
// `videoMode` is the editor's video mode ("800x600"), the window's size when it follows it. A
// value DOSBox would not take (a number of cycles or MB that is no whole number in range, a
// choice it does not offer, a video mode without a size) writes nothing for it.
std::string DosBoxSettingsText(const DosBoxRunSettings& settings, const std::string& videoMode);

}  // namespace yfe
