/*
 * Compares a map's texture names with its sources' names through one key form and keeps the map's
 * names that no source matches.
 */
#include "mapfile/MissingTextures.h"

#include <unordered_set>

namespace yfe {

std::string TextureKey(std::string_view name) {
  std::string key(name);
  for (char& c : key) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c == '\\') c = '/';
  }
  constexpr std::string_view kFolder = "textures/";
  for (std::size_t at = key.find(kFolder); at != std::string::npos; at = key.find(kFolder, at + 1)) {
    // The cut happens only at a "textures/" that begins a folder name: "baseq2/textures/e1u1/wall"
    // gives "e1u1/wall", while "mytextures/wall" stays whole and the search goes on past it.
    if (at == 0 || key[at - 1] == '/') return key.substr(at + kFolder.size());
  }
  return key;
}

std::vector<std::string> MissingTextures(const std::vector<std::string>& used, const std::vector<std::string>& held) {
  std::unordered_set<std::string> keys;
  keys.reserve(held.size());
  for (const std::string& name : held) keys.insert(TextureKey(name));
  std::vector<std::string> missing;
  for (const std::string& name : used)
    if (!keys.contains(TextureKey(name))) missing.push_back(name);
  return missing;
}

}  // namespace yfe
