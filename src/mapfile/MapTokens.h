// Splits .map text into tokens: words up to the next blank, and quoted texts. "//" at the start
// of a word comments out the rest of its line. Lines end with LF, CR LF or CR.
#pragma once
#include <cstddef>
#include <string_view>

namespace yfe {

struct MapToken {
  enum class Kind { End, Word, Quoted, Unclosed } kind = Kind::End;
  std::string_view text;  // a quoted text without its quotes
  int line = 1;           // the line the token starts on
};

class MapTokens {
 public:
  explicit MapTokens(std::string_view text) : text_(text) {}

  // The next token without taking it.
  const MapToken& Peek() {
    if (!peeked_) {
      next_ = Read();
      peeked_ = true;
    }
    return next_;
  }
  MapToken Take() {
    Peek();
    peeked_ = false;
    return next_;
  }
  // The line the reader has reached: the last token's, or the file's last line at the end.
  int line() const { return line_; }

 private:
  MapToken Read();
  void SkipBlanksAndComments();
  void SkipLineEnd();

  std::string_view text_;
  std::size_t at_ = 0;
  int line_ = 1;
  MapToken next_;
  bool peeked_ = false;
};

}  // namespace yfe
