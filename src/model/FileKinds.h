// File dialogs that remember, per kind of file, the folder where the user last chose one, so that
// the next dialog of that kind opens there. The folders are kept in the store.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "model/Ports.h"

namespace yfe {

class App;

enum class FileKind { Maps, TextureSources, Programs, Configurations };

// The dialogs port's FileOpen, opening in the kind's folder when the request's initial name
// names no existing file; a chosen file's folder becomes the kind's folder. Cancel and a failed
// dialog give what FileOpen gives and remember nothing.
std::optional<std::string> FileOpenOfKind(App& app, FileKind kind, FileOpenRequest request);
// The same for a dialog on which several files can be chosen.
std::vector<std::string> FileOpenManyOfKind(App& app, FileKind kind, FileOpenRequest request);

}  // namespace yfe
