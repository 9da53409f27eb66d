#include "textures/PictureFiles.h"

#include <algorithm>
#include <string>
#include <vector>

#include "textures/ByteSource.h"

namespace yfe {

namespace {

constexpr std::size_t kTgaHeader = 18, kPcxHeader = 128, kPcxPalette = 769;

Outcome Fail(const std::string& reason) { return Outcome::Failure("", reason); }

std::string SizeText(std::uint32_t width, std::uint32_t height) {
  return std::to_string(width) + " x " + std::to_string(height);
}

// Refuses a size of zero or beyond the bound, before anything is allocated for it.
Outcome CheckSize(std::uint32_t width, std::uint32_t height) {
  if (width == 0 || height == 0) return Fail("its size is zero: " + SizeText(width, height));
  if (width > kLargestPictureSide || height > kLargestPictureSide)
    return Fail("its size " + SizeText(width, height) + " is beyond " +
                SizeText(kLargestPictureSide, kLargestPictureSide));
  return Outcome::Success();
}

void Allocate(Picture& picture, std::uint32_t width, std::uint32_t height) {
  picture.width = picture.fullWidth = static_cast<int>(width);
  picture.height = picture.fullHeight = static_cast<int>(height);
  picture.argb.assign(std::size_t(width) * height, 0);
}

std::uint32_t Argb(unsigned r, unsigned g, unsigned b, unsigned a = 255) { return a << 24 | r << 16 | g << 8 | b; }

// TGA: a header of 18 bytes, an image id, a colour map, then the pixels (bottom row first unless
// the descriptor's bit 5 says otherwise), plain or in packets (a count byte: bit 7 set repeats
// the one pixel that follows, clear gives that many pixels).
class TgaReader {
 public:
  explicit TgaReader(std::string_view bytes) : bytes_(bytes) {}
  Outcome Decode(Picture& picture);

 private:
  Outcome ReadColourMap();
  // One pixel at `at`, of `depth` bits, through the colour map when the picture is mapped.
  Outcome Pixel(std::size_t at, std::uint32_t& argb) const;
  std::uint32_t Direct(const unsigned char* p, unsigned depth) const;

  std::string_view bytes_;
  unsigned type_ = 0, depth_ = 0, mapDepth_ = 0;
  bool alpha_ = false;
  std::size_t mapFirst_ = 0;
  std::vector<std::uint32_t> map_;
  std::size_t at_ = 0;
};

std::uint32_t TgaReader::Direct(const unsigned char* p, unsigned depth) const {
  switch (depth) {
    case 8: return Argb(p[0], p[0], p[0]);
    case 15:
    case 16: {
      unsigned v = p[0] | p[1] << 8;
      auto five = [](unsigned c) { return (c << 3) | (c >> 2); };
      return Argb(five((v >> 10) & 31), five((v >> 5) & 31), five(v & 31));
    }
    case 24: return Argb(p[2], p[1], p[0]);
    default: return Argb(p[2], p[1], p[0], alpha_ ? p[3] : 255);
  }
}

Outcome TgaReader::Pixel(std::size_t at, std::uint32_t& argb) const {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes_.data()) + at;
  if ((type_ & 7) != 1) {
    argb = Direct(p, depth_);
    return Outcome::Success();
  }
  std::size_t index = depth_ == 8 ? p[0] : std::size_t(p[0] | p[1] << 8);
  if (index < mapFirst_ || index - mapFirst_ >= map_.size())
    return Fail("a pixel names colour " + std::to_string(index) + ", which its colour map does not hold");
  argb = map_[index - mapFirst_];
  return Outcome::Success();
}

Outcome TgaReader::ReadColourMap() {
  const std::size_t length = U16At(bytes_, 5);
  mapFirst_ = U16At(bytes_, 3);
  const std::size_t entry = (mapDepth_ + 7) / 8;
  if (at_ + length * entry > bytes_.size()) return Fail("its colour map is cut short");
  if ((type_ & 7) == 1 && mapDepth_ != 15 && mapDepth_ != 16 && mapDepth_ != 24 && mapDepth_ != 32)
    return Fail("its colour map has " + std::to_string(mapDepth_) + "-bit entries");
  const bool alpha = alpha_;
  alpha_ = mapDepth_ == 32;
  for (std::size_t i = 0; (type_ & 7) == 1 && i < length; ++i)
    map_.push_back(Direct(reinterpret_cast<const unsigned char*>(bytes_.data()) + at_ + i * entry, mapDepth_));
  alpha_ = alpha;
  at_ += length * entry;
  return Outcome::Success();
}

Outcome TgaReader::Decode(Picture& picture) {
  if (bytes_.size() < kTgaHeader) return Fail("too short for a TGA header");
  const auto* h = reinterpret_cast<const unsigned char*>(bytes_.data());
  type_ = h[2];
  depth_ = h[16];
  mapDepth_ = h[7];
  const unsigned kind = type_ & 7;
  const bool rle = type_ & 8;
  if ((kind != 1 && kind != 2 && kind != 3) || (type_ & ~0x0Bu))
    return Fail("its TGA image type " + std::to_string(type_) + " is not one this program reads");
  if ((kind == 1 && depth_ != 8) || (kind == 3 && depth_ != 8) ||
      (kind == 2 && depth_ != 15 && depth_ != 16 && depth_ != 24 && depth_ != 32))
    return Fail("its " + std::to_string(depth_) + "-bit pixels are not ones this program reads");
  if (kind == 1 && h[1] != 1) return Fail("it is colour-mapped but has no colour map");
  const std::uint32_t width = U16At(bytes_, 12), height = U16At(bytes_, 14);
  if (Outcome size = CheckSize(width, height); !size) return size;
  alpha_ = depth_ == 32 && (h[17] & 15) != 0;
  at_ = kTgaHeader + h[0];
  if (h[1] != 0) {
    if (Outcome map = ReadColourMap(); !map) return map;
  }
  const std::size_t step = (depth_ + 7) / 8, pixels = std::size_t(width) * height;
  // The fewest bytes that can hold the pixels (runs of 128 in packets): a header that claims
  // more than the file can hold allocates nothing.
  const std::size_t fewest = rle ? (pixels + 127) / 128 * (1 + step) : pixels * step;
  if (at_ > bytes_.size() || bytes_.size() - at_ < fewest) return Fail("its pixels are cut short");
  Allocate(picture, width, height);
  std::size_t done = 0;
  while (done < pixels) {
    std::size_t run = 1;
    bool repeat = false;
    if (rle) {
      if (at_ >= bytes_.size()) return Fail("its pixels are cut short");
      const unsigned char count = static_cast<unsigned char>(bytes_[at_++]);
      run = (count & 0x7F) + 1u;
      repeat = count & 0x80;
    } else {
      run = pixels;
    }
    if (run > pixels - done) return Fail("a run of its pixels goes past the picture's end");
    if (at_ + (repeat ? 1 : run) * step > bytes_.size()) return Fail("its pixels are cut short");
    for (std::size_t i = 0; i < run; ++i, ++done) {
      if (Outcome pixel = Pixel(at_ + (repeat ? 0 : i * step), picture.argb[done]); !pixel) return pixel;
    }
    at_ += (repeat ? 1 : run) * step;
  }
  // Rows bottom up unless bit 5 says top down; right to left when bit 4 says so.
  const bool bottomUp = !(h[17] & 0x20), rightToLeft = h[17] & 0x10;
  for (std::uint32_t y = 0; y < height; ++y) {
    auto row = picture.argb.begin() + std::ptrdiff_t(y) * width;
    if (rightToLeft) std::reverse(row, row + width);
    if (bottomUp && y < height / 2) std::swap_ranges(row, row + width, picture.argb.begin() + std::ptrdiff_t(height - 1 - y) * width);
  }
  return Outcome::Success();
}

}  // namespace

Outcome DecodeTga(std::string_view bytes, Picture& picture) { return TgaReader(bytes).Decode(picture); }

// PCX: a 128-byte header (manufacturer 10, encoding 1, 8 bits per pixel, one plane, the window
// xmin, ymin, xmax, ymax, the bytes of each line) and lines of run-length bytes (a byte with its
// two top bits set repeats the next byte its low six bits' times), then 12 and 768 bytes of RGB.
Outcome DecodePcx(std::string_view bytes, Picture& picture) {
  if (bytes.size() < kPcxHeader + kPcxPalette) return Fail("too short for a PCX picture with a palette");
  const auto* h = reinterpret_cast<const unsigned char*>(bytes.data());
  if (h[0] != 10 || h[2] != 1) return Fail("not a run-length encoded PCX picture");
  if (h[3] != 8 || h[65] != 1) return Fail("not an 8-bit PCX picture with a palette (" + std::to_string(h[3]) +
                                           " bits, " + std::to_string(h[65]) + " planes)");
  const std::uint32_t xmin = U16At(bytes, 4), ymin = U16At(bytes, 6), xmax = U16At(bytes, 8), ymax = U16At(bytes, 10);
  if (xmax < xmin || ymax < ymin) return Fail("its window is upside down");
  const std::uint32_t width = xmax - xmin + 1, height = ymax - ymin + 1, line = U16At(bytes, 66);
  if (Outcome size = CheckSize(width, height); !size) return size;
  if (line < width) return Fail("its lines are shorter than its width");
  const std::size_t paletteAt = bytes.size() - kPcxPalette;
  if (h[paletteAt] != 12) return Fail("the PCX picture has no palette at its end");
  std::uint32_t colours[256];
  for (std::size_t i = 0; i < 256; ++i) {
    const unsigned char* rgb = h + paletteAt + 1 + 3 * i;
    colours[i] = Argb(rgb[0], rgb[1], rgb[2]);
  }
  // Runs may cross the end of a line: the lines are read as one stream, of runs of 63 bytes at
  // most; a header that claims more than the file can hold allocates nothing.
  const std::size_t total = std::size_t(line) * height;
  if ((total + 62) / 63 * 2 > paletteAt - kPcxHeader) return Fail("its pixels are cut short");
  Allocate(picture, width, height);
  std::size_t at = kPcxHeader, done = 0;
  while (done < total) {
    if (at >= paletteAt) return Fail("its pixels are cut short");
    unsigned char value = h[at++];
    std::size_t run = 1;
    if ((value & 0xC0) == 0xC0) {
      run = value & 0x3F;
      if (at >= paletteAt) return Fail("its pixels are cut short");
      value = h[at++];
    }
    for (std::size_t i = 0; i < run && done < total; ++i, ++done) {
      const std::size_t x = done % line, y = done / line;
      if (x < width) picture.argb[y * width + x] = colours[value];
    }
  }
  return Outcome::Success();
}

}  // namespace yfe
