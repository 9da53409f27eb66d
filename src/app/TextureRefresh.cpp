#include "app/TextureRefresh.h"

#include "app/TextureNotices.h"
#include "common/TextProcs.h"
#include "model/App.h"

namespace yfe {

namespace {

// One refresh at a time: a refresh asked for while another lets window events run is refused.
class RefreshScope {
 public:
  explicit RefreshScope(App& app) : app_(app) {
    app_.state.RefreshingTextures = true;
    app_.ports.events.SetBusy(true);
  }
  ~RefreshScope() {
    app_.ports.events.SetBusy(false);
    app_.state.RefreshingTextures = false;
  }
  RefreshScope(const RefreshScope&) = delete;
  RefreshScope& operator=(const RefreshScope&) = delete;

 private:
  App& app_;
};

TextureReading ReadingOf(App& app) {
  EventPump& events = app.ports.events;
  return {app.drives(),           app.ports.env, app.frmMain.GameEngine.text(),
          false,                  app.state.TempDir, app.frmMain.txtFileContents.text(),
          [&events] { events.ProcessEvents(); }};
}

// The names become the entries of the sorted list; emptying the list empties its edit field
// too, and the typed text then comes back (a change, when it is not empty).
void ShowNames(App& app, std::vector<std::string> names) {
  ListBox& list = app.frmMain.TextureName;
  const std::string kept = list.text();
  list.Clear();
  list.SetEntries(std::move(names));
  list.setText("");
  list.setText(kept);
}

// Shows what a listing found, then tells what it met.
RefreshResult Show(App& app, RefreshResult result) {
  if (result.names) ShowNames(app, std::move(*result.names));
  result.names.reset();
  TellTextureNotices(app, result.notices);
  return result;
}

template <class Reader>
RefreshResult ReadOne(App& app, const std::string& source, Reader reader) {
  TextureReading reading = ReadingOf(app);
  return Show(app, reader(reading, source));
}

}  // namespace

RefreshResult RefreshTextureList(App& app, std::string& wname) {
  if (app.state.RefreshingTextures) return {RefreshResult::Refused, "Another texture list is still being read", {}, {}};
  RefreshScope scope(app);
  TextureReading reading = ReadingOf(app);
  return Show(app, ListSourceTextures(reading, wname));
}

RefreshResult GetWADTextures(App& app, const std::string& WadFile) {
  return ReadOne(app, WadFile, [](TextureReading& r, const std::string& s) { return GetWADTextures(r, s); });
}

RefreshResult GetPAKTextures(App& app, const std::string& PakFile) {
  return ReadOne(app, PakFile, [](TextureReading& r, const std::string& s) { return GetPAKTextures(r, s); });
}

void ReportRefreshFailure(App& app, const std::string& source, const RefreshResult& result) {
  if (result.status != RefreshResult::Failed) return;
  app.dialogs().MessageBox(JoinCrLf({kLoadFailedMessage + source, result.reason}), "Error!", MsgIcon::Warning,
                           MsgButtons::OK);
}

}  // namespace yfe
