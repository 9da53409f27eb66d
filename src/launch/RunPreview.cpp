/*
 * Turns a run's planning into the text the Launch panel's preview shows. RunPreviewText gives the
 * stop reason when planning has no plan. Otherwise it asks RunTextsIn for the texts of the given
 * folder, and reports a refusal from there as an Unmountable stop. PreviewText then joins the
 * batch file, the shell-quoted command line and the configuration under headings, with the batch
 * file's "\r\n" line ends turned into "\n".
 */
#include "launch/RunPreview.h"

#include "common/TextProcs.h"

namespace yfe {

namespace {

// An argument as a POSIX shell would take it back: plain, or in single quotes.
std::string ShellWord(const std::string& word) {
  // A word is plain only when it is non-empty and every character is in this set, so an empty
  // argument is printed as ''.
  const bool plain = !word.empty() && word.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                                             "0123456789_./:=@%+,-") == std::string::npos;
  if (plain) return word;
  std::string quoted = "'";
  // Inside single quotes a quote is written by closing the quotes, adding an escaped quote and
  // reopening them: it's becomes 'it'\''s'.
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Only "\r\n" pairs are replaced; a lone "\r" stays in the text.
std::string WithoutCarriageReturns(std::string text) {
  ReplaceAll(text, "\r\n", "\n");
  return text;
}

std::string StopText(const RunStop& stop) {
  switch (stop.kind) {
    case RunStop::Kind::Batch:
      return "Run would stop here:\n" + WithoutCarriageReturns(stop.detail) + "\n";
    case RunStop::Kind::NoRunLetter:
      return "Run would stop here: no DOS drive letter is left for the run's own drive.\n";
    case RunStop::Kind::Unmountable:
      return "Run would stop here: DOSBox cannot mount the folder of drive " + stop.detail +
             ", as it holds a double quote, a \"%\" or a line break.\n";
  }
  // Reached only when kind holds a value outside the enum; the stop text is then empty.
  return {};
}

}  // namespace

std::string CommandLineText(const RunTexts& texts) {
  std::string line = ShellWord(texts.program);
  for (const auto& argument : texts.arguments) line += " " + ShellWord(argument);
  return line;
}

std::string PreviewText(const RunTexts& texts, const std::string& editorDir) {
  return "Yelto_fe.bat, in " + editorDir + " and on the run's own drive:\n" + WithoutCarriageReturns(texts.batch) +
         "\nDOSBox command line:\n" + CommandLineText(texts) + "\n\n" + texts.confPath + ":\n" + texts.conf;
}

std::string PreviewRunFolder(const std::string& tempDir) {
  std::string parent = tempDir;
  while (!parent.empty() && (parent.back() == '/' || parent.back() == '\\')) parent.pop_back();
  return parent + "/run-XXXXXX";
}

std::string RunPreviewText(const RunPlanning& planning, const std::string& folder) {
  if (!planning.plan) return StopText(planning.stop);
  std::string refused;
  auto texts = RunTextsIn(*planning.plan, folder, &refused);
  if (!texts) return StopText({RunStop::Kind::Unmountable, refused});
  return PreviewText(*texts, planning.plan->batch.editorDir);
}

}  // namespace yfe
