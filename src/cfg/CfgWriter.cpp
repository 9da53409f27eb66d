#include "cfg/CfgWriter.h"

#include "app/App.h"

namespace yfe {

int SaveCFGFile(App&, const std::string&) { return 0; }

}  // namespace yfe
