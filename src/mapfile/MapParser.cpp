/*
 * Turns .map text into MapContents by recursive descent over MapTokens. Run reads entities, Entity
 * reads pairs and brushes, Brush reads planes, and Plane reads points, a texture name and its
 * numbers. Any broken rule or exceeded bound calls Fail, which throws a Failure out of the whole
 * descent; ParseMapText catches it and returns its line and reason as text. The parser mostly
 * peeks at a token before taking it, so a token that ends a plane or brush is left for the level
 * that checks it.
 */
#include "mapfile/MapParser.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "common/Numbers.h"
#include "mapfile/MapTokens.h"

namespace yfe {

namespace {

using Kind = MapToken::Kind;

// Thrown inside the parser only, caught by ParseMapText, which turns it into the failure text.
struct Failure {
  int line;
  std::string reason;
};

[[noreturn]] void Fail(int line, std::string reason) { throw Failure{line, std::move(reason)}; }

// The text is cut to its first 40 bytes so a long value or name cannot swamp the message; a quoted
// token and a word are shown alike.
std::string Shown(const MapToken& token) {
  switch (token.kind) {
    case Kind::End: return "the end of the file";
    case Kind::Unclosed: return "a quoted text without its closing quote";
    case Kind::Quoted: return "\"" + std::string(token.text.substr(0, 40)) + "\"";
    case Kind::Word: break;
  }
  return "\"" + std::string(token.text.substr(0, 40)) + "\"";
}

// A number in any form that map writers print (common/Numbers.h): whole numbers of up to 15
// digits, nearly all of a map's, are read here; the others, decimals and exponents ("1e-05")
// among them, by the common reader.
std::optional<double> NumberIn(std::string_view word) {
  if (word.empty()) return std::nullopt;
  const bool negative = word[0] == '-';
  // A leading '-' allows one more byte, so both branches take at most 15 digits, which an int64
  // holds and a double represents exactly; "-" alone reads no digit (i stays 1) and goes on to the
  // common reader.
  if (negative && word.size() <= 16) {
    std::int64_t whole = 0;
    std::size_t i = 1;
    for (; i < word.size() && word[i] >= '0' && word[i] <= '9'; ++i) whole = whole * 10 + (word[i] - '0');
    if (i == word.size() && i > 1) return -static_cast<double>(whole);
  } else if (word.size() <= 15) {
    std::int64_t whole = 0;
    std::size_t i = 0;
    // Only a word made entirely of digits returns here; any other byte, such as '.', 'e' or '+',
    // stops the loop early and leaves the word to PrintedNumberIn.
    for (; i < word.size() && word[i] >= '0' && word[i] <= '9'; ++i) whole = whole * 10 + (word[i] - '0');
    if (i == word.size()) return static_cast<double>(whole);
  }
  return PrintedNumberIn(word);
}

class Parser {
 public:
  explicit Parser(std::string_view text) : tokens_(text) {}

  // An empty text, or one of blanks and comments only, peeks End at once and gives no entities.
  MapContents Run() {
    MapContents contents;
    while (tokens_.Peek().kind != Kind::End) {
      Expect("{", "an entity opens with \"{\"");
      // tokens_.line() is still the line of the "{" just taken, because nothing after it has been
      // read; that line names where an unclosed entity began.
      contents.entities.push_back(Entity(tokens_.line()));
    }
    return contents;
  }

 private:
  void Expect(std::string_view word, const char* what) {
    MapToken token = tokens_.Take();
    if (token.kind != Kind::Word || token.text != word) Fail(token.line, std::string(what) + ", not " + Shown(token));
  }

  bool NextIs(std::string_view word) {
    const MapToken& token = tokens_.Peek();
    return token.kind == Kind::Word && token.text == word;
  }

  // Only a Word can be a number, so a quoted "8" fails here.
  double Number(const char* what) {
    MapToken token = tokens_.Take();
    std::optional<double> number;
    if (token.kind == Kind::Word) number = NumberIn(token.text);
    if (!number) Fail(token.line, std::string(what) + " needs a number, not " + Shown(token));
    return *number;
  }

  MapEntity Entity(int openLine) {
    MapEntity entity;
    for (;;) {
      MapToken token = tokens_.Take();
      if (token.kind == Kind::End)
        Fail(token.line, "the entity opened on line " + std::to_string(openLine) + " is not closed");
      if (token.kind == Kind::Word && token.text == "}") return entity;
      if (token.kind == Kind::Word && token.text == "{") {
        entity.brushes.push_back(Brush(token.line));
      } else if (token.kind == Kind::Quoted) {
        entity.pairs.push_back(Pair(token));
        // The count is checked after the push, so exactly kMaxMapPairsPerEntity pairs pass and one
        // more fails.
        if (entity.pairs.size() > kMaxMapPairsPerEntity)
          Fail(token.line, "an entity has more than " + std::to_string(kMaxMapPairsPerEntity) + " keys");
      } else {
        Fail(token.line, "an entity holds quoted keys and values and brushes, not " + Shown(token));
      }
    }
  }

  // Entity has already taken the key; the quoted value must come next, and both are copied out of
  // the tokenizer's view into strings.
  std::pair<std::string, std::string> Pair(const MapToken& key) {
    if (key.text.size() > kMaxMapKeyBytes)
      Fail(key.line, "a key is longer than " + std::to_string(kMaxMapKeyBytes) + " bytes");
    MapToken value = tokens_.Take();
    if (value.kind != Kind::Quoted) Fail(value.line, "the key \"" + std::string(key.text.substr(0, 40)) + "\" needs a quoted value, not " + Shown(value));
    if (value.text.size() > kMaxMapValueBytes)
      Fail(value.line, "a value is longer than " + std::to_string(kMaxMapValueBytes) + " bytes");
    return {std::string(key.text), std::string(value.text)};
  }

  MapBrush Brush(int openLine) {
    MapBrush brush;
    brush.planes.reserve(6);  // a box's; most brushes have no more
    for (;;) {
      const MapToken& token = tokens_.Peek();
      if (token.kind == Kind::End)
        Fail(token.line, "the brush opened on line " + std::to_string(openLine) + " is not closed");
      // Only Brush takes the closing "}"; Plane stops before any token that is not its own.
      if (NextIs("}")) {
        tokens_.Take();
        return brush;
      }
      if (!NextIs("(")) Fail(token.line, "a brush holds planes that begin with \"(\", not " + Shown(token));
      // token refers to the tokenizer's peeked token, which Plane overwrites as it takes tokens,
      // so the line is copied first for the plane-count message.
      const int line = token.line;
      brush.planes.push_back(Plane());
      if (brush.planes.size() > kMaxMapPlanesPerBrush)
        Fail(line, "a brush has more than " + std::to_string(kMaxMapPlanesPerBrush) + " planes");
    }
  }

  MapPoint Point() {
    // Peeking before taking lets the failure name the token that stands where "(" should be.
    if (!NextIs("(")) Fail(tokens_.Peek().line, "a brush plane needs three points, not " + Shown(tokens_.Peek()));
    tokens_.Take();
    MapPoint point;
    point.x = Number("a point");
    point.y = Number("a point");
    point.z = Number("a point");
    Expect(")", "a point closes with \")\" after three numbers");
    return point;
  }

  std::array<double, 4> Axis() {
    Expect("[", "a Valve texture axis opens with \"[\"");
    std::array<double, 4> axis{};
    for (double& number : axis) number = Number("a texture axis");
    Expect("]", "a texture axis closes with \"]\" after four numbers");
    return axis;
  }

  MapPlane Plane() {
    MapPlane plane;
    for (MapPoint& point : plane.points) point = Point();
    MapToken texture = tokens_.Take();
    if (texture.kind != Kind::Word || texture.text == "}" || texture.text == "(")
      Fail(texture.line, "a brush plane needs a texture name after its points, not " + Shown(texture));
    if (texture.text.size() > kMaxMapTextureBytes)
      Fail(texture.line, "a texture name is longer than " + std::to_string(kMaxMapTextureBytes) + " bytes");
    plane.texture = std::string(texture.text);
    if (NextIs("[")) {
      plane.axes = MapTextureAxes{Axis(), Axis()};
    } else {
      plane.xOffset = Number("a texture offset");
      plane.yOffset = Number("a texture offset");
    }
    plane.rotation = Number("a texture rotation");
    plane.xScale = Number("a texture scale");
    plane.yScale = Number("a texture scale");
    // Quake 2 adds three numbers; anything else after the scales begins the next plane or ends
    // the brush, and is checked there.
    const MapToken& next = tokens_.Peek();
    // NumberIn is tried on the peeked word without taking it, so a failed try consumes nothing.
    // Braced initialization evaluates left to right, so contents, flags and value are taken in
    // file order, just as the two Axis reads above are.
    if (next.kind == Kind::Word && NumberIn(next.text))
      plane.surface = MapSurface{Number("contents"), Number("surface flags"), Number("a surface value")};
    return plane;
  }

  MapTokens tokens_;
};

}  // namespace

MapParse ParseMapText(std::string_view text) {
  MapParse parse;
  try {
    parse.contents = Parser(text).Run();
  } catch (const Failure& failure) {
    // Run builds its contents only when it returns, so the reset keeps them empty on failure, and
    // the text takes the form "line N: reason".
    parse.contents = {};
    parse.failure = "line " + std::to_string(failure.line) + ": " + failure.reason;
  }
  return parse;
}

}  // namespace yfe
