/* The companion library yelto_fe: texture names of WAD2 and PAK files, behind a C ABI.
 *
 * The file readers take NUL-terminated 8-bit paths: the source file and the list file. On success
 * the list file is replaced, atomically, by the names found, one per line, each line ended by
 * LF, and the result is the number of names written. On failure the list file is left as it was
 * and the result is one of the negative codes below. A malformed file never makes them crash,
 * hang or allocate more than the file's own size; the directory is read a slice at a time. */
#ifndef YELTO_FE_H
#define YELTO_FE_H

#include <stddef.h>
#include <stdint.h>

#if defined(_WIN32)
#define YFE_API __declspec(dllexport)
#else
#define YFE_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

enum {
  YFE_ERR_ARGUMENT = -1,          /* a path is missing or empty */
  YFE_ERR_READ = -2,              /* the source cannot be opened or read */
  YFE_ERR_TOO_SHORT = -3,         /* the file is shorter than its header */
  YFE_ERR_MAGIC = -4,             /* not "WAD2" or "PACK" */
  YFE_ERR_DIRECTORY_OUTSIDE = -5, /* the directory starts outside the file */
  YFE_ERR_DIRECTORY_SIZE = -6,    /* the entry count or directory size does not fit the file */
  YFE_ERR_ENTRY_OUTSIDE = -7,     /* an entry's data lies outside the file */
  YFE_ERR_NAME = -8,              /* a name holds a line break, which no list line can carry */
  YFE_ERR_WRITE = -9              /* the list file cannot be written */
};

/* Every lump name of a WAD2 file, in directory order: the first 32,767 at most (as many as the
 * front end's list holds), whatever count its header gives; the entries after them are not read. */
YFE_API int32_t ReadWadTextures(const char* wad, const char* listFile);

/* The most entries read of a PAK's directory: far more than any engine loads (Quake's limit is
 * 2,048 files, Quake 2's 4,096), so that a directory that claims a whole huge file costs one
 * bounded read. */
enum { YFE_MOST_PAK_ENTRIES = 65536 };

/* Every member path of a PAK file, in directory order: the first YFE_MOST_PAK_ENTRIES at most,
 * whatever length its header gives; the entries after them are not read. */
YFE_API int32_t ReadPakTextures(const char* pak, const char* listFile);

/* The same names handed over in memory instead of through a list file: on success *names points
 * to *length bytes (the list file's text, followed by a NUL) that the caller frees with
 * FreeTextureNames, and the result is the number of names; on failure *names is NULL and the
 * result is a negative code. */
YFE_API int32_t ReadWadTextureNames(const char* wad, char** names, size_t* length);
YFE_API int32_t ReadPakTextureNames(const char* pak, char** names, size_t* length);

/* The same readers on a whole file image of `size` bytes in memory, handing the names over as
 * above. */
YFE_API int32_t ReadWadTexturesInMemory(const void* wad, size_t size, char** names, size_t* length);
YFE_API int32_t ReadPakTexturesInMemory(const void* pak, size_t size, char** names, size_t* length);
YFE_API void FreeTextureNames(char* names);

#ifdef __cplusplus
}
#endif

#endif
