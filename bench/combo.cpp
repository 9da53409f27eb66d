// Filling the window's sorted drop-down with 32,767 names against the core's own sort of them.
// The core sorts once (ListBox::SetEntries); the drop-down then takes the sorted names in one
// go through a model, with uniform item sizes, offscreen. Prints the medians and their ratio.
#include <QApplication>
#include <QComboBox>
#include <QListView>
#include <QStringListModel>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "model/Controls.h"

namespace {

using Clock = std::chrono::steady_clock;

// Builds kCapacity names from a fixed seed, so each run sorts the same list; when rng() % 8 is
// zero (about one name in eight) the name starts with "+0".
std::vector<std::string> Names() {
  std::mt19937 rng(7);
  const char* const words[] = {"wall", "floor", "ceil", "tech", "city", "metal", "rock", "wood", "sky", "door"};
  std::vector<std::string> names;
  for (int i = 0; i < yfe::ListBox::kCapacity; ++i)
    names.push_back(std::string(rng() % 8 ? "" : "+0") + words[rng() % 10] + std::to_string(rng() % 1000) + "_" +
                    std::to_string(i % 7));
  return names;
}

// Takes its own copy and sorts it; with an even count it returns the upper of the two middle
// values, and with 15 runs it returns index 7, the eighth.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double Ms(Clock::time_point from) { return std::chrono::duration<double, std::milli>(Clock::now() - from).count(); }

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const std::vector<std::string> names = Names();
  std::vector<double> sorts, fills;
  for (int run = 0; run < 15; ++run) {
    // A fresh list each run, so each SetEntries timing sorts all the names from their generated
    // order.
    yfe::ListBox list("TextureName", {}, {}, true);
    auto start = Clock::now();
    list.SetEntries(names);
    sorts.push_back(Ms(start));

    // The drop-down is built, shown and its events settled before the clock starts, so only the
    // fill is timed.
    QComboBox combo;
    combo.setEditable(true);
    combo.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo.setMinimumContentsLength(20);
    auto* view = new QListView(&combo);
    // Uniform sizes let the view skip measuring each of the rows one by one.
    view->setUniformItemSizes(true);
    combo.setView(view);
    auto* model = new QStringListModel(&combo);
    combo.setModel(model);
    combo.show();
    QApplication::processEvents();

    start = Clock::now();
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(list.entries().size()));
    for (const auto& name : list.entries())
      texts.append(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    model->setStringList(texts);
    combo.setEditText(QStringLiteral("texturename"));
    // Lets the work the new model and edit text cause run inside the timed span.
    QApplication::processEvents();
    fills.push_back(Ms(start));
  }
  double sort = Median(sorts), fill = Median(fills);
  std::printf("core sort of %d names: %.2f ms (median of %zu)\n", yfe::ListBox::kCapacity, sort, sorts.size());
  std::printf("drop-down fill:           %.2f ms (median of %zu)\n", fill, fills.size());
  std::printf("fill / sort ratio:        %.2f\n", fill / sort);
  return 0;
}
