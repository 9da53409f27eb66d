/*
 * Runs a texture-making job in the background behind the modal progress window. StartTextureMaking
 * starts the job, and the worker writes its progress into a WadMakingProgress under that object's
 * mutex. TextureMakingTick, driven by the timer, copies that progress to the bar and label and
 * calls the job's Finish. The worker's result comes back as a closure that calls Finished, which
 * hides the window and either reports the failure or lists the made source. CancelTextureMaking
 * sets the cancel flag, and the worker's progress callback returns that flag to stop the work.
 */
#include "app/TextureMaking.h"

#include "app/CompileProfile.h"
#include "app/TextureSources.h"
#include "common/TextProcs.h"
#include "model/App.h"

namespace yfe {

namespace {

// A source made again over a listed one: that one selected and its names read afresh.
void ShowRemadeSource(App& app, int index) {
  ListBox& sources = app.frmMain.TextureSourceList;
  {
    // The index is set while the blocker is alive; SelectTextureSource then reads the source once,
    // explicitly.
    ReactionBlocker quiet(sources);
    sources.setListIndex(index);
  }
  SelectTextureSource(app);
}

// The made file or folder as a texture source, named as the file dialogs name files: by its DOS
// path where a drive holds it. True when it was listed already.
bool ListMadeSource(App& app, const std::filesystem::path& made, std::string& source) {
  const auto dos = app.drives().ToDos(made);
  source = dos ? *dos : made.string();
  ReplaceAll(source, "\\", "/");
  std::error_code ec;
  // The trailing '/' marks a folder, so the source is not read as a file inside it.
  if (std::filesystem::is_directory(made, ec) && !source.ends_with('/')) source += '/';  // a folder, not a file in it
  const ListBox& sources = app.frmMain.TextureSourceList;
  // Comparison ignores case and trailing slashes: "C:/Q2/TEXTURES/" and "c:/q2/textures" are the
  // same source.
  const auto key = [](std::string text) {
    while (text.ends_with('/')) text.pop_back();
    return ToUpper(text);
  };
  for (int i = 0; i < sources.count(); ++i) {
    if (key(sources.entry(i)) == key(source)) {
      ShowRemadeSource(app, i);
      // The report then names the source by its listed text.
      source = sources.entry(i);
      return true;
    }
  }
  AddTextureSourcePath(app, source);
  return false;
}

void Finished(App& app, const MakingTexts& texts, const MadeTextures& result) {
  app.frmWadProgress.Hide();
  if (result.cancelled) return;
  if (!result.ok) {
    app.dialogs().MessageBox(JoinCrLf({texts.failed, result.failure}), texts.title, MsgIcon::Error, MsgButtons::OK);
    return;
  }
  std::string source;
  const bool listed = ListMadeSource(app, result.made, source);
  app.dialogs().MessageBox(
      JoinCrLf({texts.made + " " + source + (listed ? " was made again." : " was made and added to the texture sources."),
                "", result.report}),
      texts.title, MsgIcon::Information, MsgButtons::OK);
}

}  // namespace

std::string GameFolderFor(App& app, CompileGame game) {
  const FrmMain& m = app.frmMain;
  // When the compile panel is loaded for the same game, its text box wins, including unsaved
  // edits; otherwise the stored settings for the current CFG are used.
  if (m.compileLoaded && m.compileSettings.game == game) return m.txtGameDir.text();
  return CompileSettingsFor(app.store(), app.state.CfgName, game, "", ProcessSearchPath(), app.ports.env.HomeDirectory())
      .gameDir;
}

std::filesystem::path EditorFolder(App& app) {
  const auto folder = app.drives().Resolve(app.state.EditorDir);
  // A directory that no drive resolves falls back to the home folder.
  return folder ? *folder : std::filesystem::path(app.ports.env.HomeDirectory());
}

bool TextureMakingRuns(App& app) { return app.frmWadProgress.job.pending(); }

void StartTextureMaking(App& app, MakingTexts texts, MakingWork work) {
  FrmWadProgress& p = app.frmWadProgress;
  p.caption = texts.title;
  p.progress = std::make_shared<WadMakingProgress>();
  p.lblWadStep.setCaption("Looking at the sources...");
  p.prgWad.setProgress(0, 0);
  p.cmdCancelWad.setEnabled(true);
  // The worker captures its own shared_ptr to the progress, so it stays alive while the worker
  // runs even if p.progress is replaced.
  p.job.Start([&app, texts = std::move(texts), work = std::move(work), progress = p.progress]() -> BackgroundJob::Done {
    const MadeTextures result = work([progress](std::size_t done, std::size_t total, const std::string& what) {
      std::lock_guard<std::mutex> hold(progress->lock);
      progress->done = done;
      progress->total = total;
      progress->what = what;
      // Returning false once cancel is set tells the work to stop.
      return !progress->cancel;
    });
    // The result is captured by value, so the closure can outlive this lambda.
    return [&app, texts, result] { Finished(app, texts, result); };
  });
  p.tmrWadMaking.setEnabled(true);
  p.Show();
  app.dialogs().ShowModal(p);
}

void TextureMakingTick(App& app) {
  FrmWadProgress& p = app.frmWadProgress;
  if (p.progress) {
    std::lock_guard<std::mutex> hold(p.progress->lock);
    // After a cancel, the bar and the "Cancelling" caption are left as they are.
    if (!p.progress->cancel) {
      p.prgWad.setProgress(static_cast<int>(p.progress->done), static_cast<int>(p.progress->total));
      if (!p.progress->what.empty()) p.lblWadStep.setCaption("Reading " + p.progress->what);
    }
  }
  p.job.Finish();
  if (!p.job.pending()) p.tmrWadMaking.setEnabled(false);
}

void CancelTextureMaking(App& app) {
  FrmWadProgress& p = app.frmWadProgress;
  // With no job running, Cancel only closes the window.
  if (!p.progress || !p.job.pending()) {
    p.Hide();
    return;
  }
  p.progress->cancel = true;
  p.lblWadStep.setCaption("Cancelling: nothing is left behind.");
  p.cmdCancelWad.setEnabled(false);
}

}  // namespace yfe
