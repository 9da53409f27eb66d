// Feeds arbitrary bytes to the PAK reader, in memory.
#include "fuzz_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return yfe::fuzz::RunReader(ReadPakTexturesInMemory, data, size);
}
