// Feeds arbitrary bytes to the WAD2 reader, in memory.
#include "fuzz_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return yfe::fuzz::RunReader(ReadWadTexturesInMemory, data, size);
}
