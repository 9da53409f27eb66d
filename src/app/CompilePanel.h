// The Compile panel: the profile's compile settings shown and stored as they are edited, and the
// compile of the Launch panel's map (F7), with the engine started after it (F9).
#pragma once

namespace yfe {

class App;

// The index of the Compile panel among the categories.
inline constexpr int kCompilePanel = 7;

// Shows the settings of the current profile for the game GameEngine names, unless they are shown
// already: stored ones, or on the profile's first use what is found on the PATH and in the game
// folders, stored at once.
void LoadCompilePanel(App& app);
// Shows them again for the next profile or game.
void ForgetCompilePanel(App& app);

// The controls' reactions.
void CompileSettingEdited(App& app);  // any text: read back and stored
void TickCompileStep(App& app, int step);  // a step's check box: stored
void SelectCompileStep(App& app);     // the step list's selection
void MoveCompileStep(App& app, int step);
void BrowseGameFolder(App& app);
void BrowseStepProgram(App& app);
void BrowseEngine(App& app);

// Compiles the selected map of the Launch panel (else its first map, else the most recent one)
// and plays it when `play`. The output shows every step as it runs; an error brings the panel
// to the front.
void CompileMap(App& app, bool play);
void StopCompile(App& app);

// Whether the window may close: while a compile runs, asks whether to stop it.
[[nodiscard]] bool CompileMayClose(App& app);

}  // namespace yfe
