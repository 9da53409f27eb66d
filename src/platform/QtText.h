// The one boundary between the core's 8-bit texts and Qt's Unicode: host paths, the store and
// the front end's own texts are UTF-8, as the file system keeps them; CFG texts are bytes of the
// DOS code page and reach the window through code page 437, which maps every byte to one
// character and back, so any text round-trips byte for byte through an edit.
#pragma once
#include <QString>
#include <string>
#include <string_view>

namespace yfe {

QString FromUtf8(std::string_view text);
std::string ToUtf8(const QString& text);

// Code page 437: bytes 0x20-0x7E and the control bytes stay themselves; 0x80-0xFF are the
// characters the editor shows. A character outside the code page becomes "?".
QString FromDos(std::string_view text);
std::string ToDos(const QString& text);

}  // namespace yfe
