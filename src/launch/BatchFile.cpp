#include "launch/BatchFile.h"

#include "app/App.h"

namespace yfe {

int SaveBatchFile(App&) { return 0; }

// The Run button.
void WireLaunch(App&) {}

}  // namespace yfe
