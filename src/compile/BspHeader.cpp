/*
 * Reads the first eight bytes of a compiled map, names the game they identify and compares it with
 * the game a compile targets. ReadHeader sorts those bytes into an optional game and a phrase for
 * the user. BspGameMismatch returns an empty string on a match, else a sentence built from that
 * phrase, with extra advice when a Quake map meets Quake 2 or the reverse.
 */
#include "compile/BspHeader.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>

#include "compile/CompileDefaults.h"

namespace yfe {

namespace {

// Byte 3 is widened before its shift, so moving it into the top bit is done on an unsigned value.
std::uint32_t Little32(const unsigned char* bytes) {
  return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}

// What the header shows: "a Quake map (BSP version 29)", "a Quake 2 map (IBSP version 38)", ...
struct Header {
  std::optional<CompileGame> game;
  std::string shown;
};

// A file that cannot be opened reads no bytes and is reported like one under eight bytes: "too
// short to be a map".
Header ReadHeader(const std::string& bsp) {
  unsigned char bytes[8] = {};
  std::ifstream in(bsp, std::ios::binary);
  in.read(reinterpret_cast<char*>(bytes), sizeof bytes);
  if (in.gcount() < static_cast<std::streamsize>(sizeof bytes)) return {std::nullopt, "too short to be a map"};
  const std::string magic(reinterpret_cast<const char*>(bytes), 4);
  const std::uint32_t first = Little32(bytes), second = Little32(bytes + 4);
  // A first word of 29 is a version number, tested before any four-letter magic.
  if (first == 29) return {CompileGame::Quake, "a Quake map (BSP version 29)"};
  if (magic == "BSP2" || magic == "2PSB") return {CompileGame::Quake, "a Quake map (" + magic + ")"};
  if (magic == "IBSP" && second == 38) return {CompileGame::Quake2, "a Quake 2 map (IBSP version 38)"};
  if (magic == "IBSP") return {std::nullopt, "an IBSP map of version " + std::to_string(second)};
  // A small first word is taken as some other BSP version; larger values are not read as versions.
  if (first < 1000) return {std::nullopt, "a map of BSP version " + std::to_string(first)};
  return {std::nullopt, "no map this front end knows"};
}

}  // namespace

std::string BspGameMismatch(const std::string& bsp, CompileGame game) {
  const Header header = ReadHeader(bsp);
  // A header with no known game never equals `game`, so it always produces a sentence.
  if (header.game == game) return {};
  const std::string name = std::filesystem::path(bsp).filename().string();
  // For example: "box.bsp is a Quake map (BSP version 29), not a Quake 2 map", followed by the
  // advice below.
  std::string text = name + " is " + header.shown + ", not a " + GameText(game) + " map";
  if (game == CompileGame::Quake2 && header.game == CompileGame::Quake)
    return text + ": its compiler built it for Quake. For Quake 2, ericw-tools' qbsp needs -q2bsp in its arguments "
                  "on the Compile panel.";
  if (game == CompileGame::Quake && header.game == CompileGame::Quake2)
    return text + ": its compiler built it for Quake 2. Choose a Quake compiler, or Quake 2 as the game.";
  return text + ".";
}

}  // namespace yfe
