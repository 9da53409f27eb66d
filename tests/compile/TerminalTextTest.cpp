// A program's output read as a terminal shows it: colours read and not shown, carriage returns
// that redraw, on crafted bytes and on what real compilers printed.
#include <gtest/gtest.h>

#include <algorithm>

#include "compile/TerminalText.h"
#include "support/ReplayingTools.h"
#include "support/TestSupport.h"

namespace yfe {
namespace {

// Holds the lines completed by a newline, and the unfinished line left at the end.
struct Read {
  std::vector<TerminalLine> lines;
  TerminalLine open;
};

// Reads `bytes` in pieces of `piece` bytes.
Read ReadAll(std::string_view bytes, std::size_t piece = 4096) {
  Read read;
  TerminalText terminal;
  // Feeding the bytes in pieces, down to one byte, shows that escape sequences and multibyte
  // characters split across reads are put back together.
  for (std::size_t at = 0; at < bytes.size(); at += piece)
    terminal.Read(bytes.substr(at, piece), [&](const TerminalLine& line) { read.lines.push_back(line); });
  // open() is the line that no newline has ended yet.
  read.open = terminal.open();
  return read;
}

std::string Shown(const TerminalLine& line) {
  // Appends the colour flags after the text, so a single string compares both text and colour.
  return line.text + (line.red ? " <red>" : "") + (line.yellow ? " <yellow>" : "");
}

TEST(TerminalText, ReadsColoursAndRedrawsAsATerminalShowsThem) {
  const struct {
    const char* bytes;
    std::vector<std::string> lines;
    std::string open;
  } cases[] = {
      {"one\ntwo\n", {"one", "two"}, ""},
      {"[ 33%]\r[100%] done\n", {"[100%] done"}, ""},
      {"abcdef\rXY\n", {"XYcdef"}, ""},  // drawn over, not cleared
      {"\x1b[90m[  0%]  ...\r\x1b[0m\x1b[90m[ 33%]\r\x1b[0m", {}, "[ 33%]  ..."},
      {"\x1b[38;2;255;000;000m***** ERROR *****\nparse_plane_def: bad\n\x1b[0m",
       {"***** ERROR ***** <red>", "parse_plane_def: bad <red>"}, ""},
      {"[.   ]\r\x1b[0m\x1b[33mWARNING: Reached occupant\n\x1b[0mLeak file written to b.pts\n",
       {"WARNING: Reached occupant <yellow>", "Leak file written to b.pts"}, ""},
      {"\x1b[31mfailed\r\n", {"failed <red>"}, ""},  // CR LF line ends keep the colour
      {"\x1b[1;91mA\x1b[0m \x1b[38;5;226mB\x1b[39m C\n", {"A B C <red> <yellow>"}, ""},
      {"\x1b[31m   \x1b[0mplain\n", {"   plain"}, ""},  // red blanks mark nothing
      {"\xc3\xa4\xc3\xb6\xc3\xbc\rx\xe2\x82\xac\n", {"x\xe2\x82\xac\xc3\xbc"}, ""},  // characters, not bytes
      {"abc\b\bX\n", {"aXc"}, ""},
      {"progress 50%\r\x1b[2Kdone\n", {"done"}, ""},
      {"abcdef\r\x1b[3C\x1b[K\n", {"abc"}, ""},
      {"ab\x1b[5Gc\x1b[1D\x1b[1AX\n", {"ab  X"}, ""},  // a move to another line moves nothing
      {"\x1b]0;title\x07shown\x1b]8;;http://x\x1b\\link\n", {"shownlink"}, ""},
      {"bell\x07 and \x0e shift\n", {"bell and  shift"}, ""},
  };
  for (const auto& c : cases) {
    // Every case is read one byte at a time and all at once, and both must give the same lines.
    for (std::size_t piece : {std::size_t{1}, std::size_t{4096}}) {
      const Read read = ReadAll(c.bytes, piece);
      std::vector<std::string> lines;
      for (const auto& line : read.lines) lines.push_back(Shown(line));
      EXPECT_EQ(lines, c.lines) << c.bytes << " in pieces of " << piece;
      EXPECT_EQ(read.open.text, c.open) << c.bytes;
    }
  }
}

TEST(TerminalText, ALineWithoutEndKeepsItsStartOnly) {
  // A line longer than kLineLimit is cut to kLineLimit, and an unended line of 1 << 20 bytes also
  // stops at the limit.
  const Read read = ReadAll(std::string(TerminalText::kLineLimit + 100, 'x') + "\n" + std::string(1 << 20, 'y'));
  ASSERT_EQ(read.lines.size(), 1u);
  EXPECT_EQ(read.lines[0].text.size(), TerminalText::kLineLimit);
  EXPECT_EQ(read.open.text.size(), TerminalText::kLineLimit);
  TerminalText terminal;
  // An escape that never ends, with a very long parameter, is dropped without growing the line;
  // only the text after the m shows.
  terminal.Read(std::string(100000, '\x1b') + "[" + std::string(100000, '1') + "mok", [](const TerminalLine&) {});
  EXPECT_EQ(terminal.open().text, "ok") << "a sequence without end grows nothing";
}

TEST(TerminalText, RealCompilersOutputGivesItsLinesWithoutColoursOrRedraws) {
  for (const char* recording : {"qbsp-alpha8-sealed", "qbsp-alpha8-plain", "qbsp-alpha8-leak", "qbsp-alpha8-syntax",
                                "qbsp-alpha8-q2", "vis-alpha8", "light-alpha8", "qbsp-0.18.1-sealed",
                                "qbsp-0.18.1-leak", "vis-0.18.1", "light-0.18.1"}) {
    const std::string bytes = test::FileText(test::CompileTestdata(std::string("output/") + recording + ".txt"));
    ASSERT_FALSE(bytes.empty()) << recording;
    // Pieces of 100 bytes split real escape sequences and lines at arbitrary points.
    const Read read = ReadAll(bytes, 100);
    // Each newline in a recording gives exactly one line, so no redraw or colour adds or swallows
    // a line.
    EXPECT_EQ(read.lines.size(), static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'))) << recording;
    for (const auto& line : read.lines)
      EXPECT_EQ(line.text.find_first_of("\x1b\r"), std::string::npos) << recording << ": " << line.text;
  }
  // The plain and coloured recordings of the same compile must give the same text lines.
  const Read plain = ReadAll(test::FileText(test::CompileTestdata("output/qbsp-alpha8-plain.txt")));
  const Read coloured = ReadAll(test::FileText(test::CompileTestdata("output/qbsp-alpha8-sealed.txt")));
  const auto has = [](const Read& read, const std::string& text) {
    return std::any_of(read.lines.begin(), read.lines.end(), [&](const TerminalLine& l) { return l.text == text; });
  };
  for (const char* line : {"Input file: /home/ann/quake/mymaps/box.map", "     6 brushes", "    6 SOLID brushes"}) {
    EXPECT_TRUE(has(plain, line)) << line;
    EXPECT_TRUE(has(coloured, line)) << line;
  }
}

}  // namespace
}  // namespace yfe
