// A second copy of the program as far as the settings store goes: adds one recent map or one new
// profile to the user's store and exits, for the tests of copies that write at the same time.
#include <QCoreApplication>
#include <cstring>

#include "platform/QtSettingsStore.h"
#include "settings/LaunchSettings.h"
#include "settings/ProfileStore.h"

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  if (argc != 3) return 2;
  yfe::QtSettingsStore store;
  if (std::strcmp(argv[1], "recent") == 0) yfe::AddRecentMaps(store, {argv[2]});
  else if (std::strcmp(argv[1], "profile") == 0) (void)yfe::AddNewProfileEntry(store, {argv[2], argv[2]}, 0);
  else return 2;
  return store.TakeFailure() ? 0 : 1;
}
