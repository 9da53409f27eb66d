// Feeds arbitrary bytes to the WAD2 reader through a file, as the front end does.
#include "fuzz_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return yfe::fuzz::RunReader(ReadWadTextures, "wad", data, size);
}
