// What an engine that ended at once said about it, in its own words.
#pragma once
#include <string>
#include <string_view>

namespace yfe {

// The line of an engine's output that says why it ended: its own error line ("QUAKE ERROR:
// You must have the registered version to use modified games."), else the last line that tells
// of a failure, else its last line; empty when it printed nothing.
std::string EngineWords(std::string_view output);

}  // namespace yfe
