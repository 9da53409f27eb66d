// PNG pictures through Qt's readers: a WAD made of PNGs drawn here in pure palette colours
// reads back with those colours' indices, and a PNG whose header claims 20,000 x 20,000 is
// refused from its header, without decoding.
#include <QImage>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/QtPictureReader.h"
#include "support/TestSupport.h"
#include "textures/Archives.h"
#include "textures/WadMaking.h"

namespace yfe::test {
namespace {

// Colour i of the test's palette, no game's: (i, 255 - i, i / 2).
QRgb Colour(int i) { return qRgb(i, 255 - i, i / 2); }

// Gives 768 bytes, 256 RGB triples in the same order as Colour, so Colour(i) matches palette entry
// i exactly and each drawn pixel maps to its own index.
std::string PaletteBytes() {
  std::string rgb;
  for (int i = 0; i < 256; ++i) rgb += {char(i), char(255 - i), char(i / 2)};
  return rgb;
}

// Bitwise CRC-32 as PNG chunks use it, with the reflected polynomial 0xEDB88320. The expression 0u
// - (crc & 1) is all ones when the low bit is set and zero otherwise, so the polynomial is XORed
// in only then.
std::uint32_t Crc32(const std::string& bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char byte : bytes) {
    crc ^= byte;
    for (int k = 0; k < 8; ++k) crc = crc >> 1 ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  return ~crc;
}

// Big-endian, the byte order of PNG header fields.
std::string Be32(std::uint32_t value) {
  return {char(value >> 24), char(value >> 16 & 0xFF), char(value >> 8 & 0xFF), char(value & 0xFF)};
}

// A PNG of a 16 x 16 picture whose header is made to claim `width` x `height`.
std::string LyingPng(const fs::path& small, std::uint32_t width, std::uint32_t height) {
  std::string png = FileText(small);
  // The signature (8), the IHDR chunk's length (4) and type (4), then its 13 bytes and CRC.
  const std::string data = Be32(width) + Be32(height) + png.substr(24, 5);
  // The header data begins with width (4 bytes) and height (4 bytes), so the remaining five
  // fields, bytes 24 to 28 of the real file, are kept as they are.
  png.replace(16, 13, data);
  // The chunk CRC covers type and data, so it is recomputed and written right after the 13 data
  // bytes, at 16 + 13 = 29.
  png.replace(29, 4, Be32(Crc32("IHDR" + data)));
  return png;
}

// The stripes use palette indices 12 (left half) and 200 (right half), and the fence uses index 33
// with a fully transparent first column. huge.png is a real 16 x 16 picture whose header claims
// 20000 x 20000, so it must be skipped with that size in its reason. The other two become lumps
// named after their files without .png.
TEST(QtPictureReader, PngPicturesInPurePaletteColoursReadBackWithTheirIndexes) {
  TempFolder folder;
  QImage stripes(32, 16, QImage::Format_RGB32);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 32; ++x) stripes.setPixel(x, y, Colour(x < 16 ? 12 : 200));
  fs::create_directories(folder.path() / "pics");
  ASSERT_TRUE(stripes.save(QString::fromStdString((folder.path() / "pics/stripes.png").string())));
  QImage fence(16, 16, QImage::Format_ARGB32);
  fence.fill(Colour(33));
  for (int y = 0; y < 16; ++y) fence.setPixel(0, y, qRgba(0, 0, 0, 0));
  ASSERT_TRUE(fence.save(QString::fromStdString((folder.path() / "pics/{fence.png").string())));
  folder.Write("pics/huge.png", LyingPng(folder.path() / "pics/{fence.png", 20000, 20000));

  const QtPictureReader reader;
  WadMakingRequest request;
  request.output = folder.path() / "out.wad";
  request.sources = {folder.path() / "pics"};
  request.paletteFile = folder.Write("palette.lmp", PaletteBytes());
  request.pictures = &reader;
  const WadMakingReport report = MakeWad(request);
  ASSERT_TRUE(report.ok()) << report.Text();
  ASSERT_EQ(report.skipped.size(), 1u) << report.Text();
  EXPECT_NE(report.skipped[0].why.find("20000 x 20000"), std::string::npos) << report.skipped[0].why;

  FileBytes wad(request.output, "out.wad");
  ASSERT_TRUE(wad.Open());
  WadDirectory directory;
  ASSERT_TRUE(ReadWadDirectory(wad, directory));
  ASSERT_EQ(directory.lumps.size(), 2u);
  EXPECT_EQ(directory.lumps[0].name, "stripes");
  EXPECT_EQ(directory.lumps[1].name, "{fence");
  std::string stripesBytes, fenceBytes;
  ASSERT_TRUE(ReadEntry(wad, directory.lumps[0].offset, directory.lumps[0].size, stripesBytes));
  ASSERT_TRUE(ReadEntry(wad, directory.lumps[1].offset, directory.lumps[1].size, fenceBytes));
  for (int row = 0; row < 16; ++row) {
    // Rows are checked from byte 40 of each lump, one picture width per row. 0x0C and 0xC8 are 12
    // and 200, 0x21 is 33, and the transparent column reads as 0xFF, index 255.
    EXPECT_EQ(stripesBytes.substr(40 + row * 32, 32), std::string(16, '\x0C') + std::string(16, '\xC8')) << row;
    EXPECT_EQ(fenceBytes.substr(40 + row * 16, 16), "\xFF" + std::string(15, '\x21')) << row;
  }
}

TEST(QtPictureReader, AHeaderBeyondTheBoundIsRefusedBeforeDecoding) {
  TempFolder folder;
  QImage small(16, 16, QImage::Format_RGB32);
  small.fill(Colour(1));
  const fs::path file = folder.path() / "small.png";
  ASSERT_TRUE(small.save(QString::fromStdString(file.string())));
  folder.Write("huge.png", LyingPng(file, 20000, 20000));
  folder.Write("text.png", "not a picture");
  const QtPictureReader reader;
  Picture picture;
  // The bound of 4096 admits the real 16 x 16 file, and argb.at(255) is its last pixel, 16 * 16 -
  // 1.
  ASSERT_TRUE(reader.Read(file, 4096, picture));
  EXPECT_EQ(picture.width, 16);
  EXPECT_EQ(picture.argb.at(255), Colour(1));
  Outcome huge = reader.Read(folder.path() / "huge.png", 4096, picture);
  EXPECT_NE(huge.reason().find("20000 x 20000 is beyond 4096 x 4096"), std::string::npos) << huge.reason();
  EXPECT_FALSE(reader.Read(folder.path() / "text.png", 4096, picture));
  EXPECT_FALSE(reader.Read(folder.path() / "missing.png", 4096, picture));
}

}  // namespace
}  // namespace yfe::test
