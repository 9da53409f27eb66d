// The companion library: texture names of WAD2 and PAK files, behind a C ABI.
