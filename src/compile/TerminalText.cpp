#include "compile/TerminalText.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace yfe {

namespace {

constexpr std::size_t kSequenceLimit = 256;  // a longer sequence is cut off: never a growing buffer

bool Continues(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::vector<int> Parameters(std::string_view text) {
  std::vector<int> values;
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find_first_of(";:", start);
    if (end == std::string_view::npos) end = text.size();
    int value = 0;
    std::from_chars(text.data() + start, text.data() + end, value);
    values.push_back(value);
    start = end + 1;
  }
  return values;
}

}  // namespace

void TerminalText::Reset() {
  line_ = {};
  cursor_ = 0;
  redrawn_ = false;
  ink_ = Ink::Plain;
  state_ = State::Text;
  sequence_.clear();
}

void TerminalText::Read(std::string_view bytes, const std::function<void(const TerminalLine&)>& ended) {
  for (const char c : bytes) {
    const auto u = static_cast<unsigned char>(c);
    switch (state_) {
      case State::Text:
        if (u < 0x20 || u == 0x7F) Control(c, ended);
        else Put(c);
        break;
      case State::Escape:  // another ESC starts the sequence again
        state_ = c == '[' ? State::Csi : c == ']' ? State::Osc : c == '\x1b' ? State::Escape : State::Text;
        sequence_.clear();
        break;
      case State::Csi:
        if (u >= 0x40 && u <= 0x7E) {
          state_ = State::Text;
          EndSequence(c);
        } else if (u < 0x20) {  // a broken sequence: the control acts
          state_ = State::Text;
          Control(c, ended);
        } else if (sequence_.size() < kSequenceLimit) {
          sequence_ += c;
        }
        break;
      case State::Osc:  // a title or a link: ends at BEL or ESC \, shows nothing
        if (c == '\a' || sequence_.size() >= kSequenceLimit * 16) state_ = State::Text;
        else if (c == '\x1b') state_ = State::OscEscape;
        else sequence_ += 'x';
        break;
      case State::OscEscape:
        state_ = State::Text;
        break;
    }
  }
}

void TerminalText::Finish(const std::function<void(const TerminalLine&)>& ended) {
  const TerminalLine last = std::move(line_);
  Reset();
  if (!last.text.empty()) ended(last);
}

void TerminalText::Control(char c, const std::function<void(const TerminalLine&)>& ended) {
  switch (c) {
    case '\n': {
      const TerminalLine done = std::move(line_);
      line_ = {};
      cursor_ = 0;
      redrawn_ = false;
      ended(done);
      break;
    }
    case '\r':
      cursor_ = 0;
      redrawn_ = true;
      break;
    case '\b':
      MoveCursor(-1);
      break;
    case '\t':
      Put(c);
      break;
    case '\x1b':
      state_ = State::Escape;
      break;
    default:  // a bell, a shift: nothing to show
      break;
  }
}

void TerminalText::Put(char c) {
  if (redrawn_) {  // the first character drawn over the line: its colours are those drawn from now
    redrawn_ = false;
    line_.red = line_.yellow = false;
  }
  std::string& text = line_.text;
  if (cursor_ >= kLineLimit) return;
  if (cursor_ == text.size()) {
    text += c;
  } else if (Continues(c)) {  // the rest of the character just drawn
    text.insert(cursor_, 1, c);
  } else {  // a new character takes the place of the one under the cursor
    std::size_t length = 1;
    while (cursor_ + length < text.size() && Continues(text[cursor_ + length])) ++length;
    if (length == 1) text[cursor_] = c;
    else text.replace(cursor_, length, 1, c);
  }
  ++cursor_;
  if (c != ' ' && c != '\t') {
    line_.red = line_.red || ink_ == Ink::Red;
    line_.yellow = line_.yellow || ink_ == Ink::Yellow;
  }
}

void TerminalText::EndSequence(char final) {
  switch (final) {
    case 'm': SelectGraphics(); break;
    case 'K': EraseInLine(); break;
    case 'C': MoveCursor(std::max(1, Parameters(sequence_).front())); break;
    case 'D': MoveCursor(-std::max(1, Parameters(sequence_).front())); break;
    case 'G': MoveCursor(std::max(1, Parameters(sequence_).front()) - 1 - Column()); break;
    default: break;  // moves to other lines, screen erases: nothing a line of output shows
  }
}

int TerminalText::Column() const {
  int column = 0;
  for (std::size_t at = 0; at < cursor_; ++at) column += Continues(line_.text[at]) ? 0 : 1;
  return column;
}

// Moves the cursor by `columns` characters along the line; past its end the line gets blanks.
void TerminalText::MoveCursor(int columns) {
  std::string& text = line_.text;
  for (; columns < 0 && cursor_ > 0; ++columns)
    while (cursor_ > 0 && Continues(text[--cursor_])) {
    }
  for (; columns > 0 && cursor_ < kLineLimit; --columns) {
    if (cursor_ == text.size()) text += ' ';
    ++cursor_;
    while (cursor_ < text.size() && Continues(text[cursor_])) ++cursor_;
  }
}

// Only the foreground colour counts: red and yellow in any of their forms (the eight colours,
// the bright ones, the 256-colour table and 24-bit colour); any other colour is plain.
void TerminalText::SelectGraphics() {
  const std::vector<int> p = Parameters(sequence_);
  const auto ofRgb = [](int r, int g, int b) {
    if (r >= 128 && b < 100) return g < 100 ? Ink::Red : g >= 128 ? Ink::Yellow : Ink::Plain;
    return Ink::Plain;
  };
  for (std::size_t i = 0; i < p.size(); ++i) {
    const int code = p[i];
    if (code == 0 || code == 39 || (code >= 30 && code <= 37) || (code >= 90 && code <= 97)) {
      ink_ = code == 31 || code == 91 ? Ink::Red : code == 33 || code == 93 ? Ink::Yellow : Ink::Plain;
    } else if ((code == 38 || code == 48) && i + 1 < p.size()) {
      Ink ink = Ink::Plain;
      if (p[i + 1] == 5 && i + 2 < p.size()) {
        const int n = p[i + 2];
        ink = n == 1 || n == 9 || n == 88 || n == 124 || n == 160 || n == 196   ? Ink::Red
              : n == 3 || n == 11 || n == 178 || n == 184 || n == 220 || n == 226 ? Ink::Yellow
                                                                                  : Ink::Plain;
        i += 2;
      } else if (p[i + 1] == 2 && i + 4 < p.size()) {
        ink = ofRgb(p[i + 2], p[i + 3], p[i + 4]);
        i += 4;
      }
      if (code == 38) ink_ = ink;
    }
  }
}

void TerminalText::EraseInLine() {
  const std::vector<int> p = Parameters(sequence_);
  std::string& text = line_.text;
  switch (p.front()) {
    case 0:
      if (cursor_ < text.size()) text.resize(cursor_);
      break;
    case 1:
      text.replace(0, std::min(cursor_, text.size()), std::min(cursor_, text.size()), ' ');
      break;
    default:
      text.assign(std::min(cursor_, text.size()), ' ');
      line_.red = line_.yellow = false;
      break;
  }
}

}  // namespace yfe
