/*
 * Copies a compile's .bsp and its fresh light files into the game's maps folder in three passes:
 * stage every copy, remove old light files the run did not make, then commit each staged copy.
 * FilesBefore records write times before the run, so MadeSince can tell afterwards which light
 * files the run wrote. Any failure before the commit pass returns with the folder's old files in
 * place, and Kept names them. Notes collect one line for each removal and each copy, for the
 * output.
 */
#include "compile/CopyProducts.h"

#include "common/AtomicWrite.h"
#include "compile/BspHeader.h"

namespace yfe {

namespace fs = std::filesystem;

namespace {

// A missing or unreadable file gives nullopt rather than an error.
std::optional<fs::file_time_type> WriteTime(const std::string& path) {
  std::error_code error;
  auto time = fs::last_write_time(path, error);
  if (error) return std::nullopt;
  return time;
}

bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(path, error);
}

bool Same(const fs::path& a, const fs::path& b) {
  std::error_code error;
  // An error, such as the target not existing yet, counts as not the same file.
  return fs::equivalent(a, b, error);
}

// One file of the set: where it comes from (empty: none made, the target goes) and where it goes.
struct Product {
  fs::path source, target;
};

// What the folder keeps of the set after a failure, for the message.
std::string Kept(const std::vector<Product>& products) {
  // Lists the old targets still present, for example " The game folder keeps its old m.bsp, m.lit
  // and m.lux."; it gives empty when none are there.
  std::vector<std::string> kept;
  for (const auto& product : products) {
    std::error_code error;
    if (fs::is_regular_file(product.target, error)) kept.push_back(product.target.filename().string());
  }
  if (kept.empty()) return "";
  std::string text = " The game folder keeps its old " + kept.front();
  for (std::size_t i = 1; i < kept.size(); ++i) text += (i + 1 == kept.size() ? " and " : ", ") + kept[i];
  return text + ".";
}

}  // namespace

FilesBefore::FilesBefore(const std::vector<std::string>& files) {
  for (const auto& file : files) seen_.push_back({file, WriteTime(file)});
}

// A file absent now is never counted as made, and one not recorded before always is. A file
// recorded as missing but present now counts as made. So does one whose time differs from the
// recorded one in either direction.
bool FilesBefore::MadeSince(const std::string& file) const {
  const auto now = WriteTime(file);
  if (!now) return false;
  for (const auto& seen : seen_)
    if (seen.path == file) return !seen.written || *seen.written != *now;
  return true;
}

CopyReport CopyProducts(const CompilePlan& plan, const FilesBefore& before) {
  CopyReport report;
  std::error_code error;
  if (!fs::is_regular_file(plan.bsp, error)) {
    report.failure = "The compiled map could not be copied: " + plan.bsp + ": the compilers made no such file";
    return report;
  }
  // A non-empty text is taken whole as the failure.
  if (std::string mismatch = BspGameMismatch(plan.bsp, plan.game); !mismatch.empty()) {
    report.failure = std::move(mismatch);
    return report;
  }
  const fs::path folder = plan.mapsFolder;
  // Targets take gameName, not the map's own stem, plus the source's extension. For example,
  // /m/a.lit with gameName a_b goes to maps/a_b.lit.
  std::vector<Product> products{{plan.bsp, folder / (plan.gameName + ".bsp")}};
  for (const auto& light : plan.lights) {
    const fs::path target = folder / (plan.gameName + fs::path(light).extension().string());
    // A light file the run did not write gets an empty source: it is not copied, and its target is
    // removed below.
    products.push_back({before.MadeSince(light) ? fs::path(light) : fs::path(), target});
  }

  fs::create_directories(folder, error);
  if (error) {
    report.failure = "The compiled map could not be copied: " + folder.string() + ": " + error.message();
    return report;
  }
  std::vector<StagedCopy> staged;
  for (const auto& product : products) {
    // A source that already is its target, as when the map is compiled inside the maps folder,
    // needs no copy.
    if (product.source.empty() || Same(product.source, product.target)) continue;
    StagedCopy copy;
    if (Outcome outcome = copy.Stage(product.source, product.target); !outcome) {
      report.failure = "The compiled map could not be copied: " + outcome.Describe() + "." + Kept(products);
      return report;
    }
    staged.push_back(std::move(copy));
  }
  // A light file of an earlier compile goes before the new map comes.
  for (const auto& product : products) {
    if (!product.source.empty() || !Exists(product.target)) continue;
    fs::remove(product.target, error);
    if (error) {
      report.failure = "The compiled map was not copied: the old " + product.target.filename().string() + " in " +
                       folder.string() + ", which this compile did not make, could not be removed: " +
                       error.message() + "." + Kept(products);
      return report;
    }
    report.notes.push_back("Removed the old " + product.target.filename().string() + " from " + folder.string() +
                           ": this compile made none.");
  }
  // Commits run in product order: the .bsp first, then the light files.
  for (auto& copy : staged)
    if (Outcome outcome = copy.Commit(); !outcome) {
      report.failure = "The compiled map could not be copied: " + outcome.Describe() + ".";
      return report;
    }
  const std::string mapName = fs::path(plan.map).stem().string();
  // This note is put first, ahead of any removal notes.
  if (plan.gameName != mapName)
    report.notes.insert(report.notes.begin(), "The engine's console would split the name \"" + mapName +
                                                  "\": the map goes into the game as " + plan.gameName + ".");
  for (const auto& product : products) {
    if (product.source.empty()) continue;
    std::string line = "Copied " + product.source.filename().string() + " into " + folder.string();
    if (product.source.filename() != product.target.filename()) line += " as " + product.target.filename().string();
    report.notes.push_back(line);
  }
  return report;
}

}  // namespace yfe
