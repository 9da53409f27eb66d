/*
 * Returns the address of one function-local reader, built on the first call.
 */
#include "window/PictureReaderEntry.h"

#include "platform/QtPictureReader.h"

const yfe::PictureReader* yfe_picture_reader() {
  static const yfe::QtPictureReader reader;
  return &reader;
}
