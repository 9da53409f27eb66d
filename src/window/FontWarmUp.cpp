/*
 * Runs FcInit on its own thread from construction until the destructor joins it.
 */
#include "window/FontWarmUp.h"

#include <fontconfig/fontconfig.h>

namespace yfe::window {

FontWarmUp::FontWarmUp() : thread_([] { FcInit(); }) {}

FontWarmUp::~FontWarmUp() { thread_.join(); }

}  // namespace yfe::window
