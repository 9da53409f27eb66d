// The sizes of the resizable windows as the store keeps them between runs: the main window's and
// the texture browser's, each a width, a height (twips) and whether it was maximised.
#pragma once
#include "data/SettingsStore.h"
#include "data/StoreKeys.h"

namespace yfe {

struct WindowSize {
  int width = 0, height = 0;  // twips; what a window does with a size too small is its own
  int maximized = 0;          // 1: shown maximised, returning to width x height
  bool operator==(const WindowSize&) const = default;
};

struct WindowSizeKeys {
  StoreKey width, height, maximized;
};

inline constexpr WindowSizeKeys kMainWindowSize{keys::WindowWidth, keys::WindowHeight, keys::WindowMaximized};
inline constexpr WindowSizeKeys kTextureBrowserSize{keys::BrowserWidth, keys::BrowserHeight, keys::BrowserMaximized};

// The stored size; each key that is missing reads as its default.
WindowSize LoadWindowSize(const SettingsStore& store, const WindowSizeKeys& keys);
void SaveWindowSize(SettingsStore& store, const WindowSizeKeys& keys, const WindowSize& size);

}  // namespace yfe
