/*
 * Turns a label into positioned, coloured runs of text that fit a box. The text is first decoded
 * into letters that each carry their colour, which takes the tags out before anything is measured.
 * A Fitting then breaks the letters into lines at one font size, and layOutText repeats this with
 * a fresh Fitting at smaller sizes until the text fits or the smallest size is reached. Only the
 * accepted Fitting is turned into runs, with y pointing up from the middle of the box.
 */
#include "platform/scene/text_layout.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <span>

#include <utf8.h>

#include "platform/scene/color.h"

namespace platform {
namespace {

/// As multiples of the text's size.
constexpr float kLineHeight = 1.25F;
constexpr float kCapitalHeight = 0.727F;

constexpr float kShrinkFactor = 0.94F;
/// Keeps rounding from cutting a text whose box was made to its measure.
constexpr float kSlack = 0.5F;
/// Texts come from the network too, so the work that one can cause is bounded.
constexpr std::size_t kLongestText = 8192;
// In letters, whereas the limit above cuts the text by bytes.
constexpr std::size_t kLongestLine = 256;

struct Letter {
    char32_t code = 0;
    Color color;
};
using Letters = std::vector<Letter>;
using Line = std::span<const Letter>;

/// Takes a colour tag off the front of `text`, if one stands there.
bool takeTag(std::string_view& text, std::vector<Color>& colors) {
    constexpr std::string_view kOpen = "<color=";
    constexpr std::string_view kClose = "</color>";
    if (text.starts_with(kClose)) {
        // The bottom entry is the label's own colour and stays, so a stray closing tag is
        // swallowed without effect and `colors` is never empty.
        if (colors.size() > 1) colors.pop_back();
        text.remove_prefix(kClose.size());
        return true;
    }
    // An opening tag without its '>' is no tag, and its characters are shown as ordinary text.
    const std::size_t end = text.starts_with(kOpen) ? text.find('>') : std::string_view::npos;
    if (end == std::string_view::npos) return false;
    // A colour that cannot be parsed repeats the current one, so that its closing tag still has an
    // entry of its own to pop.
    Color color = parseColor(text.substr(kOpen.size(), end - kOpen.size())).value_or(colors.back());
    // A tag can make letters fainter than the label but not more opaque: in a label with alpha
    // 0.5, a tag that asks for 1 gets 0.5.
    color.a = std::min(color.a, colors.front().a);
    colors.push_back(color);
    text.remove_prefix(end + 1);
    return true;
}

Letters readLetters(const Label& label) {
    // The blank keeps a sequence that is cut short from ending the text, which the library does not forgive.
    const std::string valid = utf8::replace_invalid(label.text.substr(0, kLongestText) + ' ');
    std::string_view rest = valid;
    if (rest.ends_with(' ')) rest.remove_suffix(1);

    Letters letters;
    std::vector<Color> colors{label.color};
    while (!rest.empty()) {
        if (label.rich && takeTag(rest, colors)) continue;
        auto next = rest.begin();
        const char32_t code = utf8::next(next, rest.end());
        rest.remove_prefix(next - rest.begin());
        // Carriage returns vanish and other control characters, such as tabs, become blanks; only
        // the line feed survives, to end a paragraph.
        if (code != '\r') letters.push_back({code < ' ' && code != '\n' ? U' ' : code, colors.back()});
    }
    return letters;
}

std::string spell(Line line) {
    std::string text;
    for (const Letter& letter : line) utf8::append(letter.code, std::back_inserter(text));
    return text;
}

/// Breaks a text into lines at one size.
class Fitting {
public:
    // The first line needs only `size` of height and each further one a full line height. At size
    // 32 a box 112 high gives 1 + (112.5 - 32) / 40, so 3 lines. A box lower than the text still
    // gets one line, but isTooLow then keeps it from counting as a fit. Without a height, the
    // limit is no smaller than the number of letters, and each line uses up at least one.
    Fitting(const Font& font, float size, Vec2 box)
        : font(font),
          size(size),
          maxWidth(box.x > 0 ? box.x + kSlack : std::numeric_limits<float>::infinity()),
          maxLines(box.y > 0 ? 1 + std::size_t(std::max(0.F, box.y + kSlack - size) / (size * kLineHeight))
                             : kLongestText),
          isTooLow(box.y > 0 && box.y + kSlack < size) {}

    void breakIntoLines(Line text, bool wrap) {
        while (!text.empty() && lines.size() < maxLines) {
            const Line paragraph(text.begin(), std::ranges::find(text, U'\n', &Letter::code));
            const std::size_t taken = wrap ? wrapPoint(paragraph) : paragraph.size();
            text = text.subspan(taken);
            // The line feed or blank at the break belongs to neither line. A line feed that ends
            // the text therefore adds no empty line, while two in a row leave one between
            // paragraphs.
            if (!text.empty() && (text.front().code == '\n' || text.front().code == ' '))
                text = text.subspan(1);
            // Text that remains when the last permitted line is reached is marked by an ellipsis
            // on that line.
            addLine(paragraph.first(taken), !text.empty() && lines.size() + 1 == maxLines);
        }
    }

    bool fits() const { return !isCut && !isTooLow; }
    float width(Line line) const { return font.width(spell(line)) * size; }

    std::vector<Letters> lines;
    bool isCut = false;

private:
    /// How many of the line's letters fit into `room`.
    std::size_t fittingCount(Line line, float room) const {
        // Longer lines skip the measuring as a whole, and at most kLongestLine letters are ever
        // accepted, even when the width is unlimited.
        if (line.size() <= kLongestLine && width(line) <= room) return line.size();
        std::size_t low = 0;
        std::size_t high = std::min(line.size(), kLongestLine);
        while (low < high) {
            // Rounding up keeps the search moving: with low 3 and high 4 it tries 4, whereas
            // rounding down would try 3 again for ever.
            const std::size_t middle = (low + high + 1) / 2;
            if (width(line.first(middle)) <= room) {
                low = middle;
            } else {
                high = middle - 1;
            }
        }
        return low;
    }

    std::size_t wrapPoint(Line paragraph) const {
        const std::size_t count = fittingCount(paragraph, maxWidth);
        if (count == paragraph.size()) return count;
        // Goes back from the first letter that does not fit to the nearest blank. If 8 letters of
        // "hello world" fit, the break falls at index 5. A blank at index 0 is passed over, since
        // breaking there would give an empty line.
        for (std::size_t end = count; end > 0; --end) {
            if (paragraph[end].code == ' ') return end;
        }
        // A word wider than the line is broken inside. At least one letter is taken, or
        // breakIntoLines would never end in a very narrow box.
        return std::max<std::size_t>(count, 1);
    }

    void addLine(Line line, bool moreIsLeftOut) {
        if (!moreIsLeftOut && fittingCount(line, maxWidth) == line.size()) {
            lines.emplace_back(line.begin(), line.end());
            return;
        }
        const Letter ellipsis{U'…', line.empty() ? Color{} : line.back().color};
        // The ellipsis must fit too, so its width is set aside first. If that leaves no room, the
        // line is the ellipsis alone.
        const Line kept = line.first(fittingCount(line, maxWidth - width({&ellipsis, 1})));
        lines.emplace_back(kept.begin(), kept.end()).push_back(ellipsis);
        isCut = true;
    }

    const Font& font;
    float size;
    float maxWidth;
    std::size_t maxLines;
    bool isTooLow;
};

void addRuns(TextLayout& layout, const Fitting& fitting, Line line, float baseline) {
    const float width = fitting.width(line);
    const Label::Align align = layout.label.align;
    const float left = align == Label::Align::Left ? 0 : align == Label::Align::Center ? -width / 2 : -width;
    layout.size.x = std::max(layout.size.x, width);
    for (auto start = line.begin(); start != line.end();) {
        const auto end =
            std::find_if(start, line.end(), [&](Letter next) { return next.color != start->color; });
        const float offset = fitting.width({line.begin(), start});
        layout.runs.push_back({spell({start, end}), start->color, {left + offset, baseline}});
        start = end;
    }
}

void placeLines(TextLayout& layout, const Fitting& fitting) {
    const float lineHeight = layout.fontSize * kLineHeight;
    layout.size.y = lineHeight * float(fitting.lines.size());
    // Centres the block from the top of the first line's capitals to the last baseline. At size 32
    // the line height is 40 and capitals are about 23.3 high, so two lines get baselines at about
    // 8.4 and -31.6.
    float baseline = (layout.size.y - lineHeight - layout.fontSize * kCapitalHeight) / 2;
    for (const Letters& line : fitting.lines) {
        addRuns(layout, fitting, line, baseline);
        layout.shown += (layout.shown.empty() ? "" : " ") + spell(line);
        baseline -= lineHeight;
    }
}

}  // namespace

bool TextLayout::serves(const Label& other, Vec2 otherBox) const {
    // An open side may since have been given the very length that the text took.
    const auto same = [](float laidOut, float taken, float asked) {
        // A text laid out with an open width that took 120 also serves a box 120 wide; kSlack
        // makes room for the rounding.
        return asked == laidOut || (laidOut == 0 && asked == taken);
    };
    return same(box.x, size.x, otherBox.x) && same(box.y, size.y, otherBox.y) && label == other;
}

TextLayout layOutText(const Label& label, Vec2 box, const std::shared_ptr<Font>& font) {
    TextLayout layout{.label = label, .box = box, .font = font, .fontSize = std::max(label.size, 1.F)};
    const Letters letters = readLetters(label);
    const float smallest = std::max(label.minSize, 1.F);
    while (true) {
        Fitting fitting(*font, layout.fontSize, box);
        fitting.breakIntoLines(letters, label.wrap);
        // At the smallest size the result is taken even if it is cut or too high, which ends the
        // loop. A minSize above the label's size means a single attempt.
        if (fitting.fits() || layout.fontSize <= smallest) {
            placeLines(layout, fitting);
            // The joined lines stand only for a cut text; otherwise the full text replaces them,
            // with its own line breaks.
            if (!fitting.isCut) layout.shown = spell(letters);
            return layout;
        }
        // From 32 with a minSize of 24 the sizes tried are about 30.1, 28.3, 26.6 and 25, then
        // exactly 24.
        layout.fontSize = std::max(smallest, layout.fontSize * kShrinkFactor);
    }
}

}  // namespace platform
