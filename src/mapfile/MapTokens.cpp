#include "mapfile/MapTokens.h"

namespace yfe {

namespace {
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }
bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }
}  // namespace

// Steps over one line end, CR LF counting as one.
void MapTokens::SkipLineEnd() {
  if (text_[at_] == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n') ++at_;
  ++at_;
  ++line_;
}

void MapTokens::SkipBlanksAndComments() {
  while (at_ < text_.size()) {
    char c = text_[at_];
    if (IsLineEnd(c)) {
      SkipLineEnd();
    } else if (IsBlank(c)) {
      ++at_;
    } else if (text_.substr(at_, 2) == "//") {
      while (at_ < text_.size() && !IsLineEnd(text_[at_])) ++at_;
    } else {
      return;
    }
  }
}

MapToken MapTokens::Read() {
  SkipBlanksAndComments();
  MapToken token;
  token.line = line_;
  if (at_ >= text_.size()) return token;
  std::size_t start = at_;
  if (text_[at_] == '"') {
    // A quoted text ends at the next quote on its line; there are no escapes.
    ++start;
    std::size_t end = start;
    while (end < text_.size() && text_[end] != '"' && !IsLineEnd(text_[end])) ++end;
    if (end >= text_.size() || text_[end] != '"') {
      token.kind = MapToken::Kind::Unclosed;
      at_ = end;
      return token;
    }
    token.kind = MapToken::Kind::Quoted;
    token.text = text_.substr(start, end - start);
    at_ = end + 1;
    return token;
  }
  while (at_ < text_.size() && !IsBlank(text_[at_])) ++at_;
  token.kind = MapToken::Kind::Word;
  token.text = text_.substr(start, at_ - start);
  return token;
}

}  // namespace yfe
