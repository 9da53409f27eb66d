#include "model/FrmMainCompile.h"

namespace yfe {

namespace {

void KeepTail(std::string& text, std::size_t limit) {
  if (text.size() > limit) text.erase(0, text.size() - limit);
}

}  // namespace

void OutputLog::Append(std::string_view text, bool failing) {
  text_.append(text);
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

void OutputLog::Clear() {
  text_.clear();
  failing_.clear();
  line_.clear();
  if (onClear) onClear();
}

FrmMainCompile::FrmMainCompile() {
  txtCompileOutput.setReadOnly(true);
  cmdStop.setEnabled(false);
  for (Control* host : std::initializer_list<Control*>{&txtGameDir, &txtMod, &StepList, &txtStepProgram, &txtStepArguments,
                                                       &txtEngine, &txtEngineArguments, &txtCompileOutput})
    host->setTextCoding(TextCoding::Host);
}

}  // namespace yfe
