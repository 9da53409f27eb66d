/*
 * Turns typed argument texts into argument lists for the compile steps and the engine, and back
 * into a line for display. A text is split into words first and then ExpandVariables substitutes
 * ${NAME} inside each word, so a substituted value is never split again. ExpandEngineArguments
 * does the same but first drops the mod switches for the base mod. ConsoleSafeName and ShowCommand
 * stand apart: one makes a map name the console reads as one word, the other shell-quotes the
 * shown command.
 */
#include "compile/CompileArguments.h"

#include <filesystem>

namespace yfe {

// "/maps/box.map" gives bsp "/maps/box.bsp" and mapName "box". The extension is replaced on a
// copy, so `map` keeps its own.
CompileVariables VariablesFor(const std::string& mapHostPath, const std::string& gameDir, const std::string& mod) {
  const std::filesystem::path map(mapHostPath);
  CompileVariables variables;
  variables.map = mapHostPath;
  variables.bsp = std::filesystem::path(map).replace_extension(".bsp").string();
  variables.mapName = map.stem().string();
  variables.gameDir = gameDir;
  variables.mod = mod;
  return variables;
}

// Trace: `a "b c" \"d` gives `a`, `b c` and `"d`. A backslash before any other character is kept
// as is, and a quote never closed runs to the end of the text.
std::vector<std::string> SplitArgumentText(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false, quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (!quoted && (c == ' ' || c == '\t')) {
      if (inWord) words.push_back(std::move(word));
      word.clear();
      inWord = false;
    } else if (c == '"') {
      quoted = !quoted;
      // Setting inWord here is what makes `""` give an empty word.
      inWord = true;
    } else if (c == '\\' && i + 1 < text.size() && (text[i + 1] == '"' || text[i + 1] == '\\')) {
      word += text[++i];
      inWord = true;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(std::move(word));
  return words;
}

// "${MAP_NAME}.lit" gives "box.lit". "${X}" stays as written, and "${MAP" with no closing brace
// ends the loop and is appended unchanged.
std::string ExpandVariables(std::string_view word, const CompileVariables& variables) {
  const std::pair<std::string_view, const std::string*> known[] = {
      {"MAP", &variables.map},         {"BSP", &variables.bsp}, {"MAP_NAME", &variables.mapName},
      {"GAME_DIR", &variables.gameDir}, {"MOD", &variables.mod}};
  std::string result;
  std::size_t at = 0;
  while (at < word.size()) {
    const std::size_t open = word.find("${", at);
    const std::size_t close = open == std::string_view::npos ? open : word.find('}', open + 2);
    if (close == std::string_view::npos) break;
    result.append(word.substr(at, open - at));
    const std::string_view name = word.substr(open + 2, close - open - 2);
    const std::string* value = nullptr;
    for (const auto& [knownName, knownValue] : known)
      if (name == knownName) value = knownValue;
    if (value) result += *value;
    else result.append(word.substr(open, close + 1 - open));
    at = close + 1;
  }
  // The min guard covers a closing brace at the very end, where `at` equals the size.
  result.append(word.substr(std::min(at, word.size())));
  return result;
}

std::vector<std::string> ExpandArguments(std::string_view text, const CompileVariables& variables) {
  std::vector<std::string> arguments;
  for (const auto& word : SplitArgumentText(text)) arguments.push_back(ExpandVariables(word, variables));
  return arguments;
}

std::vector<std::string> ExpandEngineArguments(std::string_view text, const CompileVariables& variables,
                                               bool isBaseMod) {
  const std::vector<std::string> words = SplitArgumentText(text);
  std::vector<std::string> arguments;
  for (std::size_t i = 0; i < words.size(); ++i) {
    // Matching is done on the raw words before expansion, so only the literal text ${MOD} is
    // dropped; "-game mymod" is kept.
    if (isBaseMod && words[i] == "-game" && i + 1 < words.size() && words[i + 1] == "${MOD}") {
      ++i;
      continue;
    }
    if (isBaseMod && words[i] == "+set" && i + 2 < words.size() && words[i + 1] == "game" && words[i + 2] == "${MOD}") {
      i += 2;
      continue;
    }
    arguments.push_back(ExpandVariables(words[i], variables));
  }
  return arguments;
}

// "my box;é" becomes "my_box__": one "_" for the blank, one for ";" and one for the two-byte "é".
// An empty name gives "_", so the console still gets a word.
std::string ConsoleSafeName(std::string_view name) {
  std::string safe;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-') {
      safe += static_cast<char>(c);
      continue;
    }
    safe += '_';
    // The rest of a UTF-8 character: one "_" stands for the whole character.
    while (c >= 0xC0 && i + 1 < name.size() && (static_cast<unsigned char>(name[i + 1]) & 0xC0) == 0x80) ++i;
  }
  return safe.empty() ? "_" : safe;
}

namespace {

// A word without special characters is shown bare. Any other, the empty word included, goes in
// single quotes, each ' written as '\'' so that "it's" shows as 'it'\''s'.
std::string Shown(const std::string& argument) {
  const bool plain = !argument.empty() && argument.find_first_of(" \t'\"\\$;&|<>()*?`!#~") == std::string::npos;
  if (plain) return argument;
  std::string quoted = "'";
  for (char c : argument) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

std::string ShowCommand(const std::string& program, const std::vector<std::string>& arguments) {
  std::string line = Shown(program);
  for (const auto& argument : arguments) line += " " + Shown(argument);
  return line;
}

}  // namespace yfe
