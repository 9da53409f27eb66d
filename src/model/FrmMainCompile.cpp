#include "model/FrmMainCompile.h"

#include <algorithm>

namespace yfe {

namespace {

void KeepTail(std::string& text, std::size_t limit) {
  if (text.size() > limit) text.erase(0, text.size() - limit);
}

}  // namespace

void OutputLog::Append(std::string_view text, bool failing) {
  text_.append(text);
  if (!text.empty() && (runs_.empty() || runs_.back().second != failing)) runs_.emplace_back(0, failing);
  if (!text.empty()) runs_.back().first += text.size();
  // What the tail keeps of the text, its runs keep too.
  for (std::size_t drop = text_.size() > kLimit ? text_.size() - kLimit : 0; drop > 0;) {
    const std::size_t taken = std::min(drop, runs_.front().first);
    runs_.front().first -= taken;
    drop -= taken;
    if (runs_.front().first == 0) runs_.pop_front();
  }
  KeepTail(text_, kLimit);
  if (failing) {
    failing_.append(line_).append(text);
    KeepTail(failing_, kLimit);
  }
  const std::size_t end = text.rfind('\n');
  if (end == std::string_view::npos) line_.append(text);
  else line_.assign(text.substr(end + 1));
  KeepTail(line_, kLimit);
  if (onAppend) onAppend(text, failing);
}

void OutputLog::ForEachRun(const std::function<void(std::string_view, bool)>& piece) const {
  std::size_t start = 0;
  for (const auto& [length, failing] : runs_) {
    piece(std::string_view(text_).substr(start, length), failing);
    start += length;
  }
}

void OutputLog::Clear() {
  text_.clear();
  runs_.clear();
  failing_.clear();
  line_.clear();
  if (onClear) onClear();
}

FrmMainCompile::FrmMainCompile() {
  txtCompileOutput.setReadOnly(true);
  txtCompilePreview.setReadOnly(true);
  lblEngineMissing.setVisible(false);
  cmdStop.setEnabled(false);
  for (Control* host : std::initializer_list<Control*>{&txtCompileMap, &txtGameDir, &txtMod, &StepList, &txtStepProgram,
                                                       &txtStepArguments, &txtEngine, &txtEngineArguments,
                                                       &txtCompilePreview, &txtCompileOutput})
    host->setTextCoding(TextCoding::Host);
}

}  // namespace yfe
