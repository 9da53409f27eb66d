// Making a WAD2 of Quake textures from any mix of sources: a game folder (the compiled maps of
// its PAK files, in the engine's order, and of its maps/ folder), BSP files, PAK files, WAD2 and
// WAD3 files, folders of PNG, TGA and PCX pictures, and textures chosen in the browser. The
// textures are gathered, made Quake mip textures (miptex copied from a BSP or WAD2 keep their
// pixels exactly), and written by the companion library's WriteWadTextures, whole or not at all.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/Outcome.h"
#include "textures/PictureFiles.h"
#include "textures/TextureDecoder.h"

namespace yfe {

// A texture chosen in the browser, as its catalogue entry gives it: the host file, where the
// texture's bytes lie in it, their format and the name shown.
struct ChosenTexture {
  std::filesystem::path file;
  std::uint64_t offset = 0, length = 0;
  TextureFormat format = TextureFormat::QuakeMip;
  std::string name;
};

struct WadMakingRequest {
  std::filesystem::path output;                // the WAD to write, a host path
  std::vector<std::filesystem::path> sources;  // host paths, in the order given
  std::vector<ChosenTexture> chosen;
  // The palette (a Quake palette.lmp of 768 bytes) for pictures and Half-Life textures when no
  // game folder among the sources has gfx/palette.lmp; empty for none.
  std::filesystem::path paletteFile;
  // Decodes PNG pictures; without one, PNG pictures are skipped with the reason.
  const PictureReader* pictures = nullptr;
};

// Called before each step with the steps done, the steps in all and what the next step reads
// (a file), and again before each texture within a step with `done` unchanged and the texture
// named; returning false cancels the making, which then writes nothing.
using WadProgress = std::function<bool(std::size_t done, std::size_t total, const std::string& what)>;

struct WadMakingReport {
  std::string output;  // the WAD, as the request names it
  // Failure: nothing was written (or cancelled), and why; the output is as it was.
  Outcome outcome;
  bool cancelled = false;
  std::size_t written = 0;     // textures in the WAD
  std::size_t duplicates = 0;  // textures of a name and pixels already taken, written once
  struct FromSource {
    std::string source;  // as the user gave it (a host path)
    std::size_t textures = 0;
  };
  std::vector<FromSource> sources;  // how many textures each source brought, in the order given
  struct NameChange {
    std::string from, to, source;
  };
  std::vector<NameChange> renamed;  // the same name with other pixels, made unique
  std::vector<NameChange> cut;      // names longer than 15 characters, cut
  std::vector<NameChange> blanks;   // names with blanks, which a map cannot name, given "_" for them
  struct Skipped {
    std::string what, why;
  };
  std::vector<Skipped> skipped;
  std::string palette;  // where the colours of pictures came from; empty when none was needed

  bool ok() const { return outcome.ok(); }
  // A few lines for the user: what was written, from where, and what was renamed, cut or skipped.
  std::string Text() const;
};

// Makes the WAD the request asks for. Nothing is written when no texture was found, when the
// making is cancelled, or when the WAD cannot be written; a source that cannot be read is
// skipped with its reason.
WadMakingReport MakeWad(const WadMakingRequest& request, const WadProgress& progress = {});

}  // namespace yfe
