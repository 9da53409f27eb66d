// A program's output read as a terminal shows it. Colour sequences are read, not shown: a line
// remembers whether it was drawn red or yellow, the colours compilers mark errors and warnings
// with. A carriage return takes the cursor back to the line's start, so that what follows draws
// over the line (progress redrawn in place); a line feed ends the line.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace yfe {

struct TerminalLine {
  std::string text;  // as the terminal shows it, without colour sequences
  bool red = false, yellow = false;  // drawn (in part) in red or yellow
};

class TerminalText {
 public:
  // Longer lines keep their start only: a tool printing without line breaks costs no more.
  static constexpr std::size_t kLineLimit = 64 * 1024;

  // Reads the next bytes; `ended` gets each line that a line feed ends, in order.
  void Read(std::string_view bytes, const std::function<void(const TerminalLine&)>& ended);
  // The line being drawn, not yet ended.
  const TerminalLine& open() const { return line_; }
  // Ends the line being drawn (the program has ended), handed to `ended` when it holds text, and
  // forgets the rest: the next program starts on a fresh line in the default colour.
  void Finish(const std::function<void(const TerminalLine&)>& ended);
  void Reset();

 private:
  enum class Ink { Plain, Red, Yellow };
  enum class State { Text, Escape, Csi, Osc, OscEscape };

  void Put(char c);
  void Control(char c, const std::function<void(const TerminalLine&)>& ended);
  void EndSequence(char final);
  void SelectGraphics();
  void EraseInLine();
  void MoveCursor(int columns);
  int Column() const;

  TerminalLine line_;
  std::size_t cursor_ = 0;  // a byte offset into line_.text
  bool redrawn_ = false;    // a carriage return came and nothing was drawn since
  Ink ink_ = Ink::Plain;
  State state_ = State::Text;
  std::string sequence_;  // the parameters of the sequence being read
};

}  // namespace yfe
