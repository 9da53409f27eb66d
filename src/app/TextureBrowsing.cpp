#include "app/TextureBrowsing.h"

#include "app/TextureNotices.h"
#include "model/App.h"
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

FrmTextureBrowser::Contents BrowserContents(App& app) {
  const ListBox& sources = app.frmMain.TextureSourceList;
  FrmTextureBrowser::Contents contents;
  int selected = sources.listIndex();
  if (selected < 0) {
    contents.problem = "Select a texture source in the list first.";
    return contents;
  }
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

}  // namespace

void BrowseTextures(App& app) {
  FrmTextureBrowser& browser = app.frmTextureBrowser;
  {
    BusyScope busy(app.ports.events);
    browser.Load(BrowserContents(app), app.frmMain.TextureName.text());
  }
  browser.Show();
  app.dialogs().ShowModal(browser);
  browser.Hide();
  // The names and pictures are not kept between showings.
  browser.Load({}, {});
}

void ChooseBrowsedTexture(App& app) {
  FrmTextureBrowser& browser = app.frmTextureBrowser;
  if (!browser.cmdOK.enabled()) return;
  std::string chosen = browser.Chosen();
  browser.Hide();
  app.frmMain.TextureName.setText(chosen);
}

}  // namespace yfe
