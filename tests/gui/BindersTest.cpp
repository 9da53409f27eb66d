#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "gui/Binders.h"

namespace yfe {
namespace {

using gui::FormLayout;

// Changes that no mouse made (the accessibility interface, a test, another widget's code) reach
// the model once, and a reaction that refills the widget during the change does not break it.
TEST(Binders, ChangesMadeWithoutTheMouseReachTheModelOnce) {
  QWidget parent;
  FormLayout layout;

  TextBox box("txtGamma", {0, 0, 600, 285});
  int changes = 0;
  box.onChange = [&] { ++changes; };
  QLineEdit* edit = gui::MakeTextBox(&parent, box, layout);
  edit->setText("0.5");
  EXPECT_EQ(box.text(), "0.5");
  EXPECT_EQ(changes, 1);

  CheckBox check("DrawModels", "Draw models", {0, 300, 1500, 285});
  int clicks = 0;
  check.onClick = [&] { ++clicks; };
  QCheckBox* tick = gui::MakeCheckBox(&parent, check, layout);
  tick->setChecked(true);
  EXPECT_EQ(check.value(), 1);
  EXPECT_EQ(clicks, 1);

  // A combo whose change reaction adds an entry refills the list while its edit field is
  // still inside its own textChanged.
  ListBox list("TextureName", {0, 600, 1500, 315});
  list.onChange = [&] { list.AddItem(list.text()); };
  QComboBox* combo = gui::MakeComboBox(&parent, list, layout, true, gui::kHeight);
  combo->lineEdit()->setText("BRICK1");
  combo->lineEdit()->setText("BRICK2");
  EXPECT_EQ(list.count(), 2);
  QCoreApplication::processEvents();
  EXPECT_EQ(combo->count(), 2) << "the widget follows its model once the signal is over";
  EXPECT_EQ(combo->lineEdit()->text(), "BRICK2");
}

}  // namespace
}  // namespace yfe
