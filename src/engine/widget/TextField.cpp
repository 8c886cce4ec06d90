/*
 * Edits a string of characters at a caret and shows it in one line or several. Input arrives in
 * `takeText`, `edit` changes the content, the composition or the caret, and `layOut` then derives
 * cells, lines, drawing blocks and scroll from them. Geometry such as `pointOf` and `indexAt`
 * reads those derived values, so a change of text, style or size has to be followed by `layOut`.
 * Indexes count cells, which match the content one to one only while nothing is being composed.
 */
#include "engine/widget/TextField.h"

#include <algorithm>

#include "engine/base/Runtime.h"
#include "engine/base/Strings.h"
#include "engine/render/PictureCache.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr char32_t kMask = U'•';
// Also kept free at the end of the lines, so that the caret fits behind the last character.
constexpr double kCaretWidth = 2;
constexpr double kBlinkPeriod = 1;

std::string textOf(std::span<const Cell> cells) {
    std::u32string characters;
    for (const auto& cell : cells) characters += cell.character;
    return encodeUtf8(characters);
}

}  // namespace

TextField::TextField(Size size, TextStyle style) : text_style(std::move(style)) {
    this->size(size).touchable(true);
    layOut();
}

Ref<Node> TextField::copy() const {
    const auto twin = copyOf(*this);
    // The composition belongs to the input under way on the original, so the twin is reset to the
    // committed text.
    if (twin && !composition.empty()) twin.as<TextField>()->text(text());
    return twin;
}

std::string TextField::text() const {
    return encodeUtf8(content);
}

TextField& TextField::text(std::string_view text) {
    content.clear();
    // Has to precede `insert`, which puts its text at the caret: an old index could lie beyond the
    // emptied content.
    caret = 0;
    insert(text);
    layOut();
    return *this;
}

TextField& TextField::placeholder(Placeholder placeholder) {
    hint = std::move(placeholder);
    layOut();
    return *this;
}

TextField& TextField::style(TextStyle style) {
    text_style = std::move(style);
    layOut();
    return *this;
}

TextField& TextField::align(Align align) {
    text_style.align = align;
    return style(text_style);
}

TextField& TextField::background(std::string_view picture) {
    backdrop = loadPicture(picture);
    return *this;
}

TextField& TextField::padding(double points) {
    margin = points;
    layOut();
    return *this;
}

TextField& TextField::maxLength(int characters) {
    max_length = std::max(0, characters);
    // Setting the text again passes it through the filter of `insert` under the new rule. This
    // also drops a composition and moves the caret to the end, but reports no `Changed`.
    return text(text());
}

TextField& TextField::password(bool on) {
    masked = on;
    return text(text());
}

TextField& TextField::numeric(bool on) {
    digits_only = on;
    return text(text());
}

TextField& TextField::multiline(bool on) {
    several_lines = on;
    return text(text());
}

TextField& TextField::onEdit(std::function<void(EditEvent)> handler) {
    edit_handler = std::move(handler);
    return *this;
}

void TextField::notify(EditEvent event) const {
    // A copy, because the handler may replace itself.
    if (const auto handler = edit_handler) guarded([&] { handler(event); });
}

bool TextField::editing() const {
    return director().input.focus().get() == this;
}

void TextField::beginEditing() {
    if (editing()) return;
    director().input.focus(this);
    // Follows the change of focus, because `scrollToCaret` scrolls only a field that is being
    // edited.
    layOut();
    notify(EditEvent::Began);
}

void TextField::endEditing() {
    // `Ended` is not reported here, but when `FocusLost` reaches `takeText`.
    director().input.releaseFocus(*this);
}

void TextField::react(const TouchEvent& event) {
    if (event.phase != TouchPhase::Ended) return;
    // During a composition the index would count its cells too, and would not fit the content.
    if (composition.empty()) caret = indexAt(toLocal(event.pos));
    // Needed even though `beginEditing` lays out as well, since that returns early when the field
    // already has the focus.
    layOut();
    beginEditing();
}

void TextField::takeText(const TextInput& input) {
    using enum TextInput::Kind;
    // While it composes, the keys belong to the input method.
    if (!composition.empty() && input.kind != Insert && input.kind != Compose && input.kind != FocusLost) return;
    if (input.kind == Return && !several_lines) {
        notify(EditEvent::Return);
        return endEditing();
    }

    const auto before = content;
    edit(input);
    layOut();
    // A composition alone leaves the content as it was, so it is not reported until it is
    // inserted. The handler runs after the layout and finds the field up to date.
    if (content != before) notify(EditEvent::Changed);
    if (input.kind == FocusLost) notify(EditEvent::Ended);
}

void TextField::edit(const TextInput& input) {
    using enum TextInput::Kind;
    switch (input.kind) {
        case Insert: return insert(input.text);
        case Return: return insert("\n");
        case Compose: composition = decodeUtf8(input.text); return;
        case FocusLost: return composition.clear();
        case Backspace:
            if (caret > 0) content.erase(--caret, 1);
            return;
        // With the caret at the end this erases nothing.
        case Delete: content.erase(caret, 1); return;
        case Left: caret -= caret > 0; return;
        case Right: caret += caret < content.size(); return;
        // The lines are those of the last layout, which still fit because no composition is open
        // when this key gets through.
        case Home: caret = lines[lineOf(caret)].begin; return;
        case End: caret = lines[lineOf(caret)].end; return;
    }
}

void TextField::insert(std::string_view typed) {
    composition.clear();
    std::u32string accepted;
    for (auto character : decodeUtf8(typed)) {
        // With a limit of 5 and "abc" present, typing "defg" adds only "de".
        if (max_length > 0 && content.size() + accepted.size() >= max_length) break;
        // The replacement comes before the filter, which drops other control characters: in a
        // single line, "a\r\nb" becomes "a b".
        if (character == U'\t' || (character == U'\n' && !several_lines)) character = U' ';
        const bool printable = (character >= U' ' && character != 0x7F) || character == U'\n';
        if (digits_only ? character >= U'0' && character <= U'9' : printable) accepted += character;
    }
    content.insert(caret, accepted);
    caret += accepted.size();
}

Rect TextField::view() const {
    const double above = several_lines ? margin : 0;
    // A field of 200 by 40 with a margin of 10 gives 180 by 40 in a single line, and 180 by 20
    // with several.
    return {margin, above, std::max(0.0, size().width - 2 * margin), std::max(0.0, size().height - 2 * above)};
}

void TextField::layOut() {
    auto shown = content;
    shown.insert(caret, composition);
    // One mask for each character keeps the indexes the same as in the unmasked text.
    if (masked) shown.assign(shown.size(), kMask);
    cells = measure(shown, text_style);
    lines = breakLines(cells, several_lines ? view().width - kCaretWidth : kUnlimited);
    line_blocks.clear();
    for (const auto& line : lines) {
        line_blocks.emplace_back(textOf(std::span(cells).subspan(line.begin, line.end - line.begin)), text_style);
    }

    auto hint_style = text_style;
    hint_style.size = hint.font_size.value_or(text_style.size);
    hint_style.wraps = several_lines;
    hint_block = TextBlock(hint.text, hint_style, view().size());

    // Restarts the blinking, so that the caret is visible right after each key or tap.
    caret_since = runtime().clock.monotonic();
    scrollToCaret();
}

void TextField::scrollToCaret() {
    // At rest, the field shows the beginning of its text.
    if (!editing()) {
        scroll = 0;
        return;
    }

    const auto area = view();
    const auto box = caretBox();
    if (several_lines) {
        scroll += std::max(0.0, area.y - box.y) - std::max(0.0, box.top() - area.top());
    } else {
        // Adds what sticks out on the right and takes off what sticks out on the left: a caret
        // ending at 205 in a view ending at 190 raises the scroll by 15.
        scroll += std::max(0.0, box.right() - area.right()) - std::max(0.0, area.x - box.x);
    }
    const double excess =
        several_lines ? lines.size() * lineHeight() - area.height : lines[0].width + kCaretWidth - area.width;
    // After a deletion this pulls the text back, so that no needless gap stays behind its end.
    scroll = std::clamp(scroll, 0.0, std::max(0.0, excess));
}

std::size_t TextField::lineOf(std::size_t index) const {
    // Finds the last line that begins at or before the index. With lines beginning at 0, 5 and 9,
    // index 5 is in the second one, so a gap at a wrap counts as the start of the next line.
    return std::ranges::upper_bound(lines, index, {}, &Line::begin) - lines.begin() - 1;
}

Vec2 TextField::lineOrigin(std::size_t line) const {
    const auto area = view();
    const double free_width = std::max(0.0, area.width - kCaretWidth - lines[line].width);
    double free_height = area.height - lines.size() * lineHeight();
    // Text that is too tall starts at the top and runs out below, where scrolling reaches it. A
    // single line may have negative room, and then sticks out by its alignment.
    if (several_lines) free_height = std::max(0.0, free_height);
    const double top = area.top() - free_height * (1 - shareBelow(text_style.vertical_align));
    const Vec2 origin(area.x + free_width * shareBefore(text_style.align), top - (line + 1) * lineHeight());
    return origin + (several_lines ? Vec2(0, scroll) : Vec2(-scroll, 0));
}

Vec2 TextField::pointOf(std::size_t index) const {
    const auto line = lineOf(index);
    const auto begin = lines[line].begin;
    auto point = lineOrigin(line) + Vec2(widthOf(std::span(cells).subspan(begin, index - begin)), 0);
    // Blanks may hang over the end of a wrapped line.
    if (several_lines) point.x = std::min(point.x, view().right() - kCaretWidth);
    return point;
}

Rect TextField::caretBox() const {
    auto point = pointOf(caret + composition.size());
    // In an empty field the caret stands where the placeholder begins, rather than across it.
    if (cells.empty()) point.x -= hint_block.textSize().width * shareBefore(text_style.align);
    return {point, {kCaretWidth, lineHeight()}};
}

std::size_t TextField::indexAt(Vec2 local) const {
    std::size_t line = 0;
    while (line + 1 < lines.size() && local.y < lineOrigin(line).y) ++line;
    auto index = lines[line].begin;
    // Stops at the gap nearest to the finger: with cells 10 wide from x = 0, a tap at 14 gives
    // index 1 and one at 16 gives 2.
    for (double x = lineOrigin(line).x; index < lines[line].end && local.x > x + cells[index].width / 2; ++index) {
        x += cells[index].width;
    }
    return index;
}

void TextField::inspect(Inspection& inspection) const {
    if (cells.empty()) {
        inspection.texts.push_back({hint.text, hint_block.cutOff()});
    } else {
        // Taken from the cells, so a password field reports its masks and an open composition is
        // included.
        inspection.texts.push_back({textOf(cells)});
    }
    backdrop.inspect(inspection);
}

void TextField::draw(Canvas& canvas, const Paint& paint) {
    auto plain = paint;
    // The picture fades with the node but does not take on the colour of the letters.
    plain.color = kWhite.withAlpha(paint.color.a);
    backdrop.draw(canvas, Rect(size()), plain);
    if (cells.empty()) {
        plain.transform = paint.transform * Transform::translation(view().origin());
        hint_block.draw(canvas, plain.tinted(hint.color));
    }
    canvas.clipped(view(), paint.transform, [&] { drawContent(canvas, paint); });
}

void TextField::drawContent(Canvas& canvas, const Paint& paint) const {
    for (std::size_t line = 0; line < lines.size(); ++line) {
        auto placed = paint;
        placed.transform = paint.transform * Transform::translation(lineOrigin(line));
        line_blocks[line].draw(canvas, placed);
    }
    // Underlines what is still being composed, cell by cell, because it may run over several
    // lines.
    for (auto i = caret; i < caret + composition.size(); ++i) {
        canvas.fillRect(Rect(pointOf(i), Size(cells[i].width, 1)), paint);
    }
    const double phase = std::fmod(runtime().clock.monotonic() - caret_since, kBlinkPeriod);
    // Shown in the first half of each period: at 0.3 seconds and again at 1.2, but not at 0.7.
    if (editing() && phase < kBlinkPeriod / 2) canvas.fillRect(caretBox(), paint);
}

}  // namespace engine
