// A new user's first start through the real dialogs adapter and views, on a fresh home: the
// editor in ~/dos/YELTO, no store.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "GuiTestSupport.h"
#include "app/Startup.h"
#include "gui/Gui.h"
#include "support/TestSupport.h"

namespace yfe {
namespace {

using test::Find;
using test::Harness;

struct FirstRunApp {
  Harness h;
  gui::QtDialogs dialogs{h.drives};
  App app{Ports{*h.store, h.drives, dialogs, h.launcher, h.waiter, h.events, h.env, h.association}};
  gui::Gui views{app, dialogs};
  QStringList messages;  // every message box of the start, answered OK

  explicit FirstRunApp(bool editorCfg) {
    h.WriteC("YELTO/YELTO.EXE", "");
    if (editorCfg) h.WriteC("YELTO/YELTO.CFG", "gamma .5\r\n");
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        messages << box->text();
        box->button(QMessageBox::Ok)->click();
      }
    });
    answer.start(10);
    EXPECT_EQ(RunStartup(app), StartupOutcome::Interactive);
    views.mainWindow().BuildPanels();
  }
  ~FirstRunApp() {
    app.state.SettingsChanged = 0;
    if (app.frmMain.visible()) app.frmMain.Close();
  }
  QWidget* window() { return &views.mainWindow(); }
};

// Point 1 and 4 as the user sees them: no message, the profile "Default", and the texture texts
// greyed in empty fields.
TEST(FirstRunView, AFirstRunOpensTheWindowWithoutAMessageAndWithGreyedPlaceholders) {
  FirstRunApp a(true);
  EXPECT_TRUE(a.messages.isEmpty()) << a.messages.join("|").toStdString();
  EXPECT_EQ(Find<QComboBox>(a.window(), "ProfileName")->currentText(), "Default");

  auto* name = Find<QComboBox>(a.window(), "TextureName")->lineEdit();
  EXPECT_EQ(name->text(), "");
  EXPECT_EQ(name->placeholderText(), "texturename");
  auto* sources = Find<QListWidget>(a.window(), "TextureSourceList");
  EXPECT_EQ(sources->count(), 0);
  // The empty list draws its placeholder: something other than its background.
  const QImage drawn = sources->viewport()->grab().toImage();
  const QRgb background = drawn.pixel(drawn.width() - 1, drawn.height() - 1);
  int drawnPixels = 0;
  for (int y = 0; y < drawn.height(); ++y)
    for (int x = 0; x < drawn.width(); ++x) drawnPixels += drawn.pixel(x, y) != background ? 1 : 0;
  EXPECT_GT(drawnPixels, 10);
}

// Point 1 without the editor's YELTO.CFG: one message, naming the file on this machine.
TEST(FirstRunView, WithoutTheEditorsCfgOneMessageNamesItsHostPath) {
  FirstRunApp a(false);
  ASSERT_EQ(a.messages.size(), 1) << a.messages.join("|").toStdString();
  EXPECT_TRUE(a.messages[0].contains(QString::fromStdString((a.h.driveC / "YELTO" / "Yelto.cfg").string())))
      << a.messages[0].toStdString();
  EXPECT_TRUE(a.messages[0].contains("C:\\Yelto\\Yelto.cfg"));
}

}  // namespace
}  // namespace yfe
