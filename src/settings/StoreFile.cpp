/*
 * Reads the INI file into one sorted map from "group/key" to the value's UTF-8 text, decoding it
 * the way QSettings writes it. The constructor walks the lines and tracks the current [group].
 * UnescapeKey decodes %-escapes in group and key names. StoreValueText removes quotes, escapes and
 * @-forms from a value through Unescape, moving between bytes and code points with DecodeUtf8 and
 * EncodeUtf8. The accessors turn a section into its "group/" prefix with GroupOf and work on the
 * map's contiguous range for that prefix.
 */
#include "settings/StoreFile.h"

#include <fstream>
#include <iterator>

#include "common/TextProcs.h"

namespace yfe {

namespace {

using Text32 = std::u32string;

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Appends the code points of UTF-8 bytes; a byte that starts no valid sequence becomes U+FFFD.
void DecodeUtf8(std::string_view bytes, Text32& out) {
  for (std::size_t i = 0; i < bytes.size();) {
    unsigned char c = static_cast<unsigned char>(bytes[i]);
    // The sequence length comes from the lead byte: 0xxxxxxx gives 1, 110xxxxx 2, 1110xxxx 3 and
    // 11110xxx 4; a continuation byte or 0xF8 and above gives 0, which is never valid.
    int length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    char32_t code = length == 1 ? c : length == 2 ? c & 0x1F : length == 3 ? c & 0x0F : c & 0x07;
    bool valid = length > 0 && i + length <= bytes.size();
    for (int k = 1; valid && k < length; ++k) {
      unsigned char next = static_cast<unsigned char>(bytes[i + k]);
      valid = (next & 0xC0) == 0x80;
      code = code << 6 | (next & 0x3F);
    }
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    // Overlong forms, values past U+10FFFF and surrogates are rejected. For example C0 80 decodes
    // to 0, below the 0x80 that two bytes need.
    if (valid && (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))) valid = false;
    out.push_back(valid ? code : U'\uFFFD');
    // A bad sequence consumes only one byte, so its later bytes are examined again: E2 82 41 gives
    // U+FFFD for E2, U+FFFD for the lone 82, then 'A'.
    i += valid ? length : 1;
  }
}

void EncodeUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | c >> 6));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | c >> 12));
    out.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | c >> 18));
    out.push_back(static_cast<char>(0x80 | (c >> 12 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::string ToUtf8(const Text32& text) {
  std::string out;
  for (char32_t c : text) EncodeUtf8(c, out);
  return out;
}

// Bytes are UTF-8 exactly when decoding and re-encoding gives them back: each bad byte becomes the
// three bytes of U+FFFD, and decoding admits no overlong form.
bool IsUtf8(std::string_view bytes) {
  Text32 decoded;
  DecodeUtf8(bytes, decoded);
  return ToUtf8(decoded) == bytes;
}

// The value's characters after quotes and escapes; false when it is a list of several texts.
bool Unescape(std::string_view raw, Text32& out) {
  static const std::string_view kSimple = "abfnrtv\"?'\\", kSimpleValue = "\a\b\f\n\r\t\v\"?'\\";
  // quoted means inside a pair of quotes now; valueQuoted means the current element had a quote,
  // so its trailing blanks stay; list means an unquoted comma was seen. chop strips blanks no
  // further back than chopLimit.
  bool quoted = false, valueQuoted = false, list = false;
  std::size_t chopLimit = 0, i = 0;
  auto chop = [&] {
    while (out.size() > chopLimit && (out.back() == U' ' || out.back() == U'\t')) out.pop_back();
  };
  auto skipBlanks = [&] {
    while (i < raw.size() && (raw[i] == ' ' || raw[i] == '\t')) ++i;
    chopLimit = out.size();
  };
  skipBlanks();
  while (i < raw.size()) {
    char c = raw[i];
    if (c == '\\') {
      if (++i >= raw.size()) break;
      char e = raw[i++];
      if (auto at = kSimple.find(e); at != std::string_view::npos) {
        out.push_back(static_cast<unsigned char>(kSimpleValue[at]));
        continue;
      }
      // \x needs at least one hex digit and reads every one that follows; an octal escape starts
      // with its own digit and reads more digits below 8. The value is 16 bits and wraps: \x41 and
      // \101 both give 'A'.
      if ((e == 'x' && i < raw.size() && HexValue(raw[i]) >= 0) || (e >= '0' && e <= '7')) {
        int base = e == 'x' ? 16 : 8;
        char16_t value = e == 'x' ? 0 : static_cast<char16_t>(e - '0');
        for (int digit; i < raw.size() && (digit = HexValue(raw[i])) >= 0 && digit < base; ++i)
          value = static_cast<char16_t>(value * base + digit);
        out.push_back(value);
        continue;
      }
      chopLimit = out.size();  // any other escaped character is dropped
    } else if (c == '"') {
      ++i;
      valueQuoted = true;
      quoted = !quoted;
      // A closing quote skips the blanks after it and moves chopLimit past the quoted text, so the
      // text's own blanks are never chopped.
      if (!quoted) skipBlanks();
    } else if (c == ',' && !quoted) {
      if (!valueQuoted) chop();
      list = true;
      out.clear();
      valueQuoted = false;
      ++i;
      skipBlanks();
    } else {
      // A plain run up to the next backslash, quote or comma, decoded as UTF-8. Inside quotes a
      // comma reaches this branch and starts the run, so `"a, b"` gives "a, b".
      std::size_t j = i + 1;
      while (j < raw.size() && raw[j] != '\\' && raw[j] != '"' && raw[j] != ',') ++j;
      DecodeUtf8(raw.substr(i, j - i), out);
      i = j;
    }
  }
  // Trailing blanks go only from an element without quotes: `x  ` gives "x", while `"x  "` keeps
  // them.
  if (!valueQuoted) chop();
  return !list;
}

bool StartsWith(const Text32& text, std::u32string_view prefix) { return text.rfind(prefix, 0) == 0; }

// A key or section name: %XX and %UXXXX stand for the characters QSettings escapes.
std::string UnescapeKey(std::string_view raw) {
  Text32 out;
  for (std::size_t i = 0; i < raw.size();) {
    // %XX needs exactly two hex digits and %UXXXX exactly four; with fewer, the run below keeps
    // the '%' as text, so "%4" stays "%4".
    if (raw[i] == '%' && i + 1 < raw.size()) {
      bool wide = raw[i + 1] == 'U';
      std::size_t from = i + 1 + (wide ? 1 : 0), digits = wide ? 4 : 2, n = 0;
      char32_t value = 0;
      while (n < digits && from + n < raw.size() && HexValue(raw[from + n]) >= 0)
        value = value * 16 + static_cast<char32_t>(HexValue(raw[from + n++]));
      if (n == digits) {
        out.push_back(value);
        i = from + n;
        continue;
      }
    }
    std::size_t j = i + 1;
    while (j < raw.size() && raw[j] != '%') ++j;
    DecodeUtf8(raw.substr(i, j - i), out);
    i = j;
  }
  std::string key = ToUtf8(out);
  // Names use '/' in place of '\', as GroupOf does for a caller's section, so "Profiles\3" finds
  // what the file holds under either separator.
  ReplaceAll(key, "\\", "/");
  return key;
}

std::string GroupOf(const std::string& section) {
  std::string group = section;
  ReplaceAll(group, "\\", "/");
  return group;
}

}  // namespace

std::string StoreFilePath(const std::string& xdgConfigHome, const std::string& home) {
  std::string config = xdgConfigHome.empty()        ? home + "/.config"
                       : xdgConfigHome.front() == '/' ? xdgConfigHome
                                                      : home + "/" + xdgConfigHome;
  return config + "/Yelto_fe/Yelto_fe.ini";
}

std::optional<std::string> StoreValueText(std::string_view raw) {
  Text32 text;
  if (!Unescape(raw, text)) return std::string();  // a list of several texts reads as no text
  if (!text.empty() && text.front() == U'@') {
    if (StartsWith(text, U"@ByteArray(") && text.back() == U')') {
      std::string bytes;
      // Index 11 is just past "@ByteArray("; the loop stops before the closing ')', and each code
      // point keeps only its low byte.
      for (std::size_t i = 11; i + 1 < text.size(); ++i) bytes.push_back(static_cast<char>(text[i] & 0xFF));
      return bytes;
    }
    // Texts that hold a NUL are written as @String(...).
    if (StartsWith(text, U"@String(") && text.back() == U')') text = text.substr(8, text.size() - 9);
    else if (StartsWith(text, U"@@")) text.erase(0, 1);
    else if (text == U"@Invalid()") return std::nullopt;
    else if (text.back() == U')') return std::string();  // @Variant(...) and the like: no text
  }
  // The older form: one Latin-1 character per byte.
  bool latin1 = true, ascii = true;
  for (char32_t c : text) {
    latin1 = latin1 && c < 0x100;
    ascii = ascii && c < 0x80;
  }
  // Text whose characters all lie below U+0100, with one or more above U+007F, is tried as one
  // byte per character. "Ã©" gives the bytes C3 A9, which are UTF-8 for é and are returned as they
  // are rather than re-encoded into four bytes.
  if (latin1 && !ascii) {
    std::string bytes(text.begin(), text.end());
    if (IsUtf8(bytes)) return bytes;
  }
  return ToUtf8(text);
}

StoreFileReader::StoreFileReader(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return;
  const std::string contents((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::string group;
  for (std::string_view line : SplitLines(contents)) {
    std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos) continue;
    line.remove_prefix(start);
    if (line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[') {
      auto close = line.find(']');
      // The group name runs to the first ']', or to the line's end when there is none; [General]
      // in any letter case is the top group, whose keys carry no prefix.
      std::string name = Trim(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
      group = ToLower(name) == "general" ? "" : UnescapeKey(name);
      continue;
    }
    auto equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    std::string key = UnescapeKey(Trim(line.substr(0, equals)));
    // A value that reads as no value (@Invalid()) is not stored; when a key repeats, its last
    // value wins.
    if (auto value = StoreValueText(line.substr(equals + 1)))
      values_[group.empty() ? key : group + "/" + key] = *value;
  }
}

std::optional<std::string> StoreFileReader::Get(const std::string& section, const std::string& key) const {
  auto found = values_.find(GroupOf(section) + "/" + key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

void StoreFileReader::Set(const std::string& section, const std::string& key, const std::string& value) {
  values_[GroupOf(section) + "/" + key] = value;
}

// The map is sorted, so every key with the prefix lies in one range starting at lower_bound. The
// trailing '/' stops "Profiles/1/" from matching "Profiles/10/...". Returns false when nothing was
// held.
bool StoreFileReader::RemoveSection(const std::string& section) {
  const std::string prefix = GroupOf(section) + "/";
  auto from = values_.lower_bound(prefix), to = from;
  while (to != values_.end() && to->first.rfind(prefix, 0) == 0) ++to;
  if (from == to) return false;
  values_.erase(from, to);
  return true;
}

std::vector<std::string> StoreFileReader::Keys(const std::string& section) const {
  const std::string prefix = GroupOf(section) + "/";
  std::vector<std::string> keys;
  for (auto it = values_.lower_bound(prefix); it != values_.end() && it->first.rfind(prefix, 0) == 0; ++it) {
    std::string rest = it->first.substr(prefix.size());
    if (rest.find('/') == std::string::npos) keys.push_back(rest);
  }
  return keys;
}

// Returns the first name of each deeper key. A subgroup's keys are contiguous in the sorted map,
// so comparing with the last name pushed removes repeats. Names come in byte order: "10" comes
// before "2".
std::vector<std::string> StoreFileReader::Sections(const std::string& section) const {
  const std::string prefix = GroupOf(section) + "/";
  std::vector<std::string> sections;
  for (auto it = values_.lower_bound(prefix); it != values_.end() && it->first.rfind(prefix, 0) == 0; ++it) {
    std::string rest = it->first.substr(prefix.size());
    const auto slash = rest.find('/');
    if (slash == std::string::npos) continue;
    rest.resize(slash);
    if (sections.empty() || sections.back() != rest) sections.push_back(std::move(rest));
  }
  return sections;
}

// Every call fails, so Set and RemoveSection change only this snapshot.
Outcome StoreFileReader::Sync() {
  return Outcome::Failure("the settings store", "The settings are only read here, never written");
}

}  // namespace yfe
