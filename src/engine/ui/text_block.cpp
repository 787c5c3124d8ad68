/*
 * Turns a string with colour tags into placed letters. `LettersOf` decodes the text and measures
 * each letter as a share of the text's size, `BreakIntoLines` groups the letters, and the
 * constructor looks for a size that suits the room before it sets the pens. Because the measures
 * are shares, another size needs new line breaks but no new letters.
 */
#include "engine/ui/text_block.h"

#include <algorithm>
#include <bit>
#include <span>

#include "engine/assets/builtin_assets.h"
#include "engine/ui/fonts.h"

namespace engine {

namespace {

using Letter = TextBlock::Letter;

// Shares of the text's size.
constexpr float LINE_PITCH = 1.18f;
constexpr float BASELINE = 0.14f;  // above the bottom of a line of height 1, which puts capitals in its middle
constexpr float TRACKING = 0.01f;
constexpr float TRACKING_PER_OUTLINE = 0.25f;

constexpr float SHRINK_STEP = 0.95f;
constexpr float SMALLEST_WRAPPED_SIZE = 12;

// The span points into the block's own letters, so that vector must not grow or shrink while lines
// are in use.
struct Line {
    std::span<Letter> letters;
    float width = 0;
};

/// Takes one character off the front. A broken sequence gives one that no typeface has.
char32_t TakeCharacter(std::string_view& text) {
    constexpr char32_t BROKEN = 0x10ffff;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte give the length in UTF-8. For E4 B8 AD that is 3; the
    // mask 0x0f leaves 4, and six bits from each further byte make 0x4e2d.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return BROKEN;
    char32_t character = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the text, as it may begin the next character.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return BROKEN;
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

std::optional<Color> ColorNamed(std::string_view name) {
    if (name.size() > 2 && name.front() == '"') name = name.substr(1, name.size() - 2);
    return ParseColor(name);
}

/// Takes a colour tag off the front, if there is one.
bool TakeTag(std::string_view& text, std::vector<std::optional<Color>>& colors) {
    constexpr std::string_view OPENING = "<color=";
    if (!text.starts_with(OPENING) && !text.starts_with("</color>")) return false;
    const std::size_t end = text.find('>');
    // A tag that is never closed is set as ordinary text.
    if (end == std::string_view::npos) return false;
    if (text.starts_with(OPENING)) {
        // An unknown colour is pushed as an empty one, so that its closing tag does not take away
        // the colour around it.
        colors.push_back(ColorNamed(text.substr(OPENING.size(), end - OPENING.size())));
    } else if (colors.size() > 1) {
        // The first entry, for text outside the tags, always stays; a closing tag too many is
        // swallowed.
        colors.pop_back();
    }
    text.remove_prefix(end + 1);
    return true;
}

std::vector<Letter> LettersOf(std::string_view text, float tracking) {
    std::vector<Letter> letters;
    std::vector<std::optional<Color>> colors(1);
    while (!text.empty()) {
        if (TakeTag(text, colors)) continue;
        const char32_t character = TakeCharacter(text);
        if (character == '\n') {
            // A line break is kept without an advance for `BreakIntoLines` to find. Other control
            // characters are dropped, as is whatever `Fonts` has no advance for.
            letters.push_back({character});
        } else if (const auto advance = character < ' ' ? std::nullopt : Fonts::Advance(character)) {
            letters.push_back({character, colors.back(), *advance + tracking});
        }
    }
    return letters;
}

/// Chinese may break between any two characters, but not before a punctuation mark.
bool MayBreakBetween(char32_t before, char32_t after) {
    const auto isChinese = [](char32_t character) { return character >= 0x2e80; };
    // No break before a space means that a row of spaces ends the line above, where `LineOf` trims
    // it.
    if (after == ' ' || std::u32string_view(U"，。！？、：；）,.!?:;)").find(after) != std::u32string_view::npos)
        return false;
    return before == ' ' || isChinese(before) || isChinese(after);
}

Line LineOf(std::span<Letter> letters) {
    while (!letters.empty() && letters.back().character == ' ') letters = letters.first(letters.size() - 1);
    Line line{letters};
    for (const Letter& letter : letters) line.width += letter.advance;
    return line;
}

/// A word that is longer than `width` stays whole.
std::vector<Line> BreakIntoLines(std::span<Letter> letters, float width) {
    std::vector<Line> lines;
    std::size_t start = 0, lastChance = 0;
    const auto upTo = [&](std::size_t end) { return LineOf(letters.subspan(start, end - start)); };
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (letters[i].character == '\n') {
            lines.push_back(upTo(i));
            start = i + 1;
            continue;
        }
        if (i > start && MayBreakBetween(letters[i - 1].character, letters[i].character)) lastChance = i;
        // A chance counts only if it lies beyond the line's start. With advances of 1 and a width
        // of 5, "aaa bbb" overflows at its second b, and the new line starts at the first.
        if (lastChance > start && upTo(i + 1).width > width) {
            lines.push_back(upTo(lastChance));
            start = lastChance;
        }
    }
    // Added even when it is empty, so there is always a line for `ExtentOf` to measure.
    lines.push_back(upTo(letters.size()));
    return lines;
}

// In shares of the size: three lines are 1 + 2 * 1.18 = 3.36 high. The outline widens the block
// but does not heighten it.
Vec2 ExtentOf(const std::vector<Line>& lines, float outline) {
    const float widest = std::ranges::max(lines, {}, &Line::width).width;
    return {widest + 2 * outline, 1 + static_cast<float>(lines.size() - 1) * LINE_PITCH};
}

}  // namespace

TextBlock::TextBlock(std::string newText, const Style& style)
    : text(std::move(newText)),
      style(style),
      letters(LettersOf(text, TRACKING + style.outline * TRACKING_PER_OUTLINE)),
      size(style.size) {
    std::vector<Line> lines;
    Vec2 shape;
    // Only text that both wraps and shrinks goes round again, since a smaller size fits more
    // letters on a line and may need fewer lines. The loop gives up after the first try below
    // `SMALLEST_WRAPPED_SIZE`.
    for (;; size *= SHRINK_STEP) {
        lines = BreakIntoLines(letters, style.wrap ? style.room.x / size - 2 * style.outline : INFINITY);
        shape = ExtentOf(lines, style.outline);
        const bool fits = shape.x * size <= style.room.x && shape.y * size <= style.room.y;
        if (fits || !style.wrap || !style.shrink || size < SMALLEST_WRAPPED_SIZE) break;
    }
    for (int axis : {0, 1}) {
        // Scales what still does not fit, without breaking the lines anew: a shape 10 wide at size
        // 30 in a room of 240 comes down to 24.
        if (style.shrink && shape[axis] * size > style.room[axis]) size = style.room[axis] / shape[axis];
    }
    extent = shape * size;

    float baseline = shape.y - 1 + BASELINE;
    for (const Line& line : lines) {
        // Lines are aligned within the widest one, not within the room. With an outline of 0.1, a
        // line of 6 beside a widest of 10 starts at 2.1 for a share of 0.5.
        float pen = style.outline + (shape.x - 2 * style.outline - line.width) * style.shares.x;
        for (Letter& letter : line.letters) {
            letter.pen = Vec2(pen, baseline) * size;
            pen += letter.advance;
        }
        baseline -= LINE_PITCH;
    }
    // Last, because the lines' spans point into this vector. Spaces and line breaks have done
    // their work by now.
    std::erase_if(letters, [](const Letter& letter) { return letter.character <= ' '; });
}

}  // namespace engine
