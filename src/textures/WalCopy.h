// Quake 2's textures out of its PAK files: the "textures/**/*.wal" members copied into a folder
// that DOS can open, keeping their sub-folders below "textures". The folder then plays the part
// of the game's textures folder ("e1u1/floor1_1.wal" lands in FOLDER/e1u1/floor1_1.wal).
#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/Outcome.h"

namespace yfe {

struct WalCopyRequest {
  // Host paths in the engine's order: a member of a later PAK replaces the one of the same path
  // in an earlier PAK, as pak1.pak's stand over pak0.pak's.
  std::vector<std::filesystem::path> paks;
  std::filesystem::path destination;  // the folder to copy into, made when missing
};

// Called before each file with the files done, the files in all and the member to copy next;
// returning false cancels the copy.
using WalCopyProgress = std::function<bool(std::size_t done, std::size_t total, const std::string& what)>;

struct WalCopyReport {
  // Failure: the copy stopped (cancelled, or a file could not be written), or found nothing to
  // copy, and why. Every file the copy had made is removed again, and every folder it had made.
  Outcome outcome;
  bool cancelled = false;
  // Files written, in all; after a failure, the files that were there already and that the copy
  // had replaced (whole) before it stopped.
  std::size_t written = 0;
  std::size_t replaced = 0;  // members that a later PAK's member of the same path stood over
  struct FromPak {
    std::string pak;  // the host path, as the request gives it
    std::size_t files = 0;
  };
  std::vector<FromPak> paks;  // how many files each PAK gave, in the request's order
  struct Skipped {
    std::string what, why;  // "PAK: member path" or the PAK itself, and why it was not copied
  };
  std::vector<Skipped> skipped;

  bool ok() const { return outcome.ok(); }
  // A few lines for the user: how many files came from which PAK, and what was skipped.
  std::string Text() const;
};

// Why a member path may not be written below the destination ("" when it may): the parts after
// "textures/" must be plain names, each neither empty, "." nor "..", with no backslash, colon or
// control character, and the path must not start with a separator.
std::string WhyNotCopied(const std::string& memberPath);

// Copies the .WAL members of the request's PAK files. Each file is written whole (a temporary
// file renamed over its name), so no half-written file is ever left. A PAK that cannot be read
// is skipped with its reason; a member whose path could lead out of the destination is refused.
WalCopyReport CopyWalTextures(const WalCopyRequest& request, const WalCopyProgress& progress = {});

}  // namespace yfe
