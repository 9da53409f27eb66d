// The texture browser on a WAD2 file of 32,767 mip textures of 64 x 64, offscreen, in one run:
//  - the time to read the names alone (the WAD's directory read and its names put in the list's
//    order), the browser opened with names only, and the browser opened until its first screen
//    of thumbnails is painted; medians and least of alternating runs and their ratios. The
//    window is built on the first opening (timed on its own) and kept, as the program keeps it;
//  - every tile selected at once (Ctrl+A), the grid's selection taken into the model and painted,
//    against the names-only opening;
//  - the whole grid scrolled a page at a time: the thumbnails decoded against the tiles shown;
//  - with "names" or "thumbs" as the mode, only that opening and the scroll, and the peak
//    memory of the process at the end (bench/run.sh runs both and prints the difference).
// Usage: bench_browser FOLDER [names|thumbs]   (the WAD is made in FOLDER when missing)
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "gui/TextureBrowserView.h"
#include "model/App.h"
#include "model/NullPorts.h"
#include "textures/PaletteLookup.h"
#include "textures/TextureCatalog.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kTextures = 32767, kSide = 64;

void Put32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
}

void WriteWad(const fs::path& path) {
  std::mt19937 rng(2024);
  const char* const words[] = {"wall", "floor", "ceil", "tech", "city", "metal", "rock", "wood", "sky", "door"};
  const std::uint32_t levels = kSide * kSide + kSide * kSide / 4 + kSide * kSide / 16 + kSide * kSide / 64;
  const std::uint32_t lumpSize = 40 + levels;
  std::ofstream out(path, std::ios::binary);
  std::string header = "WAD2";
  Put32(header, kTextures);
  Put32(header, 12 + kTextures * lumpSize);
  out << header;
  std::string directory, lump;
  for (int i = 0; i < kTextures; ++i) {
    std::string name = std::string(words[rng() % 10]) + std::to_string(rng() % 1000) + "_" + std::to_string(i);
    name.resize(16, '\0');
    lump = name;
    std::uint32_t at = 40;
    Put32(lump, kSide);
    Put32(lump, kSide);
    for (int level = 0; level < 4; ++level) {
      Put32(lump, at);
      at += (kSide >> level) * (kSide >> level);
    }
    const unsigned char base = static_cast<unsigned char>(rng());
    for (std::uint32_t p = 0; p < levels; ++p) lump.push_back(static_cast<char>(base + (p * 7) % 16));
    out << lump;
    Put32(directory, 12 + i * lumpSize);
    Put32(directory, lumpSize);
    Put32(directory, lumpSize);
    directory += std::string("\x44\0\0\0", 4) + name;
  }
  out << directory;
}

// The ports that the browser's opening touches, doing nothing.
class MemoryStore : public yfe::SettingsStore {
 public:
  std::optional<std::string> Get(const std::string& s, const std::string& k) const override {
    auto it = values_.find(s + "\\" + k);
    return it == values_.end() ? std::nullopt : std::optional(it->second);
  }
  void Set(const std::string& s, const std::string& k, const std::string& v) override { values_[s + "\\" + k] = v; }
  bool RemoveSection(const std::string&) override { return true; }
  std::vector<std::string> Keys(const std::string&) const override { return {}; }
  std::vector<std::string> Sections(const std::string&) const override { return {}; }
  yfe::Outcome Sync() override { return {}; }

 private:
  std::map<std::string, std::string> values_;
};
class NoDialogs : public yfe::Dialogs {
 public:
  yfe::MsgResult MessageBox(const std::string& text, const std::string&, yfe::MsgIcon, yfe::MsgButtons,
                            yfe::MsgKeys) override {
    std::fprintf(stderr, "message: %s\n", text.c_str());
    return yfe::MsgResult::OK;
  }
  std::optional<std::string> FileOpen(const yfe::FileOpenRequest&) override { return std::nullopt; }
  void ShowModal(yfe::FormModel& form) override { form.Hide(); }
};
class FixedEnv : public yfe::Environment {
 public:
  std::vector<std::string> Arguments() const override { return {}; }
  std::string CurrentDirectory() const override { return "/"; }
  std::string TempDirectory() const override { return "/tmp"; }
  std::string HomeDirectory() const override { return "/tmp"; }
  std::string ProgramPath() const override { return "/bin/true"; }
  int ScreenHeightTwips() const override { return 11520; }
};
struct Bench {
  MemoryStore store;
  yfe::DosDriveView drives{yfe::DosDriveView::Table{}};
  NoDialogs dialogs;
  yfe::NoLauncher launcher;
  yfe::NoWaiter waiter;
  yfe::NoEvents events;
  FixedEnv env;
  yfe::NoAssociation association;
  yfe::App app{yfe::Ports{store, drives, dialogs, launcher, waiter, events, env, association}};
  std::string wad;
  std::unique_ptr<yfe::gui::TextureBrowserView> view;

  explicit Bench(std::string source) : wad(std::move(source)) {
    app.frmMain.GameEngine.setListIndex(0);
    app.frmMain.TextureSourceList.SetEntries({wad});
  }

  // The names alone: the WAD's directory read and ordered as the list orders names.
  yfe::CatalogBuild Names() { return yfe::BuildTextureCatalog(drives, app.frmMain.GameEngine.text(), wad); }

  // What opening the browser does, as BrowseTextures does it; without pictures for names only.
  yfe::FrmTextureBrowser::Contents Contents(bool pictures) {
    yfe::CatalogBuild build = Names();
    yfe::FrmTextureBrowser::Contents contents;
    contents.source = wad;
    contents.names = build.catalog->Names();
    if (pictures) {
      yfe::FoundPalette found = yfe::FindPalette(drives, build.catalog->game, {wad});
      build.catalog->palette = found.palette;
      contents.palette = found.Note(build.catalog->game);
      contents.pictures = std::move(build.catalog);
    }
    return contents;
  }
};

double Ms(Clock::time_point from) { return std::chrono::duration<double, std::milli>(Clock::now() - from).count(); }

std::vector<int> EntriesInSight(QListView* grid) {
  std::vector<int> entries;
  QRect sight = grid->viewport()->rect();
  QModelIndex first = grid->indexAt(QPoint(1, 1));
  for (int row = std::max(0, first.row()); row < grid->model()->rowCount(); ++row) {
    QRect tile = grid->visualRect(grid->model()->index(row, 0));
    if (tile.top() > sight.bottom()) break;
    if (tile.intersects(sight)) entries.push_back(grid->model()->index(row, 0).data(yfe::gui::TextureListModel::kEntryRole).toInt());
  }
  return entries;
}

bool ThumbnailsShown(yfe::gui::TextureBrowserView& view) {
  for (int entry : EntriesInSight(view.grid()))
    if (!view.loader().Image(entry) && !view.loader().Failed(entry)) return false;
  return true;
}

// Opens the browser as BrowseTextures does: the contents into the model, then the view shows
// them; returns once its first screen is painted (with its thumbnails). The view is built on the
// first opening and kept, as the dialogs adapter keeps it.
yfe::gui::TextureBrowserView& Open(Bench& bench, bool pictures) {
  auto& model = bench.app.frmTextureBrowser;
  model.Load(bench.Contents(pictures), "");
  if (!bench.view) {
    bench.view = std::make_unique<yfe::gui::TextureBrowserView>(nullptr, model);
    bench.view->resize(780, 560);
  }
  yfe::gui::TextureBrowserView& view = *bench.view;
  view.show();
  if (!QTest::qWaitForWindowExposed(&view)) std::fprintf(stderr, "the browser was not shown\n");
  while (pictures && !ThumbnailsShown(view)) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  view.grid()->viewport()->repaint();
  return view;
}

void Close(Bench& bench) {
  bench.view->hide();
  bench.app.frmTextureBrowser.Load({}, {});
  QApplication::processEvents();
}

// Scrolls through the whole grid a page at a time, letting each page's thumbnails arrive.
void ScrollAll(yfe::gui::TextureBrowserView& view, bool pictures, long& shown) {
  QScrollBar* bar = view.grid()->verticalScrollBar();
  shown = static_cast<long>(EntriesInSight(view.grid()).size());
  while (bar->value() < bar->maximum()) {
    bar->setValue(std::min(bar->maximum(), bar->value() + bar->pageStep()));
    QApplication::processEvents();
    while (pictures && !ThumbnailsShown(view)) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    shown += static_cast<long>(EntriesInSight(view.grid()).size());
  }
  view.loader().WaitForIdle();
  QApplication::processEvents();
}

long PeakKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}
double Least(std::vector<double> values) { return *std::min_element(values.begin(), values.end()); }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: bench_browser FOLDER [names|thumbs]\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  fs::path wad = fs::path(argv[1]) / "browser.wad";
  if (!fs::exists(wad)) WriteWad(wad);
  Bench bench(wad.string());
  const std::string mode = argc > 2 ? argv[2] : "";

  if (!mode.empty()) {  // one opening and the whole scroll, for the peak memory
    bool pictures = mode == "thumbs";
    auto& view = Open(bench, pictures);
    long shown = 0;
    ScrollAll(view, pictures, shown);
    std::printf("%ld\n", PeakKb());
    return 0;
  }

  // The three in turn, each run starting with another of them, so that none always follows the
  // same one.
  auto start = Clock::now();
  Open(bench, true);
  std::printf("first opening, the window built: %.2f ms\n", Ms(start));
  Close(bench);
  std::vector<double> names, namesOnly, thumbs;
  for (int run = 0; run < 21; ++run) {
    for (int k = 0; k < 3; ++k) {
      start = Clock::now();
      switch ((run + k) % 3) {
        case 0: { yfe::CatalogBuild build = bench.Names(); names.push_back(Ms(start)); continue; }
        case 1: Open(bench, false); namesOnly.push_back(Ms(start)); break;
        default: Open(bench, true); thumbs.push_back(Ms(start)); break;
      }
      Close(bench);
    }
  }
  // Medians, and the least of the runs: on a busy machine the least is the run that other
  // programs disturbed least.
  for (auto [what, pick] : {std::pair{"median", &Median}, std::pair{"least", &Least}}) {
    double n = pick(names), o = pick(namesOnly), t = pick(thumbs);
    std::printf("%-6s names alone (directory read and ordered) %6.2f ms, browser with names only %6.2f ms, "
                "with its first screen of thumbnails %6.2f ms: ratio to the names alone %.2f, to the names-only "
                "browser %.2f\n",
                what, n, o, t, t / n, t / o);
  }
  // Ctrl+A and back to the current tile alone, in the same kind of runs.
  std::vector<double> selectAll;
  {
    QListView* grid = Open(bench, false).grid();
    for (int run = 0; run < 21; ++run) {
      start = Clock::now();
      grid->selectAll();
      grid->viewport()->repaint();
      selectAll.push_back(Ms(start));
      if (bench.app.frmTextureBrowser.selTextures.rows().size() != static_cast<std::size_t>(kTextures))
        std::fprintf(stderr, "the model did not take every tile\n");
      grid->selectionModel()->select(grid->currentIndex(), QItemSelectionModel::ClearAndSelect);
    }
    Close(bench);
  }
  std::printf("every tile selected (Ctrl+A) into the model and painted: median %.2f ms, least %.2f ms; ratio to the "
              "names-only browser (median) %.2f\n",
              Median(selectAll), Least(selectAll), Median(selectAll) / Median(namesOnly));
  auto& view = Open(bench, true);
  long shown = 0;
  ScrollAll(view, true, shown);
  std::printf("whole grid scrolled: %d textures, %ld tiles shown page by page, %d decoded, cache %lld KB of %lld KB\n",
              view.grid()->model()->rowCount(), shown, view.loader().decodes(),
              static_cast<long long>(view.loader().cachedBytes() / 1024),
              static_cast<long long>(view.loader().budget() / 1024));
  return 0;
}
