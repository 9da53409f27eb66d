/*
 * Keeps the compile output as lines and fills the Compile panel's defaults. Append cuts each piece
 * at line ends, lets a carriage return empty the open line, applies the mark to the open line,
 * trims the front through KeepTail and then passes the whole piece to onAppend. text, failing and
 * ForEachLine read the lines kept. Clear empties them and calls onClear.
 */
#include "model/FrmMainCompile.h"

namespace yfe {

void OutputLog::Append(std::string_view text, Mark mark) {
  const std::string_view all = text;
  while (!text.empty()) {
    if (text.front() == '\r') {  // the line being drawn starts again
      if (OpenLine()) {
        // bytes_ drops by the line's size before the line is emptied, so it stays the sum of all
        // texts.
        bytes_ -= lines_.back().text.size();
        lines_.back() = {};
      }
      text.remove_prefix(1);
      continue;
    }
    const std::size_t end = text.find_first_of("\r\n");
    // A piece runs to and including "\n", or stops before "\r" for the next pass: "50%\r60%\n"
    // appends "50%", empties that line, then fills it with "60%\n".
    const std::size_t taken = end == std::string_view::npos ? text.size() : text[end] == '\n' ? end + 1 : end;
    if (!OpenLine()) lines_.emplace_back();
    lines_.back().text.append(text.substr(0, taken));
    // A mark covers the whole open line, and an unmarked piece leaves an earlier mark in place.
    if (mark != Mark::None) lines_.back().mark = mark;
    bytes_ += taken;
    text.remove_prefix(taken);
  }
  KeepTail();
  // onAppend gets the piece as given, even when trimming dropped part of it.
  if (onAppend) onAppend(all, mark);
}

// Drops whole lines from the front, each in constant time; a single line longer than the limit
// keeps its end.
void OutputLog::KeepTail() {
  while (bytes_ > kLimit && lines_.size() > 1) {
    bytes_ -= lines_.front().text.size();
    lines_.pop_front();
  }
  if (bytes_ > kLimit) {
    // With a single line left, its first bytes_ - kLimit bytes go, so its end stays.
    lines_.front().text.erase(0, bytes_ - kLimit);
    bytes_ = kLimit;
  }
}

std::string OutputLog::text() const {
  std::string all;
  all.reserve(bytes_);
  for (const Line& line : lines_) all += line.text;
  return all;
}

std::string OutputLog::failing() const {
  std::string marked;
  for (const Line& line : lines_)
    if (line.mark == Mark::Failing) marked += line.text;
  return marked;
}

void OutputLog::ForEachLine(const std::function<void(std::string_view, Mark)>& line) const {
  for (const Line& each : lines_) line(each.text, each.mark);
}

void OutputLog::Clear() {
  lines_.clear();
  bytes_ = 0;
  if (onClear) onClear();
}

FrmMainCompile::FrmMainCompile() {
  txtCompileOutput.setReadOnly(true);
  txtCompilePreview.setReadOnly(true);
  lblEngineMissing.setVisible(false);
  cmdStop.setEnabled(false);
  // These controls hold host paths, commands and program output, so they use host text coding.
  for (Control* host : std::initializer_list<Control*>{&txtCompileMap, &txtGameDir, &txtMod, &StepList, &txtStepProgram,
                                                       &txtStepArguments, &txtEngine, &txtEngineArguments,
                                                       &txtCompilePreview, &txtCompileOutput})
    host->setTextCoding(TextCoding::Host);
}

}  // namespace yfe
