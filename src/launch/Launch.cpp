#include "launch/Launch.h"

#include "app/App.h"

namespace yfe {

int LaunchYelto(App&) { return -1; }

}  // namespace yfe
