/*
 * Reads from the running stage what a person would see, and keeps nothing between calls, so an
 * answer holds only until the stage changes. `nodes` walks the scene and the overlay and lists
 * what is visible, frontmost first; `find` and `faults` both go through that list, which is why
 * the first match of a target is the one in front. `find` tries names and places before shown
 * texts. `tree` walks the roots by itself, in the order of parent and child, to describe the
 * screen in failure messages.
 */
#include "tests/support/player/Screen.h"

#include <algorithm>
#include <ranges>

#include "engine/base/Strings.h"
#include "engine/scene/Director.h"
#include "engine/widget/CellView.h"
#include "engine/widget/ListView.h"

namespace support::screen {

using namespace engine;

namespace {

Inspection inspect(const Ref<Node>& node) {
    Inspection seen;
    node->inspect(seen);
    return seen;
}

// An item sits two levels below its list, inside the content node. The list must also know the
// node as an item, since a child of the content need not be one.
Ref<ListView> listHolding(const Ref<Node>& item) {
    const auto content = item->parent();
    const auto list = content ? content->parent().as<ListView>() : nullptr;
    return list && list->indexOf(item) ? list : nullptr;
}

std::vector<Ref<Node>> roots() {
    // The overlay comes second, which puts it in front of the scene once `nodes` turns the order
    // round.
    std::vector<Ref<Node>> both{director().scene(), director().overlay()};
    std::erase_if(both, [](const auto& root) { return !root; });
    return both;
}

void collect(const Ref<Node>& node, std::vector<Ref<Node>>& back_to_front) {
    // Hides the whole branch: children of an invisible node are not looked at.
    if (!node->visible()) return;
    auto children = node->ownChildren();
    // The items are taken from the list itself and reversed here, so that after the reversal in
    // `nodes` they run from the first on: A, B, C are gathered as C, B, A and end up as A, B, C. A
    // target that fits several items thus means the first.
    if (const auto list = children.empty() ? nullptr : listHolding(children.front())) {
        children = list->items();
        std::ranges::reverse(children);
    }
    // Children with a negative order lie behind their parent and the others before it: with -1, 0
    // and 2 the result is -1, the parent, 0, 2. The partition is stable, so each side keeps its
    // order.
    const auto in_front =
        std::ranges::stable_partition(children, [](const auto& child) { return child->zOrder() < 0; });
    std::for_each(children.begin(), in_front.begin(), [&](const auto& child) { collect(child, back_to_front); });
    back_to_front.push_back(node);
    for (const auto& child : in_front) collect(child, back_to_front);
}

// A node whose global order is 0 takes that of its nearest ancestor with another: a 0 under a
// parent of 5 counts as 5. With none up to the root it stays 0.
int layerOf(Ref<Node> node) {
    while (node->globalZOrder() == 0 && node->parent()) node = node->parent();
    return node->globalZOrder();
}

bool isCalled(const Ref<Node>& node, std::string_view step) {
    if (node->name() == step) return true;
    // A step such as "#3" means a place in a list or cell view; a "#" with no number after it can
    // only match as a name.
    const auto index = step.starts_with('#') ? parseNumber<int>(step.substr(1)) : std::nullopt;
    if (!index) return false;
    if (const auto list = listHolding(node)) return list->item(*index) == node;
    // A cell view names its cells by the places that they show.
    const auto content = node->parent();
    const auto cells = content ? content->parent().as<CellView>() : nullptr;
    return cells && cells->placeOf(node) == *index;
}

/// Whether the steps name ancestors of the node, in order. Nodes without a name may always be left out.
bool liesUnder(Ref<Node> node, std::vector<std::string_view> steps, bool gaps) {
    // Goes up from the parent and uses up the steps from the last to the first. For a button "buy"
    // in "panel" in "shop", the target "shop/buy" fails without `gaps`, because "panel" has a name
    // and is not the next step, and holds with them.
    for (node = node->parent(); node && !steps.empty(); node = node->parent()) {
        if (isCalled(node, steps.back())) {
            steps.pop_back();
        } else if (!gaps && !node->name().empty()) {
            return false;
        }
    }
    return steps.empty();
}

void describe(const Ref<Node>& node, int depth, std::string& out) {
    if (!node->visible()) return;
    const auto box = node->worldBox();
    out += fmt::format("{:{}}{}<{}> {:.0f},{:.0f} {:.0f}x{:.0f}", "", 2 * depth, node->name(), node->className(), box.x,
                       box.y, box.width, box.height);
    if (node->touchable()) out += " touchable";
    if (node->opacity() < 255) out += fmt::format(" opacity={}", node->opacity());
    const auto seen = inspect(node);
    // The format quotes and escapes the text, so a line break within it does not break the tree's
    // one line for each node.
    for (const auto& words : seen.texts) out += fmt::format(" {:?}", words.text);
    for (const auto& picture : seen.pictures) out += " " + picture;
    for (const auto& picture : seen.missing_pictures) out += " missing:" + picture;
    out += '\n';
    for (const auto& child : node->ownChildren()) describe(child, depth + 1, out);
}

bool hasPlaceholder(std::string_view text) {
    // "$name" and "$_x" count, while a price such as "$5" or a sign at the very end does not. The
    // byte is taken as unsigned because `isalpha` must not be given a negative value.
    const auto begins = [](char sign, unsigned char next) {
        return sign == '$' && (std::isalpha(next) || next == '_');
    };
    return std::ranges::adjacent_find(text, begins) != text.end();
}

bool hasMarkup(std::string_view text) {
    constexpr std::size_t kLongestTag = 12;
    // Each piece begins just after a "<", but for the first, which is dropped: otherwise "a>b"
    // would seem to hold a tag "a".
    return std::ranges::any_of(split(text, '<') | std::views::drop(1), [](std::string_view rest) {
        const auto tag = rest.substr(0, rest.find('>'));
        const auto plain = [](unsigned char byte) { return std::isgraph(byte) != 0; };
        // The size comparison makes sure that a ">" was found. So "<b>Hi" has a tag, while "a < b"
        // has none, and "<the player>" is spared for its blank.
        return !tag.empty() && tag.size() < rest.size() && tag.size() <= kLongestTag && std::ranges::all_of(tag, plain);
    });
}

bool hasChinese(std::string_view text) {
    return std::ranges::any_of(decodeUtf8(text), [](char32_t character) {
        // Punctuation counts too, so an English text with a Chinese comma or full-width mark left
        // in it is caught. The second range also takes in the full-width digits.
        const bool punctuation =
            (character >= U'、' && character <= U'】') || (character >= U'！' && character <= U'？');
        return punctuation || (character >= U'一' && character <= U'鿿');
    });
}

// Names one fault at most, the first that applies in this order, or gives null.
const char* faultOf(const Inspection::Words& words, bool english) {
    if (words.cut_off) return "is cut off by its box";
    if (hasPlaceholder(words.text)) return "has an unfilled name";
    if (hasMarkup(words.text)) return "shows raw markup";
    return english && hasChinese(words.text) ? "is not translated" : nullptr;
}

}  // namespace

std::vector<Ref<Node>> nodes() {
    std::vector<Ref<Node>> all;
    for (const auto& root : roots()) {
        // An index and not an iterator, as `collect` makes the vector grow. Each root is sorted
        // apart, so no global order lifts a node of the scene above the overlay. The sort is
        // stable and keeps the drawing order within a layer.
        const auto first = std::ssize(all);
        collect(root, all);
        std::ranges::stable_sort(all.begin() + first, all.end(), {}, layerOf);
    }
    std::ranges::reverse(all);
    return all;
}

std::vector<Ref<Node>> find(std::string_view target) {
    auto above = split(target, '/');
    const auto last = above.back();
    above.pop_back();

    std::vector<Ref<Node>> found;
    const auto all = nodes();
    // The strict reading goes first, and the one that skips named ancestors is tried only if that
    // finds nothing, so a loose match never joins an exact one.
    for (const bool gaps : {false, true}) {
        const auto named = [&](const auto& node) { return isCalled(node, last) && liesUnder(node, above, gaps); };
        if (found.empty()) std::ranges::copy_if(all, std::back_inserter(found), named);
    }
    const auto says = [&](const auto& node) {
        // The text must match as a whole, blanks aside. The full target is compared as well as its
        // last step, because a text may hold a slash: "3/5" would otherwise be sought as "5" under
        // "3". Unlike a name, a text that has faded out does not match.
        const auto text = node->shownColor().a > 0 ? withoutBlanks(ownText(node)) : "";
        return !text.empty() &&
               (text == withoutBlanks(target) || (text == withoutBlanks(last) && liesUnder(node, above, true)));
    };
    if (found.empty()) std::ranges::copy_if(all, std::back_inserter(found), says);
    return found;
}

std::string ownText(const Ref<Node>& node) {
    std::string all;
    for (const auto& words : inspect(node).texts) all += words.text;
    return all;
}

std::string textOf(const Ref<Node>& node) {
    // A node's own text hides that of its children, which are read only when it has none, as for a
    // button that holds a label. Their texts are joined with nothing between them.
    auto text = ownText(node);
    if (!text.empty()) return text;
    for (const auto& child : node->children()) {
        if (child->visible()) text += textOf(child);
    }
    return text;
}

std::string withoutBlanks(std::string_view text) {
    std::string rest(text);
    // Only the space and the line break go; tabs stay. Dropping single bytes does not harm UTF-8,
    // where neither occurs within a longer character.
    std::erase_if(rest, [](char byte) { return byte == ' ' || byte == '\n'; });
    return rest;
}

std::string tree() {
    std::string out;
    for (const auto& root : roots()) describe(root, 0, out);
    return out;
}

std::vector<std::string> faults(bool english, const std::vector<std::string>& accepted_texts) {
    std::vector<std::string> lines;
    for (const auto& node : nodes()) {
        if (node->shownColor().a == 0) continue;
        const auto seen = inspect(node);
        for (const auto& name : seen.missing_pictures) {
            lines.push_back(fmt::format("{}: the picture {} is missing", node->path(), name));
        }
        for (const auto& words : seen.texts) {
            const auto holds = [&](const std::string& part) { return words.text.find(part) != std::string::npos; };
            // An accepted part silences whatever is wrong with the text that holds it, being cut
            // off included, but not a missing picture. It is compared with its blanks, unlike the
            // texts of targets.
            const auto* fault = std::ranges::any_of(accepted_texts, holds) ? nullptr : faultOf(words, english);
            if (fault) lines.push_back(fmt::format("{}: \"{}\" {}", node->path(), words.text, fault));
        }
    }
    return lines;
}

}  // namespace support::screen
