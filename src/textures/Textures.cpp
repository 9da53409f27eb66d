#include "app/App.h"

namespace yfe {

// The texture source lists' buttons and the texture-name list.
void WireTextures(App&) {}

}  // namespace yfe
