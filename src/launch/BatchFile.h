#pragma once

namespace yfe {

class App;

// Writes the launch batch file Yelto_fe.bat in EditorDir. 0 when written; -1 after telling
// the user why not.
int SaveBatchFile(App& app);

}  // namespace yfe
