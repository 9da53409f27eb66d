// What assistive tools and the keyboard find in every window: a name for every focusable
// control, the right roles, one mnemonic per letter, labels on their fields' lines, and pictures
// drawn for the screen's pixels.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QToolButton>
#include <map>
#include <set>

#include "GuiTestSupport.h"
#include "gui/AboutView.h"
#include "gui/AppIdentity.h"
#include "gui/DirSelectView.h"
#include "gui/FormDialogs.h"
#include "gui/Gui.h"
#include "gui/Pictures.h"
#include "gui/Widgets.h"
#include "support/TestSupport.h"

namespace yfe {
namespace {

using test::Find;
using test::Harness;

// Builds one harness, with Qt dialogs over its drives, the Gui and its main window, and each
// dialog view parented to that window. The tests can walk all windows from this one fixture.
struct Views {
  Harness h;
  // Members initialise in declaration order: dialogs needs h, gui needs dialogs, and main is read
  // from gui, so the order of these lines matters.
  gui::QtDialogs dialogs{h.drives};
  gui::Gui gui{*h.app, dialogs};
  QWidget* main = &gui.mainWindow();
  gui::NewProfileView newProfile{main, h.app->frmNewProfile};
  gui::EditSettingView editSetting{main, h.app->frmEditSetting};
  gui::AboutView about{main, h.app->frmAbout};
  gui::DirSelectView picker{main, h.app->frmDirSelect};
  // Every panel, as each is once the user has shown it.
  Views() { gui.mainWindow().BuildPanels(); }
};

// Returns an empty string when Qt has no accessible interface for the widget.
QString NameOf(QWidget* widget) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
  return iface ? iface->text(QAccessible::Name) : QString();
}

// What a screen reader says a control is: its name, or for a drop-down list (whose name is its
// value on this platform) the label it is labelled by.
QString SpokenName(QWidget* widget) {
  // Without an interface there is nothing to read, so the result is empty.
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
  if (!iface) return {};
  // The loop returns on its first label relation, with mnemonic ampersands and colons removed and
  // the result trimmed: "&Gamma:" becomes "Gamma". A combo with no label falls through to its own
  // name.
  if (qobject_cast<QComboBox*>(widget))
    for (const auto& [label, relation] : iface->relations(QAccessible::Label))
      return label->text(QAccessible::Name).remove(QLatin1Char('&')).remove(QLatin1Char(':')).trimmed();
  return iface->text(QAccessible::Name);
}

// Without an interface the role is NoRole, which never equals the roles the tests expect.
QAccessible::Role RoleOf(QWidget* widget) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
  return iface ? iface->role() : QAccessible::NoRole;
}

// Every control that the keyboard can reach, in the accessibility tree below `root`: each must
// have a name.
void ExpectNamed(QWidget* root, std::set<QString>* seen) {
  // Depth-first walk over the accessibility tree, using an explicit stack instead of recursion.
  std::vector<QAccessibleInterface*> todo{QAccessible::queryAccessibleInterface(root)};
  while (!todo.empty()) {
    QAccessibleInterface* iface = todo.back();
    todo.pop_back();
    if (!iface) continue;
    // Children are pushed before the filter below, so containers that are not focusable themselves
    // are still searched.
    for (int i = 0; i < iface->childCount(); ++i) todo.push_back(iface->child(i));
    auto* widget = qobject_cast<QWidget*>(iface->object());
    // Only widgets that are focusable and reachable by Tab must have a name; everything else is
    // skipped.
    if (!widget || !iface->state().focusable || !(widget->focusPolicy() & Qt::TabFocus)) continue;
    // A label relation counts as a name even when the control's own name text is empty.
    bool labelled = !iface->relations(QAccessible::Label).isEmpty();
    EXPECT_TRUE(labelled || !iface->text(QAccessible::Name).trimmed().isEmpty())
        << "no name: " << widget->metaObject()->className() << " " << widget->objectName().toStdString() << " in "
        << root->objectName().toStdString();
    // Recording object names lets the test prove that the walk reached particular controls in
    // every panel and dialog.
    seen->insert(widget->objectName());
  }
}

TEST(Accessibility, EveryFocusableControlOfEveryWindowHasAName) {
  Views v;
  v.h.main().OtherSettingsList.AddRow("show_fps", "");  // a row with an empty value
  std::set<QString> seen;
  for (QWidget* window : {v.main, static_cast<QWidget*>(&v.newProfile), static_cast<QWidget*>(&v.editSetting),
                          static_cast<QWidget*>(&v.about), static_cast<QWidget*>(&v.picker)})
    ExpectNamed(window, &seen);
  // The tree reached into every panel and dialog.
  for (const char* name : {"cmdProfiles", "txtGamma", "txtGridSnapSize", "txtMenuLimit", "OtherSettingsList", "DriveList",
                           "NewProfileName", "txtCfgFile", "txtValue", "cmdOK", "Dir1", "Drive1"})
    EXPECT_TRUE(seen.count(name)) << name;
}

TEST(Accessibility, ControlsAreNamedAfterTheirLabelsAndHaveTheirRoles) {
  Views v;
  const std::map<const char*, const char*> names{
      {"txtGamma", "Gamma"},
      {"txtGridSnapSize", "Grid snap size"},
      {"txtSensitivity_X", "Senitivity(X)"},
      {"txtMenuLimit", "Menu limit"},
      {"TextureSourceList", "Texture Source"},
      {"TextureName", "Default Texture"},
      {"GameEngine", "Game Engine"},
      {"txtBackupLocation", "Backup Location"},
      {"txtCommandline", "Commandline"},
      {"ProfileName", "Profile Name"},
      {"cmdProfiles", "Profile menu"},
      {"OtherSettingsList", "Other Settings"},
      {"DriveList", "DOS drives"},
      {"listView", "Categories"},
      {"txtDosBoxConf", "Extra configuration"},
  };
  for (const auto& [object, name] : names) EXPECT_EQ(SpokenName(Find(v.main, object)), name) << object;
  // The spin buttons take their names from the field's label, with "Increase " or "Decrease " in
  // front.
  auto* gamma = Find<gui::UpDownWidget>(v.main, "UpDown1");
  EXPECT_EQ(NameOf(gamma->upButton()), "Increase Gamma");
  EXPECT_EQ(NameOf(gamma->downButton()), "Decrease Gamma");
  EXPECT_EQ(NameOf(Find<gui::UpDownWidget>(v.main, "UpDown9")->upButton()), "Increase Senitivity(Y)");
  EXPECT_EQ(NameOf(Find(&v.newProfile, "txtCfgFile")), "CFG file");
  EXPECT_EQ(NameOf(Find(&v.newProfile, "NewProfileName")), "Profile Name");
  EXPECT_EQ(NameOf(Find(&v.about, "cmdOK")), "OK");

  EXPECT_EQ(RoleOf(Find(v.main, "cmdProfiles")), QAccessible::Button);
  EXPECT_EQ(RoleOf(Find(&v.about, "cmdOK")), QAccessible::Button);
  // Option buttons must report the radio-button role, so that a screen reader announces them as a
  // choice of one.
  for (const char* option : {"SortTexName", "SortTexWidth", "popmenu(0)", "popmenu(1)", "popmenu(2)"})
    EXPECT_EQ(RoleOf(Find(v.main, option)), QAccessible::RadioButton) << option;
}

TEST(Accessibility, OptionButtonsAreExclusiveYetMayShowNoneSelected) {
  Views v;
  auto* always = Find<QAbstractButton>(v.main, "popmenu(0)");
  auto* side = Find<QAbstractButton>(v.main, "popmenu(1)");
  EXPECT_FALSE(always->isChecked() || side->isChecked()) << "none selected at first";
  v.h.main().popmenu.setSelected(1);
  EXPECT_TRUE(side->isChecked());
  // The model's -1 stands for no selection, and the view must follow it even though the buttons
  // form an exclusive group.
  v.h.main().popmenu.setSelected(-1);
  EXPECT_FALSE(side->isChecked()) << "the model may clear the group";
  v.h.main().listView.setListIndex(3);
  // The click lands six pixels in at half the height, on the button's indicator end.
  QTest::mouseClick(always, Qt::LeftButton, {}, QPoint(6, always->height() / 2));
  EXPECT_EQ(v.h.main().popmenu.selected(), 0);
  EXPECT_TRUE(always->isChecked());
  EXPECT_FALSE(side->isChecked());
}

// The mnemonic letters of the texts a window shows, with the texts that carry them.
void AddMnemonics(QWidget* root, std::multimap<QChar, QString>* letters) {
  // Scans for an ampersand followed by another character. A doubled ampersand is a literal one and
  // is skipped, and a trailing ampersand is ignored. For example, "Save && &Quit" records only
  // 'q'. Letters are lowercased, so Alt+Q and Alt+q count as one key.
  auto add = [letters](const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
      if (text[i] != QLatin1Char('&')) continue;
      if (text[i + 1] == QLatin1Char('&')) {
        ++i;
        continue;
      }
      letters->emplace(text[i + 1].toLower(), text);
    }
  };
  for (QWidget* w : root->findChildren<QWidget*>()) {
    // Visibility is judged relative to root, which leaves out the controls of hidden panels even
    // when root itself is not on screen.
    if (!w->isVisibleTo(root)) continue;
    if (auto* label = qobject_cast<QLabel*>(w)) {
      if (label->text().contains(QLatin1Char('&'))) {
        // A label that shows a mnemonic needs a buddy; otherwise its Alt key has nowhere to move
        // the focus.
        EXPECT_NE(label->buddy(), nullptr) << label->text().toStdString();
      }
      add(label->text());
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      add(button->text());
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
      add(group->title());
    }
  }
}

void ExpectOnePerLetter(const std::multimap<QChar, QString>& letters, const std::string& where) {
  // upper_bound jumps past every entry of the current letter, so each distinct letter is visited
  // once.
  for (auto it = letters.begin(); it != letters.end(); it = letters.upper_bound(it->first)) {
    if (letters.count(it->first) == 1) continue;
    std::string texts;
    for (auto [from, to] = letters.equal_range(it->first); from != to; ++from) texts += " \"" + from->second.toStdString() + "\"";
    // Produces one failure per clashing letter that lists every text carrying it, and the test
    // still goes on to check the others.
    ADD_FAILURE() << where << ": Alt+" << QString(it->first).toStdString() << " is" << texts;
  }
}

TEST(Accessibility, EachPanelWithTheWindowsOwnControlsHasOneMnemonicPerLetter) {
  Views v;
  auto& m = v.h.main();
  v.main->show();
  int withMnemonics = 0;
  // Each panel is shown in turn; only visible controls are collected, so mnemonics on different
  // panels may share a letter.
  for (int panel = 0; panel < static_cast<int>(m.OptionBox.size()); ++panel) {
    m.listView.setListIndex(panel);
    m.popmenu.setSelected(1);
    std::multimap<QChar, QString> letters;
    AddMnemonics(v.main, &letters);
    ExpectOnePerLetter(letters, m.OptionBox[static_cast<std::size_t>(panel)].caption());
    withMnemonics += letters.size() > 3 ? 1 : 0;  // more than About, Run and Quit
  }
  EXPECT_EQ(withMnemonics, static_cast<int>(m.OptionBox.size()) - 1)
      << "every panel but Other Settings has mnemonics of its own";
  for (QWidget* dialog : {static_cast<QWidget*>(&v.newProfile), static_cast<QWidget*>(&v.editSetting)}) {
    std::multimap<QChar, QString> letters;
    AddMnemonics(dialog, &letters);
    ExpectOnePerLetter(letters, dialog->objectName().toStdString());
    // Each dialog must carry at least two mnemonics, so the check above cannot pass on an empty
    // dialog.
    EXPECT_GE(letters.size(), 2u) << dialog->objectName().toStdString();
  }
  v.main->hide();
}

TEST(Accessibility, LabelsSitOnTheirFieldsLinesWithoutTouchingThemAndPathsFit) {
  Views v;
  auto& m = v.h.main();
  v.h.state().BackupDir = "C:\\YELTO\\Maps\\Backups\\";
  m.txtBackupLocation.setText(v.h.state().BackupDir);
  int checked = 0;
  for (QLabel* label : v.main->findChildren<QLabel*>()) {
    QWidget* field = label->buddy();
    // Label and field must share a parent, so that both geometries are in the same coordinates.
    if (!field || field->parentWidget() != label->parentWidget()) continue;
    QRect l = label->geometry(), f = field->geometry();
    // This skips labels whose centre lies outside the field's vertical span, such as those placed
    // above their field.
    if (l.center().y() < f.top() || l.center().y() > f.bottom()) continue;  // a label above its field
    ++checked;
    const std::string what = label->text().toStdString();
    EXPECT_LE(std::abs(l.center().y() - f.center().y()), 1) << what;
    EXPECT_TRUE(label->alignment() & Qt::AlignVCenter) << what;
    QString words = label->text().remove(QLatin1Char('&'));
    int textWidth = label->fontMetrics().horizontalAdvance(words);
    // For right-aligned text the right edge, less any indent, is where the text ends; otherwise
    // the text ends at its left edge plus its width. For example, a left-aligned label at x=10
    // with text 60 pixels wide ends at 70, so a field starting at 75 passes.
    int textRight = label->alignment() & Qt::AlignRight ? l.right() - std::max(0, label->indent()) : l.left() + textWidth;
    EXPECT_GE(f.left() - textRight, 3) << what << " touches its field";
  }
  // Requiring at least twenty checked labels stops the loop from passing by skipping every label.
  EXPECT_GE(checked, 20);
  auto* location = Find<QLineEdit>(v.main, "txtBackupLocation");
  // The 8 pixels leave room for the line edit's frame and inner margins around the text.
  EXPECT_LE(location->fontMetrics().horizontalAdvance(location->text()) + 8, location->width())
      << "the default backup location shows whole";
}

// A picture drawn for a ratio of 2 has twice the pixels, and its own detail in them: not every
// 2 x 2 block of pixels is one colour, as it would be for a picture merely scaled up.
TEST(Pictures, AreDrawnForTheScreensDevicePixels) {
  const std::vector<std::pair<const char*, QPixmap>> pictures{
      {"profile button released", gui::ProfileButtonPicture(false, {17, 17}, 2.0)},
      {"profile button pressed", gui::ProfileButtonPicture(true, {17, 17}, 2.0)},
      {"About banner", gui::AboutBanner({404, 60}, 2.0)},
      {"About OK", gui::AboutOkPicture(1, {64, 34}, 2.0)},
  };
  for (const auto& [what, pixmap] : pictures) {
    EXPECT_EQ(pixmap.devicePixelRatio(), 2.0) << what;
    QImage image = pixmap.toImage();
    // A 17 by 17 picture at ratio 2 must be 34 by 34 device pixels.
    EXPECT_EQ(image.size(), pixmap.deviceIndependentSize().toSize() * 2) << what;
    int detailed = 0;
    // Compares the top-left pixel of each 2 by 2 block with its right and lower neighbours; a
    // block counts as detailed if either one differs.
    for (int y = 0; y + 1 < image.height(); y += 2)
      for (int x = 0; x + 1 < image.width(); x += 2)
        if (image.pixel(x, y) != image.pixel(x + 1, y) || image.pixel(x, y) != image.pixel(x, y + 1)) ++detailed;
    EXPECT_GT(detailed, 0) << what;
  }
  // The button draws the picture made for its own ratio.
  Views v;
  auto* button = Find<gui::PictureButton>(v.main, "cmdProfiles");
  // The button's current picture must match both its screen's pixel ratio and its own size, so it
  // is drawn unscaled.
  EXPECT_EQ(button->currentPicture().devicePixelRatio(), button->devicePixelRatioF());
  EXPECT_EQ(button->currentPicture().deviceIndependentSize().toSize(), button->size());
}

TEST(Desktop, TheWindowsBelongToTheFrontEndsDesktopEntry) {
  gui::SetApplicationIdentity(gui::AppIcon());
  EXPECT_EQ(QGuiApplication::desktopFileName(), "yelto_fe");
  EXPECT_FALSE(QApplication::windowIcon().isNull());
}

}  // namespace
}  // namespace yfe
