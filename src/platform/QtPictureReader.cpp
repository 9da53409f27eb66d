/*
 * Decodes a picture file with QImageReader into a Picture of packed 32-bit ARGB pixels. The size
 * in the header is checked against largestSide before read() decodes any pixel. The process-wide
 * allocation limit is lowered to 128 MiB first. The picture is left untouched by every failure.
 */
#include "platform/QtPictureReader.h"

#include <QImage>
#include <QImageReader>
#include <string>

#include "platform/QtText.h"

namespace yfe {

namespace {

// The most memory, in MiB, that Qt may take for one decoded picture: the largest picture taken
// in 32-bit colour (64 MiB) and room to spare.
constexpr int kAllocationLimitMiB = 128;

}  // namespace

Outcome QtPictureReader::Read(const std::filesystem::path& file, std::uint32_t largestSide, Picture& picture) const {
  // The limit is global to QImageReader, and 0 means none, so it is set then too; a lower limit
  // already in place stays.
  if (QImageReader::allocationLimit() == 0 || QImageReader::allocationLimit() > kAllocationLimitMiB)
    QImageReader::setAllocationLimit(kAllocationLimitMiB);
  QImageReader reader(FromUtf8(file.string()));
  const QSize size = reader.size();
  if (!size.isValid()) return Outcome::Failure("", "not a picture that can be read: " + ToUtf8(reader.errorString()));
  if (size.width() <= 0 || size.height() <= 0 || std::uint32_t(size.width()) > largestSide ||
      std::uint32_t(size.height()) > largestSide)
    return Outcome::Failure("", "its size " + std::to_string(size.width()) + " x " + std::to_string(size.height()) +
                                    " is beyond " + std::to_string(largestSide) + " x " + std::to_string(largestSide));
  QImage image = reader.read();
  if (image.isNull()) return Outcome::Failure("", "it does not decode: " + ToUtf8(reader.errorString()));
  // After conversion each scan line holds width native 32-bit ARGB words, so it can be read as
  // uint32 values.
  image = image.convertToFormat(QImage::Format_ARGB32);
  picture.width = picture.fullWidth = image.width();
  picture.height = picture.fullHeight = image.height();
  picture.argb.resize(std::size_t(image.width()) * std::size_t(image.height()));
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
    // Scan lines may be padded past the width, so each row is copied on its own into the packed
    // buffer at y times width; a 3 by 2 picture's second row starts at index 3.
    std::copy(row, row + image.width(), picture.argb.begin() + std::ptrdiff_t(y) * image.width());
  }
  return Outcome::Success();
}

}  // namespace yfe
