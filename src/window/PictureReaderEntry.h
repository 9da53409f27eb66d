// The picture reader on Qt's image readers, handed to the command line's WAD making from the
// window library, which the program loads only when a PNG picture is to be read.
#pragma once

#define YFE_PICTURE_READER "yfe_picture_reader"

namespace yfe {
class PictureReader;
}

extern "C" {
// The one reader of the library, alive as long as the library is loaded.
using YfePictureReader = const yfe::PictureReader* (*)();
__attribute__((visibility("default"))) const yfe::PictureReader* yfe_picture_reader();
}
