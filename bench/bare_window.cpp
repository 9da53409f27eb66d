// The floor of the window's start: a bare Qt Widgets window with a title and a size, shown.
//   bench_bare_window TITLE WIDTH HEIGHT
#include <QApplication>
#include <QWidget>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  QWidget window;
  window.setWindowTitle(QString::fromLocal8Bit(argv[1]));
  window.resize(std::atoi(argv[2]), std::atoi(argv[3]));
  window.show();
  return application.exec();
}
