// The buttons and the Click of the texture source list and the model PAK list.
#include "app/TextureSources.h"

#include "app/TextureRefresh.h"
#include "common/TextProcs.h"
#include "launch/CfgPaths.h"
#include "model/App.h"
#include "model/FileKinds.h"

namespace yfe {

namespace {

void RemoveEmptyEntries(ListBox& list) {
  for (int i = list.count() - 1; i >= 0; --i)
    if (list.entry(i).empty()) list.RemoveItem(i);
}

// Removes the selected entry; true when one was removed.
bool RemoveSelected(ListBox& list) {
  if (list.listIndex() < 0) return false;
  list.RemoveItem(list.listIndex());
  return true;
}

// A source that the front end reads but DOS cannot open is kept, and the user learns at once
// why Yelto will not find it and what would mend that, instead of at every Run.
void TellIfDosCannotOpen(App& app, const std::string& source) {
  const DosDriveView::Table& table = app.drives().table();
  const std::string why = WhyDosCannotOpen(source, table);
  if (why.empty()) return;
  app.dialogs().MessageBox(JoinCrLf({"The texture source was added, but DOS cannot open it, so Yelto will not find it:",
                                     source + ": " + why, "", WhatLetsDosOpen(source, table)}),
                           "Yelto_fe", MsgIcon::Warning, MsgButtons::OK);
}

// Steps 3 to 6 of an Add with the text that was chosen: a failure anywhere ends them early.
void AddSourceSteps(App& app, std::string add) {
  const std::string chosen = add;
  if (RefreshResult read = RefreshTextureList(app, add); !read.ok()) {
    ReportRefreshFailure(app, chosen, read);
    return;
  }
  ReplaceAll(add, "\\", "/");
  if (app.frmMain.TextureSourceList.AddItem(add) < 0) return;
  app.state.SettingsChanged = 1;
  TellIfDosCannotOpen(app, add);
}

FileOpenRequest TextureSourceRequest(const FrmMain& m) {
  FileOpenRequest request{"", "Select a Texture Source", "WAD2 files (*.WAD)|*.wad", 0, 4100};
  if (m.GameEngine.text() == "Quake 2") {
    request.flags = 4;
    request.filter = "Quake 2 texture files (*.WAL)|*.wal|Quake 2 Pak Files (*.PAK)|*.pak|All Files (*.*)|*.*";
  }
  return request;
}

void AddMDLPakSteps(App& app) {
  FileOpenRequest request{"", "Browse PAK File", "Quake PAK files (*.PAK)|*.pak|All Files (*.*)|*.*", 0, 4100};
  std::optional<std::string> chosen = FileOpenOfKind(app, FileKind::TextureSources, request);
  if (!chosen) return;
  std::string add = *chosen;
  ReplaceAll(add, "\\", "/");
  if (app.frmMain.MDLPakList.AddItem(add) < 0) return;
  app.state.SettingsChanged = 1;
}

}  // namespace

void AddTextureSource(App& app) {
  std::optional<std::string> chosen = FileOpenOfKind(app, FileKind::TextureSources, TextureSourceRequest(app.frmMain));
  if (chosen) AddSourceSteps(app, *chosen);
  RemoveEmptyEntries(app.frmMain.TextureSourceList);
}

void AddTextureSourcePath(App& app, const std::string& path) {
  AddSourceSteps(app, path);
  RemoveEmptyEntries(app.frmMain.TextureSourceList);
}

void DelTextureSource(App& app) {
  if (RemoveSelected(app.frmMain.TextureSourceList)) app.state.SettingsChanged = 1;
}

void SelectTextureSource(App& app) {
  const ListBox& list = app.frmMain.TextureSourceList;
  if (list.listIndex() < 0) return;
  std::string copy = list.entry(list.listIndex());
  ReportRefreshFailure(app, list.entry(list.listIndex()), RefreshTextureList(app, copy));
}

void AddMDLPak(App& app) {
  AddMDLPakSteps(app);
  RemoveEmptyEntries(app.frmMain.MDLPakList);
}

void DelMDLPak(App& app) {
  if (RemoveSelected(app.frmMain.MDLPakList)) app.state.SettingsChanged = 1;
}

}  // namespace yfe
