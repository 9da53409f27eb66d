/*
 * Copies the .WAL members found under a textures folder of the request's PAK files into a
 * destination folder and reports the result. CopyWalTextures runs one Copier. Run plans every PAK
 * in request order, so a later PAK's member takes over the plan entry of an earlier one with the
 * same path. It then makes the destination and writes each planned member, asking the progress
 * callback before each one. Copier records the files and folders it created so that Stop, or an
 * empty result, can remove them, while files that already existed stay replaced.
 */
#include "textures/WalCopy.h"

#include <unordered_map>

#include "common/AtomicWrite.h"
#include "common/TextProcs.h"
#include "textures/Archives.h"

namespace fs = std::filesystem;

namespace yfe {

namespace {

// Used only for its length in Write, because WhyNotCopied has already matched this prefix without
// regard to case.
constexpr std::string_view kTexturesFolder = "textures/";

// A member to copy: which PAK gives it (the last one that holds its path) and where.
struct Planned {
  // Index into files_ and report_.paks, which Run fills in the same order.
  std::size_t pak = 0;
  PakMember member;
};

// A .WAL member somewhere in a "textures" folder: the ones copied, or refused with a reason.
bool IsTextureMember(const std::string& path) {
  // Because the path is lowercased, "TEXTURES/A.WAL" passes; "textures" may sit anywhere in the
  // path, and WhyNotCopied refuses, with a reason, any path that does not start with it.
  const std::string lower = ToLower(path);
  return EndsWithNoCase(lower, ".wal") && lower.find("textures") != std::string::npos;
}

// Built and run once by CopyWalTextures; it holds references to the request and the callback, so
// both must outlive it.
class Copier {
 public:
  Copier(const WalCopyRequest& request, const WalCopyProgress& progress) : request_(request), progress_(progress) {}
  WalCopyReport Run();

 private:
  void Plan(std::size_t pak);
  Outcome Write(const Planned& planned);
  // Makes `folder` and those above it that are missing, noting each one made.
  Outcome MakeFolders(const fs::path& folder);
  // Removes the files and then the folders that this copy made.
  void Undo();
  // Ends the copy early: what it made goes; the files it replaced stay replaced, whole.
  void Stop(Outcome why) {
    // Taking away the new files leaves written as the count of existing files that were replaced.
    // The per-PAK counts are zeroed because they would include removed files.
    report_.written -= madeFiles_.size();
    Undo();
    report_.outcome = std::move(why);
    for (auto& pak : report_.paks) pak.files = 0;
  }

  const WalCopyRequest& request_;
  const WalCopyProgress& progress_;
  WalCopyReport report_;
  std::vector<FileBytes> files_;
  std::vector<Planned> plan_;
  std::unordered_map<std::string, std::size_t> planned_;  // a path's place in plan_
  // Only what this copy created. Files that existed before are never listed, so Undo leaves them;
  // folders are listed parent first.
  std::vector<fs::path> madeFiles_, madeFolders_;
};

void Copier::Plan(std::size_t pak) {
  FileBytes& file = files_[pak];
  // Runs for each directory entry and always returns true. Non-texture members are ignored
  // silently, and unsafe paths are reported as skipped.
  auto take = [&](PakMember&& member) {
    if (!IsTextureMember(member.path)) return true;
    if (std::string why = WhyNotCopied(member.path); !why.empty()) {
      report_.skipped.push_back({file.name() + ": " + member.path, why});
      return true;
    }
    // A repeated path keeps its first slot in plan_ but takes the later member, so writes follow
    // first appearance. Paths match exactly, case included, and this holds within one PAK too.
    auto [at, added] = planned_.try_emplace(member.path, plan_.size());
    if (added) {
      plan_.push_back({pak, std::move(member)});
    } else {
      plan_[at->second] = {pak, std::move(member)};
      ++report_.replaced;
    }
    return true;
  };
  std::uint64_t unread = 0;
  Outcome opened = file.Open();
  // The directory is read only when the PAK opened; either failure becomes one skipped line naming
  // the PAK.
  if (opened) opened = ReadPakDirectory(file, take, &unread);
  if (!opened) report_.skipped.push_back({file.name(), opened.reason()});
  if (unread > 0) report_.skipped.push_back({file.name(), PakEntriesNotRead(file.name(), unread).text});
}

Outcome Copier::MakeFolders(const fs::path& folder) {
  std::error_code error;
  std::vector<fs::path> missing;
  // Climbs until an existing directory or a path with no relative part is reached. Example: with
  // only /d present, /d/a/b gives missing = [/d/a/b, /d/a].
  for (fs::path at = folder; at.has_relative_path() && !fs::is_directory(at, error); at = at.parent_path())
    missing.push_back(at);
  for (auto at = missing.rbegin(); at != missing.rend(); ++at) {
    // create_directory returns false when the path already exists, so a folder that appeared in
    // the meantime is accepted; anything else at that path is a failure.
    if (!fs::create_directory(*at, error) && !fs::is_directory(*at))
      return Outcome::Failure(at->string(), error ? error.message() : "not a folder");
    madeFolders_.push_back(*at);
  }
  return Outcome::Success();
}

Outcome Copier::Write(const Planned& planned) {
  FileBytes& file = files_[planned.pak];
  std::string bytes;
  // An unreadable member is skipped and the copy goes on; only folder and write failures end it.
  if (Outcome read = ReadEntry(file, planned.member.offset, planned.member.length, bytes); !read) {
    report_.skipped.push_back({file.name() + ": " + planned.member.path, read.reason()});
    return Outcome::Success();
  }
  // Example: "textures/e1u1/floor1_1.wal" lands at destination/e1u1/floor1_1.wal.
  const fs::path target = request_.destination / planned.member.path.substr(kTexturesFolder.size());
  if (Outcome made = MakeFolders(target.parent_path()); !made) return made;
  std::error_code error;
  // symlink_status counts a link, even a dangling one, as existing, so such a target is never
  // treated as made by this copy.
  const bool existed = fs::exists(fs::symlink_status(target, error));
  // Not flushed file by file: a game's thousands of textures would wait seconds on the disk.
  if (Outcome written = WriteFileAtomic(target, bytes, Flush::Scratch); !written) return written;
  if (!existed) madeFiles_.push_back(target);
  ++report_.written;
  ++report_.paks[planned.pak].files;
  return Outcome::Success();
}

void Copier::Undo() {
  std::error_code error;
  for (const fs::path& file : madeFiles_) fs::remove(file, error);
  // Deepest folder first; fs::remove takes only empty directories, so a folder still holding other
  // files stays.
  for (auto folder = madeFolders_.rbegin(); folder != madeFolders_.rend(); ++folder) fs::remove(*folder, error);
  madeFiles_.clear();
  madeFolders_.clear();
}

WalCopyReport Copier::Run() {
  for (const fs::path& pak : request_.paks) {
    files_.emplace_back(pak, pak.string());
    report_.paks.push_back({pak.string(), 0});
  }
  // Every PAK is planned, and its skips recorded, before the destination is checked.
  for (std::size_t pak = 0; pak < files_.size(); ++pak) Plan(pak);
  if (request_.destination.empty()) {
    report_.outcome = Outcome::Failure("", "no folder to copy into");
    return report_;
  }
  if (Outcome made = MakeFolders(request_.destination); !made) {
    report_.outcome = made;
    return report_;
  }
  for (std::size_t i = 0; i < plan_.size(); ++i) {
    const Planned& planned = plan_[i];
    if (progress_ && !progress_(i, plan_.size(), files_[planned.pak].name() + ": " + planned.member.path)) {
      report_.cancelled = true;
      Stop(Outcome::Failure("", "cancelled"));
      return report_;
    }
    if (Outcome written = Write(planned); !written) {
      Stop(written);
      return report_;
    }
  }
  // No file was written, either because nothing was planned or because every planned read was
  // skipped.
  if (report_.written == 0) {
    Undo();  // the destination folder, when this copy made it
    report_.outcome = Outcome::Failure("", "the PAK files hold no .wal textures");
  }
  return report_;
}

}  // namespace

// The first refusal wins, in this order: a leading separator, each character, the textures/
// prefix, then each slash-separated part. "textures/e1u1/a.wal" gives parts "e1u1" and "a.wal" and
// passes; "textures/" or "textures/a//b.wal" yields an empty part.
std::string WhyNotCopied(const std::string& memberPath) {
  if (!memberPath.empty() && (memberPath.front() == '/' || memberPath.front() == '\\'))
    return "its path is absolute";
  for (unsigned char c : memberPath) {
    if (c == '\\') return "its path holds a backslash";
    if (c == ':') return "its path holds a colon";
    // Characters are read as unsigned, so bytes at or above 0x80 pass.
    if (c < 0x20 || c == 0x7F) return "its path holds a control character";
  }
  if (!EqualsNoCase(std::string_view(memberPath).substr(0, kTexturesFolder.size()), kTexturesFolder)) return "it lies outside the textures folder";
  std::string_view rest = std::string_view(memberPath).substr(kTexturesFolder.size());
  while (true) {
    const std::size_t slash = rest.find('/');
    const std::string_view part = rest.substr(0, slash);
    if (part.empty()) return "its path holds an empty folder name";
    if (part == "." || part == "..") return "its path holds \"" + std::string(part) + "\"";
    if (slash == std::string_view::npos) return {};
    rest.remove_prefix(slash + 1);
  }
}

WalCopyReport CopyWalTextures(const WalCopyRequest& request, const WalCopyProgress& progress) {
  return Copier(request, progress).Run();
}

// On success it lists the per-PAK counts; on failure it gives the reason and the number of
// existing files replaced. Skipped entries follow in both cases.
std::string WalCopyReport::Text() const {
  std::string text;
  if (outcome) {
    text = "Copied " + std::to_string(written) + " .wal files:";
    for (const FromPak& pak : paks) text += "\n  " + std::to_string(pak.files) + " from " + pak.pak;
    if (replaced > 0)
      text += "\n" + std::to_string(replaced) + " files of an earlier PAK gave way to a later one's of the same path.";
  } else {
    text = cancelled ? "Cancelled: the files copied so far were removed." : "Nothing was copied: " + outcome.Describe();
    if (written > 0)
      text += "\n" + std::to_string(written) + " files that were in the folder already had been replaced, whole.";
  }
  if (!skipped.empty()) text += "\nNot copied:";
  for (const Skipped& skip : skipped) text += "\n  " + skip.what + ": " + skip.why;
  return text;
}

}  // namespace yfe
