/*
 * Turns UTF-8 text into glyph positions inside a box. The text is first decoded into pieces
 * measured in ems, which do not depend on the font size, so the same pieces can be broken into
 * lines again at smaller sizes until they fit. A line is only a range of indices into those
 * pieces. Pen positions come last, from the top line down, once the size is settled; y grows
 * upwards.
 */
#include "platform/render/text_layout.h"

#include <bit>
#include <limits>

#include "platform/render/font.h"

namespace platform {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kSmallestSize = 4;
constexpr std::string_view kSpriteTag = "<sprite=0>";

/// A character, with its measures in ems.
struct Piece {
  char32_t character;
  float kerning;  // against the piece before it
  float advance;

  bool IsSpace() const { return character == ' '; }
};

struct Line {
  size_t begin, end;
  float width;
};

// Takes one character off the front of a text that must not be empty. A sequence cut short gives
// '?', and the byte that cut it short stays in the text, to be read as the next character.
char32_t TakeCharacter(std::string_view& text) {
  if (text.starts_with(kSpriteTag)) {
    text.remove_prefix(kSpriteTag.size());
    return TextLayout::kInlineSprite;
  }
  const auto lead = static_cast<uint8_t>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return '?';
  // The euro sign is E2 82 AC: the lead byte leaves 2, then 2 << 6 | 2 is 0x82, and 0x82 << 6 |
  // 0x2C is 0x20AC.
  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    if (text.empty() || (text.front() & 0xC0) != 0x80) return '?';
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return character;
}

/// Cultures group digits with these.
bool IsUnbreakableSpace(char32_t character) {
  return character == 0xA0 || character == 0x202F || character == 0x2009;
}

bool IsInvisible(char32_t character) {
  return character < ' ' || (character >= 0x200B && character <= 0x200F) || character == 0x61C || character == 0xFE0F;
}

std::vector<Piece> Measure(std::string_view text, const Font& font, float letterSpacing) {
  std::vector<Piece> pieces;
  pieces.reserve(text.size());
  char32_t previous = 0;
  while (!text.empty()) {
    char32_t character = TakeCharacter(text);
    // Tabs and line breaks are dealt with before IsInvisible, which would drop them as control
    // characters.
    if (character == '\t') character = ' ';
    if (character == '\n' || character == TextLayout::kInlineSprite) {
      pieces.push_back({character, 0, character == '\n' ? 0 : TextLayout::kInlineSpriteSize});
      previous = 0;
    } else if (!IsInvisible(character)) {
      const bool isGap = IsUnbreakableSpace(character);
      // An unbreakable space is measured as a plain one but stored as itself, so that TakeLine
      // does not break there.
      const char32_t shown = isGap ? ' ' : font.Has(character) ? character : '?';
      const float kerning = previous ? font.GetKerning(previous, shown) + letterSpacing : 0;
      pieces.push_back({isGap ? character : shown, kerning, font.GetAdvance(shown)});
      previous = shown;
    }
  }
  return pieces;
}

/// The line that starts at `begin`, and where the next one starts. A word that is too long by itself overflows.
std::pair<Line, size_t> TakeLine(const std::vector<Piece>& pieces, size_t begin, float maxWidth) {
  Line line{begin, begin, 0}, wholeWords = line;
  size_t wordBegin = begin;
  float width = 0;
  for (size_t i = begin; i < pieces.size(); ++i) {
    if (pieces[i].character == '\n') return {line, i + 1};
    width += pieces[i].advance + (i > begin ? pieces[i].kerning : 0);
    if (pieces[i].IsSpace()) {
      wholeWords = line;
      wordBegin = i + 1;
      continue;
    }
    // With advances of 1 and a limit of 5, "ab cd ef" overflows at the e: the line ends after the
    // d, and the next begins at the e.
    if (width > maxWidth && wholeWords.end > begin) return {wholeWords, wordBegin};
    line = {begin, i + 1, width};
  }
  return {line, pieces.size()};
}

/// Lines at some font size, and the room that they take in ems.
struct Block {
  std::vector<Line> lines;
  Vec2 size;
};

Block BreakLines(const std::vector<Piece>& pieces, float maxWidth, float lineHeight) {
  Block block;
  for (size_t next = 0; next < pieces.size();) {
    while (next < pieces.size() && pieces[next].IsSpace()) ++next;
    const auto [line, after] = TakeLine(pieces, next, maxWidth);
    // Three lines at a line height of 1.15 take 1 + 2 * 1.15 = 3.3 ems.
    block.size = {std::max(block.size.x, line.width), 1 + lineHeight * static_cast<float>(block.lines.size())};
    block.lines.push_back(line);
    next = after;
  }
  return block;
}

/// 0, a half or 1 for the first, middle or last member of an alignment.
float Share(auto align) {
  return static_cast<float>(align) / 2;
}

}  // namespace

void TextLayout::Arrange(std::string_view text, const Font& font, const TextFormat& format, const Rect& box) {
  const std::vector<Piece> pieces = Measure(text, font, format.letterSpacing);
  // The allowance keeps a box that was fitted to its text from failing to hold it by a rounding error.
  const auto limit = [](float side) { return side > 0 ? side + 0.01f : kUnlimited; };
  const Vec2 room{limit(box.Size().x), limit(box.Size().y)};

  fontSize = std::max(format.fontSize, kSmallestSize);
  Block block;
  while (true) {
    block = BreakLines(pieces, format.wrap ? room.x / fontSize : kUnlimited, format.lineHeight);
    // Each pass lowers the size, down to 4 at the least, where text may still overflow. A block
    // without width stops here, before the division by it.
    if (!format.shrink || fontSize <= kSmallestSize || block.size.x <= 0) break;
    const float fitting = std::min(room.x / block.size.x, room.y / block.size.y);
    if (fontSize <= fitting) break;
    // A smaller size may wrap into fewer lines, so that is approached in steps.
    fontSize = std::max({fitting, format.wrap ? fontSize * 0.96f : 0, kSmallestSize});
  }

  const Vec2 size = block.size * fontSize;
  // The y axis points up, so top alignment has to become a share of 1.
  const Vec2 share{Share(format.align), 1 - Share(format.verticalAlign)};
  bounds.min = box.At(share) - size * share;
  bounds.max = bounds.min + size;
  lineCount = static_cast<int>(block.lines.size());

  glyphs.clear();
  // The first line is one em high. With capitals of 0.7 em the baseline lies 0.85 em below the
  // top, which leaves 0.15 em above and below them.
  float baseline = bounds.max.y - (1 + font.GetCapHeight()) / 2 * fontSize;
  for (const Line& line : block.lines) {
    float x = bounds.min.x + (block.size.x - line.width) * share.x * fontSize;
    for (size_t i = line.begin; i < line.end; ++i) {
      const Piece& piece = pieces[i];
      if (i > line.begin) x += piece.kerning * fontSize;
      if (!piece.IsSpace() && !IsUnbreakableSpace(piece.character)) glyphs.push_back({piece.character, {x, baseline}});
      x += piece.advance * fontSize;
    }
    baseline -= format.lineHeight * fontSize;
  }
}

}  // namespace platform
