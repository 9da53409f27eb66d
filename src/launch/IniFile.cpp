#include "launch/IniFile.h"

#include "common/FileExists.h"
#include "common/TextProcs.h"

namespace yfe {

namespace {

// The working buffer: every copied line first strips the blanks at both ends of the text
// built so far, so only blanks at the very start of the text ever go.
class Buffer {
 public:
  explicit Buffer(std::string_view lineEnd) : lineEnd_(lineEnd) {}
  void Copy(std::string_view line) {
    if (line.empty()) return;
    text_ = Trim(text_);
    text_.append(line).append(lineEnd_);
  }
  void AppendRaw(std::string_view line) { text_.append(line).append(lineEnd_); }
  void AddKeyLine(std::string_view keyLine) {
    text_ = Trim(text_);
    text_.append(keyLine).append(lineEnd_);
  }
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
  std::string_view lineEnd_;
};

bool StartsSection(std::string_view line) {
  auto first = line.find_first_not_of(" \t");
  return first != std::string_view::npos && line[first] == '[';
}

bool IsKeyEntry(std::string_view line, std::string_view key) {
  auto equals = line.find('=');
  return equals != std::string_view::npos && line.substr(0, equals) == key;
}

}  // namespace

std::string SetIniValue(std::string_view text, const std::string& section, const std::string& key,
                        const std::string& value, std::string_view lineEnd) {
  const std::string header = "[" + section + "]";
  const std::string keyLine = key + "=" + value;
  const auto lines = SplitLines(text);
  Buffer buffer(lineEnd);
  std::size_t i = 0;

  // Search for the section's header, copying every line up to and including it.
  for (; i < lines.size(); ++i) {
    buffer.Copy(lines[i]);
    if (Trim(lines[i]) == header) break;
  }
  if (i == lines.size()) {
    buffer.AppendRaw(header);
    buffer.AppendRaw(keyLine);
    return buffer.Take();
  }

  // Inside the section: replace the key's first entry, or add it before the next header.
  for (++i; i < lines.size(); ++i) {
    if (StartsSection(lines[i])) {
      buffer.AddKeyLine(keyLine);
      buffer.Copy(lines[i]);
      break;
    }
    if (IsKeyEntry(lines[i], key)) {
      buffer.AddKeyLine(keyLine);
      break;
    }
    buffer.Copy(lines[i]);
  }
  if (i == lines.size()) {
    buffer.AddKeyLine(keyLine);
    return buffer.Take();
  }
  for (++i; i < lines.size(); ++i) buffer.Copy(lines[i]);
  return buffer.Take();
}

int WriteIniValue(const DosDriveView& drives, std::string_view path, const std::string& section,
                  const std::string& key, const std::string& value, std::string_view lineEnd, std::string* reason) {
  if (!FileExists(drives, path)) return -1;
  auto text = drives.ReadFile(path);
  if (!text) {
    if (reason) *reason = "The file cannot be read";
    return -2;
  }
  auto written = drives.WriteFile(path, SetIniValue(*text, section, key, value, lineEnd));
  if (!written) {
    if (reason) *reason = written.reason();
    return -2;
  }
  return 0;
}

}  // namespace yfe
