#include "app/App.h"

namespace yfe {

// The profile list's reactions and the profile menu's commands.
void WireProfiles(App&) {}

}  // namespace yfe
