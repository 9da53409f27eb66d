/*
 * Reads and writes one window's width, height and maximised flag under the given keys, storing and
 * returning the flag only as 0 or 1.
 */
#include "settings/WindowSizes.h"

namespace yfe {

WindowSize LoadWindowSize(const SettingsStore& store, const WindowSizeKeys& keys) {
  return {ReadNumber(store, keys.width), ReadNumber(store, keys.height), ReadNumber(store, keys.maximized) != 0 ? 1 : 0};
}

void SaveWindowSize(SettingsStore& store, const WindowSizeKeys& keys, const WindowSize& size) {
  // The batch lives until the function returns, so it spans all three writes.
  StoreBatch batch(store);
  WriteSetting(store, keys.width, size.width);
  WriteSetting(store, keys.height, size.height);
  WriteSetting(store, keys.maximized, size.maximized != 0 ? 1 : 0);
}

}  // namespace yfe
