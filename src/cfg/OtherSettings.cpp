#include "app/App.h"

namespace yfe {

// The Other Settings list's reactions and its pop-up menu.
void WireOtherSettings(App&) {}

}  // namespace yfe
