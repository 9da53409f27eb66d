// The floor of the window's start: a bare Qt Widgets window with a title and a size, shown; with
// a fourth argument, the window shows that text in one label, so that it loads a font as every
// window with text does.
//   bench_bare_window TITLE WIDTH HEIGHT [LABEL]
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) return 2;
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  QWidget window;
  window.setWindowTitle(QString::fromLocal8Bit(argv[1]));
  window.resize(std::atoi(argv[2]), std::atoi(argv[3]));
  if (argc == 5) new QLabel(QString::fromLocal8Bit(argv[4]), &window);
  window.show();
  return application.exec();
}
