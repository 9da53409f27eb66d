/* The companion library yelto_fe: texture names of WAD2, PAK and Quake map (BSP) files, and WAD2
 * files written, behind a C ABI.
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
  YFE_ERR_MAGIC = -4,             /* not "WAD2" or "PACK", or not a Quake map (BSP version 29, "BSP2", "2PSB") */
  YFE_ERR_DIRECTORY_OUTSIDE = -5, /* the directory (a map's texture lump) starts outside the file */
  YFE_ERR_DIRECTORY_SIZE = -6,    /* the entry count or directory size does not fit the file (or the lump) */
  YFE_ERR_ENTRY_OUTSIDE = -7,     /* an entry's data lies outside the file */
  YFE_ERR_NAME = -8,              /* a name holds a line break, which no list line can carry */
  YFE_ERR_WRITE = -9,             /* the list file (or the WAD) cannot be written */
  YFE_ERR_TEXTURE_NAME = -10,     /* a texture name is empty, longer than 15 bytes or holds a line break */
  YFE_ERR_TEXTURE_SIZE = -11,     /* a texture side is zero, not a multiple of 16 or beyond YFE_LARGEST_TEXTURE_SIDE */
  YFE_ERR_WAD_TOO_LARGE = -12     /* more than YFE_MOST_WAD_TEXTURES textures, or a WAD beyond 2 GiB */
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

/* Quake maps (BSP version 29, "BSP2" or "2PSB"): the names of the textures in the map's texture
 * lump (lump 2), in the lump's order: the first 32,767 entries at most. An entry of offset -1 is a
 * texture the map uses but does not carry; it has no name in the file and is passed over, as is
 * an empty name. YFE_ERR_ENTRY_OUTSIDE: an entry's 40-byte header lies outside the lump. The
 * pixels are not read. Same contracts as the WAD2 readers above. */
YFE_API int32_t ReadBspTextures(const char* bsp, const char* listFile);
YFE_API int32_t ReadBspTextureNames(const char* bsp, char** names, size_t* length);
YFE_API int32_t ReadBspTexturesInMemory(const void* bsp, size_t size, char** names, size_t* length);

/* Writing a WAD2 file of mip textures. Each texture is a name (NUL-terminated, 1 to 15 bytes,
 * no line break), its size (each side a multiple of 16, from 16 to YFE_LARGEST_TEXTURE_SIDE) and
 * the palette indices of its four mip levels: level i holds (width >> i) * (height >> i) bytes,
 * row by row. `nameField`, when not NULL, is the 16-byte name field of the miptex to write as it
 * is (a copied texture keeps its bytes, whatever follows its name's NUL); it must hold the name
 * and a NUL. When NULL the name is written NUL-padded. The directory's names are NUL-padded. */
typedef struct YfeWadTexture {
  const char* name;
  uint32_t width, height;
  const unsigned char* levels[4];
  const unsigned char* nameField;
} YfeWadTexture;

/* The largest side the project's readers decode, and the most textures their lists hold. */
enum { YFE_LARGEST_TEXTURE_SIDE = 16384, YFE_MOST_WAD_TEXTURES = 32767 };

/* Writes the `count` textures, in order, as the WAD2 file `wad`: the header ("WAD2", the lump
 * count, the directory's offset), each texture as a lump of type 0x44 (a miptex: its name in 16
 * bytes, width, height, the four levels' offsets, then the four levels), then the directory of
 * 32-byte entries (offset, size on disk, size, type 0x44, compression 0, two zero bytes, the name
 * NUL-padded to 16 bytes). The file is written whole to a new file beside `wad` and renamed over
 * it: on any failure `wad` stays as it was and nothing else remains. Everything is checked before
 * anything is written. The result is `count`, or a negative code: YFE_ERR_ARGUMENT for a null
 * or empty path, a null array with a count, a null name or level; YFE_ERR_TEXTURE_NAME (also for
 * a name field that does not hold the name),
 * YFE_ERR_TEXTURE_SIZE, YFE_ERR_WAD_TOO_LARGE, YFE_ERR_WRITE. No texture names the same as
 * another is checked: the caller makes names unique. A link at `wad` is written through to its
 * file, which keeps its permissions; a file the caller may not write is refused. After
 * YFE_ERR_WRITE, errno holds the system's reason (ENOSPC for a full disk, EACCES, EISDIR). */
YFE_API int32_t WriteWadTextures(const YfeWadTexture* textures, size_t count, const char* wad);

#ifdef __cplusplus
}
#endif

#endif
