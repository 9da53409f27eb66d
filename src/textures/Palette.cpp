/*
 * Builds 256-entry opaque ARGB palettes, either as a grey ramp or from raw RGB triplets read out
 * of a ByteSource. The LMP reader takes the first 768 bytes. The PCX reader checks the 128-byte
 * header, then reads the file's last 769 bytes, where a leading 12 marks the palette. On a short
 * source, a failed read or a failed check, the readers return a failure and leave `palette` as it
 * was.
 */
#include "textures/Palette.h"

#include <string>

namespace yfe {

namespace {
constexpr std::size_t kRgbBytes = 768;
constexpr std::size_t kPcxHeader = 128;
}  // namespace

Palette Palette::GreyRamp() {
  Palette palette;
  // i = 0x80 gives 0xFF808080.
  for (std::uint32_t i = 0; i < 256; ++i) palette.argb[i] = 0xFF000000u | i << 16 | i << 8 | i;
  return palette;
}

Palette Palette::FromRgb(const unsigned char* rgb) {
  Palette palette;
  // The caller must supply 768 bytes: the pointer moves 3 bytes per entry.
  for (std::size_t i = 0; i < 256; ++i, rgb += 3)
    palette.argb[i] = 0xFF000000u | std::uint32_t(rgb[0]) << 16 | std::uint32_t(rgb[1]) << 8 | rgb[2];
  return palette;
}

Outcome ReadLmpPalette(const ByteSource& bytes, Palette& palette) {
  if (bytes.size() < kRgbBytes)
    return Outcome::Failure("", "a palette needs 768 bytes, this one has " + std::to_string(bytes.size()));
  std::string rgb;
  if (Outcome read = bytes.Read(0, kRgbBytes, rgb); !read) return read;
  palette = Palette::FromRgb(reinterpret_cast<const unsigned char*>(rgb.data()));
  return Outcome::Success();
}

Outcome PaletteFromLmp(std::string_view bytes, Palette& palette) { return ReadLmpPalette(MemoryBytes(bytes, ""), palette); }

Outcome ReadPcxPalette(const ByteSource& bytes, Palette& palette) {
  // The minimum is 128 + 1 + 768 = 897 bytes.
  if (bytes.size() < kPcxHeader + 1 + kRgbBytes) return Outcome::Failure("", "too short for a PCX picture with a palette");
  std::string header, end;
  if (Outcome read = bytes.Read(0, kPcxHeader, header); !read) return read;
  // Manufacturer 10, version 5 (the one with a 256-colour palette), 8 bits per pixel, one plane.
  if (header[0] != 10 || header[1] != 5 || header[3] != 8 || header[65] != 1)
    return Outcome::Failure("", "not a 256-colour PCX picture");
  // For a 1000-byte file, this reads offsets 231 to 999.
  if (Outcome read = bytes.Read(bytes.size() - kRgbBytes - 1, kRgbBytes + 1, end); !read) return read;
  if (end[0] != 12) return Outcome::Failure("", "the PCX picture has no palette at its end");
  // The +1 skips the marker byte 12.
  palette = Palette::FromRgb(reinterpret_cast<const unsigned char*>(end.data()) + 1);
  return Outcome::Success();
}

Outcome PaletteFromPcx(std::string_view bytes, Palette& palette) { return ReadPcxPalette(MemoryBytes(bytes, ""), palette); }

}  // namespace yfe
