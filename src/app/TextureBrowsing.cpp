#include "app/TextureBrowsing.h"

#include <algorithm>

#include "app/TextureNotices.h"
#include "app/TextureWad.h"
#include "model/App.h"
#include "settings/WindowSizes.h"
#include "textures/PaletteLookup.h"
#include "textures/TextureCatalog.h"

namespace yfe {

namespace {

class BusyScope {
 public:
  explicit BusyScope(EventPump& events) : events_(events) { events_.SetBusy(true); }
  ~BusyScope() { events_.SetBusy(false); }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  EventPump& events_;
};

// The sources to look for a palette in: the shown one first, then the others in list order.
std::vector<std::string> PaletteSearchOrder(const ListBox& sources, int shown) {
  std::vector<std::string> order{sources.entry(shown)};
  for (int i = 0; i < sources.count(); ++i)
    if (i != shown) order.push_back(sources.entry(i));
  return order;
}

// The separator that the browser's notes use: the one the source's own text is written with.
// A host path has '/'; a DOS path has a backslash unless it is written with '/' alone.
char SeparatorOf(const std::string& source) {
  if (source.starts_with('/')) return '/';
  bool slash = source.find('/') != std::string::npos, backslash = source.find('\\') != std::string::npos;
  return slash && !backslash ? '/' : '\\';
}

// A note's paths with one kind of separator: the palette's place is found on the disk and told
// in the DOS form, while the source may be written with '/'.
void UseSeparator(std::string& note, char separator) {
  std::replace(note.begin(), note.end(), separator == '/' ? '\\' : '/', separator);
}

// The textures of the source at `selected` and their palette.
FrmTextureBrowser::Contents SourceContents(App& app, int selected) {
  const ListBox& sources = app.frmMain.TextureSourceList;
  FrmTextureBrowser::Contents contents;
  contents.source = sources.entry(selected);
  CatalogBuild build = BuildTextureCatalog(app.drives(), app.frmMain.GameEngine.text(), contents.source);
  TellTextureNotices(app, build.notices);
  if (!build.catalog) {
    contents.problem = build.problem;
    return contents;
  }
  TextureCatalog& catalog = *build.catalog;
  if (catalog.ownPalettes) {
    contents.palette = "Half-Life textures bring their own colours.";
  } else {
    FoundPalette found = FindPalette(app.drives(), catalog.game, PaletteSearchOrder(sources, selected));
    catalog.palette = found.palette;
    contents.palette = found.Note(catalog.game);
  }
  contents.names = catalog.Names();
  contents.pictures = std::move(build.catalog);
  return contents;
}

// The selected entries of the browser's catalogue: where each one's bytes lie.
std::vector<ChosenTexture> SelectedTextures(const FrmTextureBrowser& browser) {
  const auto catalog = std::dynamic_pointer_cast<const TextureCatalog>(browser.pictures());
  std::vector<ChosenTexture> chosen;
  if (!catalog) return chosen;
  for (std::size_t index : browser.SelectedEntries()) {
    const TextureCatalog::Entry& entry = catalog->entries().at(index);
    chosen.push_back({catalog->files().at(entry.file), entry.offset, entry.length, entry.format, entry.name});
  }
  return chosen;
}

FrmTextureBrowser::Contents BrowserContents(App& app) {
  const ListBox& sources = app.frmMain.TextureSourceList;
  // With none selected (after a Del), the browser shows the first source.
  int shown = std::max(sources.listIndex(), 0);
  if (shown >= sources.count()) {
    FrmTextureBrowser::Contents contents;
    contents.problem = "The texture source list is empty: add a source with Add.";
    contents.wadMaking = app.frmMain.GameEngine.text() != "Quake 2";
    return contents;
  }
  FrmTextureBrowser::Contents contents = SourceContents(app, shown);
  contents.wadMaking = app.frmMain.GameEngine.text() != "Quake 2";
  const char separator = SeparatorOf(contents.source);
  // A problem is told as the source's reader put it: its paths may be host paths.
  for (std::string* note : {&contents.source, &contents.palette}) UseSeparator(*note, separator);
  return contents;
}

}  // namespace

void BrowseTextures(App& app) {
  FrmTextureBrowser& browser = app.frmTextureBrowser;
  {
    BusyScope busy(app.ports.events);
    browser.Load(BrowserContents(app), app.frmMain.TextureName.text());
  }
  // The window opens at the size it was left at, in this run or an earlier one.
  const WindowSize stored = LoadWindowSize(app.store(), kTextureBrowserSize);
  browser.width = stored.width;
  browser.height = stored.height;
  browser.maximized = stored.maximized != 0;
  browser.makeWadAsked = false;
  browser.Show();
  app.dialogs().ShowModal(browser);
  browser.Hide();
  std::vector<ChosenTexture> chosen;
  if (browser.makeWadAsked) chosen = SelectedTextures(browser);
  const WindowSize left{browser.width, browser.height, browser.maximized ? 1 : 0};
  if (left.width != stored.width || left.height != stored.height || left.maximized != stored.maximized)
    SaveWindowSize(app.store(), kTextureBrowserSize, left);
  // The names and pictures are not kept between showings.
  browser.Load({}, {});
  if (!chosen.empty()) MakeTextureWadOf(app, std::move(chosen));
}

void ChooseBrowsedTexture(App& app) {
  FrmTextureBrowser& browser = app.frmTextureBrowser;
  if (!browser.cmdOK.enabled()) return;
  std::string chosen = browser.Chosen();
  browser.Hide();
  app.frmMain.TextureName.setText(chosen);
}

void AskWadOfSelectedTextures(App& app) {
  FrmTextureBrowser& browser = app.frmTextureBrowser;
  if (!browser.cmdMakeWadOfSelected.enabled() || !browser.cmdMakeWadOfSelected.visible()) return;
  browser.makeWadAsked = true;
  browser.Hide();
}

}  // namespace yfe
