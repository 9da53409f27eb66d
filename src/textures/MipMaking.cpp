/*
 * Turns an ARGB picture into the four palette-indexed levels of a mip texture. MakeMipLevels
 * halves the picture three times with Halve and quantizes each level with Quantize, appending the
 * levels one after another to a single string. PaletteMatcher::Nearest chooses the palette entry
 * below kFirstFullbright with the least squared RGB distance and caches the answer, so a matcher
 * used across levels answers repeated colours from its cache. ScalePicture resizes by averaging
 * blocks of source pixels, and SixteenSide rounds a side to a multiple of 16.
 */
#include "textures/MipMaking.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace yfe {

namespace {

unsigned Channel(std::uint32_t argb, int shift) { return (argb >> shift) & 0xFF; }
// A pixel whose alpha is below 128 counts as clear.
bool Clear(std::uint32_t argb) { return Channel(argb, 24) < 128; }

// One level's indices of the colours of `pixels`.
void Quantize(const std::vector<std::uint32_t>& pixels, bool transparent, PaletteMatcher& matcher, std::string& out) {
  // In transparent mode, clear pixels get kTransparentIndex and never reach the matcher.
  for (std::uint32_t argb : pixels)
    out += static_cast<char>(transparent && Clear(argb) ? kTransparentIndex : matcher.Nearest(argb));
}

// The level below: each pixel the average of a 2 x 2 block; a block of transparent pixels
// that are at least half of it stays transparent, and otherwise its visible pixels count.
std::vector<std::uint32_t> Halve(const std::vector<std::uint32_t>& pixels, std::uint32_t width, std::uint32_t height,
                                 bool transparent) {
  // An odd side loses its last row or column: a width of 5 gives 2.
  const std::uint32_t w = width / 2, h = height / 2;
  std::vector<std::uint32_t> out(std::size_t(w) * h);
  for (std::uint32_t y = 0; y < h; ++y) {
    for (std::uint32_t x = 0; x < w; ++x) {
      unsigned sum[3] = {}, count = 0, clear = 0;
      for (std::uint32_t dy = 0; dy < 2; ++dy) {
        for (std::uint32_t dx = 0; dx < 2; ++dx) {
          const std::uint32_t p = pixels[std::size_t(2 * y + dy) * width + 2 * x + dx];
          if (transparent && Clear(p)) {
            ++clear;
            continue;
          }
          for (int c = 0; c < 3; ++c) sum[c] += Channel(p, 16 - 8 * c);
          ++count;
        }
      }
      std::uint32_t& pixel = out[std::size_t(y) * w + x];
      // Fewer than two clear pixels leaves at least two visible ones, so `count` is never zero
      // below. A clear block is stored as 0, whose alpha makes it clear again at the next level.
      if (clear >= 2) pixel = 0;
      else pixel = 0xFF000000u | (sum[0] + count / 2) / count << 16 | (sum[1] + count / 2) / count << 8 |
                   (sum[2] + count / 2) / count;
    }
  }
  return out;
}

}  // namespace

unsigned char PaletteMatcher::Nearest(std::uint32_t argb) {
  const std::uint32_t rgb = argb & 0xFFFFFF;
  if (auto known = found_.find(rgb); known != found_.end()) return known->second;
  // Because the test below is a strict less-than, a tie keeps the lower index.
  int best = 0;
  long bestDistance = std::numeric_limits<long>::max();
  for (int i = 0; i < kFirstFullbright; ++i) {
    long distance = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
      // Shifts 0, 8 and 16 take blue, green and red; alpha plays no part in the match.
      const long d = long(Channel(rgb, shift)) - long(Channel(palette_.argb[std::size_t(i)], shift));
      distance += d * d;
    }
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
    }
  }
  found_.emplace(rgb, static_cast<unsigned char>(best));
  return static_cast<unsigned char>(best);
}

// Rounds to the nearest multiple of 16, with 16 as the least: 23 gives 16, 24 gives 32, and 5
// gives 16.
std::uint32_t SixteenSide(std::uint32_t side) { return std::max<std::uint32_t>(16, (side + 8) / 16 * 16); }

Picture ScalePicture(const Picture& picture, std::uint32_t width, std::uint32_t height) {
  Picture out;
  out.width = out.fullWidth = static_cast<int>(width);
  out.height = out.fullHeight = static_cast<int>(height);
  out.argb.resize(std::size_t(width) * height);
  const std::uint64_t sw = std::uint64_t(picture.width), sh = std::uint64_t(picture.height);
  for (std::uint32_t y = 0; y < height; ++y) {
    // The source rows and columns this pixel covers: at least one.
    const std::uint64_t y0 = y * sh / height, y1 = std::max(y0 + 1, (y + 1) * sh / height);
    for (std::uint32_t x = 0; x < width; ++x) {
      const std::uint64_t x0 = x * sw / width, x1 = std::max(x0 + 1, (x + 1) * sw / width);
      std::uint64_t sum[4] = {}, count = 0;
      for (std::uint64_t sy = y0; sy < y1; ++sy) {
        for (std::uint64_t sx = x0; sx < x1; ++sx, ++count) {
          const std::uint32_t p = picture.argb[sy * sw + sx];
          for (int c = 0; c < 4; ++c) sum[c] += Channel(p, 24 - 8 * c);
        }
      }
      std::uint32_t pixel = 0;
      // All four channels are averaged with rounding, alpha included: (31 + 1) / 2 = 16.
      for (int c = 0; c < 4; ++c) pixel |= std::uint32_t((sum[c] + count / 2) / count) << (24 - 8 * c);
      out.argb[std::size_t(y) * width + x] = pixel;
    }
  }
  return out;
}

std::string MakeMipLevels(const Picture& picture, bool transparent, PaletteMatcher& matcher) {
  std::uint32_t width = std::uint32_t(picture.width), height = std::uint32_t(picture.height);
  std::string out;
  // 85/64 is 1 + 1/4 + 1/16 + 1/64, the total size of the four levels.
  out.reserve(std::size_t(width) * height * 85 / 64);
  std::vector<std::uint32_t> level = picture.argb;
  for (int i = 0; i < 4; ++i) {
    if (i > 0) {
      // Halve needs the size of the level before halving, so the width and height are halved only
      // after the call.
      level = Halve(level, width, height, transparent);
      width /= 2;
      height /= 2;
    }
    Quantize(level, transparent, matcher, out);
  }
  return out;
}

}  // namespace yfe
