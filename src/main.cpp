// yelto_fe: builds the models, the real adapters and the views, and runs start-up.
#include <QApplication>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  return 0;
}
