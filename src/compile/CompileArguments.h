// The argument texts of the compile steps and the engine, turned into argument lists. A text is
// split into words first and each word's variables are expanded after, so that a value with
// blanks, quotes, "$" or ";" (a map path) stays one argument: no shell ever reads it.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace yfe {

// The values of the variables of one compile run.
struct CompileVariables {
  std::string map;      // ${MAP}: the map's host path
  std::string bsp;      // ${BSP}: the same path with the extension .bsp
  std::string mapName;  // ${MAP_NAME}: the map's file name without its extension
  std::string gameDir;  // ${GAME_DIR}
  std::string mod;      // ${MOD}
};

// The variables of a run on the map at `mapHostPath`.
CompileVariables VariablesFor(const std::string& mapHostPath, const std::string& gameDir, const std::string& mod);

// The words of an argument text: split at blanks and tabs; a pair of double quotes keeps what it
// holds in one word (and "" gives an empty word); a backslash before a double quote or a
// backslash takes that character as it is.
std::vector<std::string> SplitArgumentText(std::string_view text);

// `word` with every ${NAME} of a known variable replaced by its value; anything else stays.
std::string ExpandVariables(std::string_view word, const CompileVariables& variables);

// The argument list of an argument text.
std::vector<std::string> ExpandArguments(std::string_view text, const CompileVariables& variables);

// The argument list of an engine's argument text for a run of `mod`: a switch that names the
// mod (`-game ${MOD}`, `+set game ${MOD}`) is left out when the mod is the game's own data
// (`isBaseMod`), since an engine plays that without one and some refuse it (quakespasm then
// asks for the registered game).
std::vector<std::string> ExpandEngineArguments(std::string_view text, const CompileVariables& variables, bool isBaseMod);

// A name the engine's console reads as one word: every character other than an ASCII letter, a
// digit, "_" or "-" (a blank, ";", a quote, a letter with an accent) becomes "_". The console
// splits a command at ";" and its words at blanks, so `+map my box` would load "my".
std::string ConsoleSafeName(std::string_view name);

// An argument list as one line for the output, each argument that needs it in single quotes.
std::string ShowCommand(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace yfe
