#include "tests/support/player/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include <fmt/format.h>

#include "engine/display/Snapshot.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/widget/Button.h"
#include "engine/widget/CellView.h"
#include "engine/widget/CheckBox.h"
#include "engine/widget/DigitStrip.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Panel.h"
#include "engine/widget/RichFlow.h"
#include "engine/widget/Text.h"
#include "engine/widget/TextField.h"
#include "tests/support/player/Screen.h"

namespace support::layout {

using namespace engine;

namespace {

/// Points by which a box may stray over another, or over an edge, before a player sees it.
constexpr double kSlack = 2;
/// A text may cross no more than this of another thing before they are said to overlap.
constexpr double kTouch = 3;
/// The share of a line's height above and below the letters, which may touch what lies there.
constexpr double kLeading = 0.12;
/// Parts of one widget, such as a count on its icon or a frame on its portrait, lie in a node no larger than this both
/// ways.
constexpr double kWidgetSide = 128;
/// A picture behind words that is larger than this either way is a backdrop, a light or a frame, not an icon that
/// the words would hide.
constexpr double kIconSide = 160;
/// Letters are read against what lies behind them when at least this ratio of luminance stands between them.
constexpr double kLeastContrast = 3;
/// A text may shrink to this share of its style's size.
constexpr double kLeastShrink = 0.75;
/// A panel with less than this share of itself on the screen is parked off it, as a drawer slid away.
constexpr double kLeastOnScreen = 0.25;
/// A box smaller than this both ways is too small to be a list that a player looks into.
constexpr Size kSmallestBox{80, 60};
/// A titled panel smaller than this either way is a label's plate, not a panel that holds something.
constexpr Size kSmallestPanel{200, 120};
/// A control is covered when more than this share of it lies under another.
constexpr double kMostCovered = 0.25;
/// Points across a control, each way, at which a tap is tried.
constexpr int kTapsAcross = 8;
/// A picture over words hides them when it changes at least this share of their pixels.
constexpr double kMostHidden = 0.5;
/// Colours that differ by less than this in every channel look the same: the faint edge of a glow or a shadow.
constexpr int kLeastSeenDifference = 24;
/// Drags that a player may give a list to bring its end into view, a page or a card at a time.
constexpr int kMostDrags = 200;
/// The share of a list that the picture behind it covers when it is the list's well, drawn there to hold it.
constexpr double kLeastWellCover = 0.5;
/// Points by which a list's cell may lie over the frame of its well.
constexpr double kWellFrame = 6;

/// Words as they are drawn, by a label or as the title of a picture.
struct Words {
    Ref<Node> node;
    std::string text;
    /// Where the letters stand on the screen.
    Rect ink;
    Color color;
    double size = 0;
    double style_size = 0;
    std::optional<Outline> outline;
    bool cut_off = false;
    /// Rich content and digits from pictures have no one colour or style.
    bool plain = true;
    /// The place in the drawing, from the front.
    std::size_t order = 0;
    /// The part of the letters that the screen and the clipping nodes around them let show.
    Rect shown;
    /// Each run of rich content in its own colour and size, read as a plain label is.
    std::vector<Words> runs;
};

/// A picture or a button, which words must not run over unless it lies behind them whole.
struct Shape {
    Ref<Node> node;
    Rect box;
    std::size_t order = 0;
    bool button = false;
    /// The view that scrolls it, if any.
    Ref<ScrollView> scroller;
};

/// Whether a player tells the two colours apart.
bool seenApart(Color one, Color other) {
    const auto apart = [](std::uint8_t a, std::uint8_t b) { return std::abs(int(a) - int(b)) >= kLeastSeenDifference; };
    return apart(one.r, other.r) || apart(one.g, other.g) || apart(one.b, other.b);
}

bool isWithin(Ref<Node> node, const Ref<Node>& ancestor) {
    while (node && node != ancestor) node = node->parent();
    return bool(node);
}

/// The pieces of a label's rich content are read with the label.
bool isInsideText(Ref<Node> node) {
    while ((node = node->parent())) {
        if (node.as<Text>()) return true;
    }
    return false;
}

bool related(const Ref<Node>& one, const Ref<Node>& other) {
    return isWithin(one, other) || isWithin(other, one);
}

Ref<Node> commonAncestor(const Ref<Node>& one, const Ref<Node>& other) {
    for (auto node = one; node; node = node->parent()) {
        if (isWithin(other, node)) return node;
    }
    return nullptr;
}

/// Whether `node` or one of its ancestors, up to the root, is called `name`, or ends its path so.
bool isCalledOrWithin(Ref<Node> node, const std::string& name, const Ref<Node>& root) {
    for (; node; node = node == root ? nullptr : node->parent()) {
        if (node->name() == name) return true;
        const auto path = node->path();
        if (path.size() > name.size() && path.ends_with(name) && path[path.size() - name.size() - 1] == '/')
            return true;
    }
    return false;
}

/// Whether the declaration names `other`, or a node around it: it may name several, each a pair with the node that
/// declares it, parted by ", ", as a wall that runs along the foot of a tower and of its side.
bool names(const DeliberateOverlap& word, const Ref<Node>& other, const Ref<Node>& root) {
    constexpr std::string_view kApart = ", ";
    for (std::string_view rest = word.over; !rest.empty();) {
        const auto end = std::min(rest.find(kApart), rest.size());
        if (end > 0 && isCalledOrWithin(other, std::string(rest.substr(0, end)), root)) return true;
        rest.remove_prefix(std::min(rest.size(), end + kApart.size()));
    }
    return false;
}

/// Whether the layout says that `one`, or a node around it, lies over `other`, or a node around that, on purpose.
bool declaredOver(Ref<Node> one, const Ref<Node>& other, const Ref<Node>& root) {
    for (; one; one = one == root ? nullptr : one->parent()) {
        const auto* word = one->findState<DeliberateOverlap>();
        if (word && names(*word, other, root)) return true;
    }
    return false;
}

/// Whether the layout declares the pair, either way round.
bool deliberate(const Ref<Node>& one, const Ref<Node>& other, const Ref<Node>& root) {
    return declaredOver(one, other, root) || declaredOver(other, one, root);
}

/// An effect that passes over the screen for a moment, while it plays. One that has come to rest stays in the picture.
bool isPassing(const Node& node) {
    const auto* word = node.findState<DeliberateOverlap>();
    return word && word->passing && node.acting();
}

/// An effect that points at the node it stands on, such as a tutorial's finger and its ring.
bool isPointing(const Node& node) {
    const auto* word = node.findState<DeliberateOverlap>();
    return word && word->pointing;
}

/// An effect that is not in the picture at rest: one passing over the screen, or one pointing at what it stands on.
bool isEffect(const Node& node) {
    return isPassing(node) || isPointing(node);
}

bool isWithinEffect(Ref<Node> node, const Ref<Node>& root) {
    for (; node; node = node == root ? nullptr : node->parent()) {
        if (isEffect(*node)) return true;
    }
    return false;
}

/// A layer that keeps touches from all the screen but what it points at, on purpose.
bool isDeclaredShield(const Node& node) {
    const auto* word = node.findState<DeliberateOverlap>();
    return word && word->shield;
}

Ref<ScrollView> scrollerAround(Ref<Node> node, const Ref<Node>& root) {
    while (node && node != root && (node = node->parent())) {
        if (const auto view = node.as<ScrollView>()) return view;
    }
    return nullptr;
}

/// The part of the screen that a node may show itself in, and the clipping node that narrows it, if any. Scrolling
/// views are passed over: their contents are meant to be cut at their edges.
struct Window {
    Rect box;
    Ref<Node> clipper;
};

Window windowOf(Ref<Node> node) {
    Window window{Rect(screenSize()), nullptr};
    while (node->globalZOrder() == 0 && (node = node->parent())) {
        if (!node->clips() || node.as<ScrollView>()) continue;
        const auto cut = window.box.intersection(node->worldBox());
        if (cut != window.box && !window.clipper) window.clipper = node;
        window.box = cut;
    }
    return window;
}

/// The part of the screen that a node shows in, scrolling views included: what they scroll out is not seen.
Rect shownWindow(Ref<Node> node) {
    Rect window(screenSize());
    while (node->globalZOrder() == 0 && (node = node->parent())) {
        if (node->clips()) window = window.intersection(node->worldBox());
    }
    return window;
}

/// Whether a node lies in a large panel that is parked almost wholly off the screen, where a player sees none of it.
bool isParkedOff(Ref<Node> node, const Ref<Node>& root) {
    const Rect screen(screenSize());
    for (; node && node != root; node = node->parent()) {
        // A scroller's content may be far larger than the screen on purpose.
        if (node.as<ScrollView>() || (node->parent() && node->parent().as<ScrollView>())) continue;
        const auto box = node->worldBox();
        if (box.width < kSmallestBox.width || box.height < kSmallestBox.height) continue;
        const auto seen = box.intersection(screen);
        if (seen.width * seen.height < kLeastOnScreen * box.width * box.height) return true;
    }
    return false;
}

/// Whether a node is drawn turned, so that its box on the screen is larger than what it draws, as a road or a ray.
bool isTurned(const Node& node) {
    const auto transform = node.toScreen();
    const auto across = transform.apply({1, 0}) - transform.apply({0, 0});
    return std::abs(across.y) > 0.01 * std::abs(across.x) + 1e-9;
}

bool holds(const Rect& outer, const Rect& inner, double slack = kSlack) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.right() <= outer.right() + slack &&
           inner.top() <= outer.top() + slack;
}

/// A mask that dims and shuts all that was drawn before it, as a pop-up's over the screen that opened it.
bool isVeil(const Node& node) {
    const auto* word = node.findState<DeliberateOverlap>();
    return word && word->veil;
}

/// The place in the drawing, from the front, of the frontmost veil under `root` that lies over the whole screen: what
/// lies behind it is a screen left behind the one in front.
std::optional<std::size_t> frontVeil(const std::vector<Ref<Node>>& front_to_back, const Ref<Node>& root) {
    for (std::size_t order = 0; order < front_to_back.size(); ++order) {
        const auto& node = front_to_back[order];
        if (isVeil(*node) && isWithin(node, root) && holds(node->worldBox(), Rect(screenSize()))) return order;
    }
    return std::nullopt;
}

bool crosses(const Rect& one, const Rect& other) {
    const auto both = one.intersection(other);
    return both.width >= kTouch && both.height >= kTouch;
}

/// The letters of a block of lines in a node's space, without the room above and below them.
Rect inkOf(const Node& node, Rect lines, double font_size) {
    const double leading = std::min(kLeading * font_size, lines.height / 4);
    lines.y += leading;
    lines.height -= 2 * leading;
    return node.toScreen().bounds(lines);
}

/// The runs of a label's rich content, each named by the label and its words, in the colour and size that it is drawn
/// in.
std::vector<Words> runsOf(const Ref<Text>& label) {
    const auto flow = label->rich().as<RichFlow>();
    if (!flow) return {};
    std::vector<Words> runs;
    for (const auto& piece : flow->pieces()) {
        const auto run = piece.as<Text>();
        if (!run || !run->visible() || run->text().empty()) continue;
        runs.push_back({.node = label,
                        .text = flow->text(),
                        .ink = inkOf(*run, run->linesBox(), run->shownFontSize()),
                        .color = run->shownColor(),
                        .size = run->shownFontSize(),
                        .style_size = run->shownFontSize() / flow->fit(),
                        .outline = run->style().outline});
    }
    return runs;
}

std::optional<Words> wordsOf(const Ref<Node>& node) {
    if (const auto label = node.as<Text>()) {
        if (label->text().empty() && !label->rich()) return std::nullopt;
        const bool plain = !label->rich();
        Inspection seen;
        label->inspect(seen);
        return Words{.node = node,
                     .text = plain ? label->text() : screen::textOf(node),
                     .ink = inkOf(*label, label->linesBox(), label->shownFontSize()),
                     .color = label->shownColor(),
                     .size = label->shownFontSize(),
                     .style_size = label->fontSize(),
                     .outline = label->style().outline,
                     .cut_off = !seen.texts.empty() && seen.texts.front().cut_off,
                     .plain = plain,
                     .runs = runsOf(label)};
    }
    if (const auto strip = node.as<DigitStrip>()) {
        Inspection seen;
        strip->inspect(seen);
        if (seen.texts.empty() || seen.texts.front().text.empty()) return std::nullopt;
        return Words{.node = node, .text = seen.texts.front().text, .ink = node->worldBox(), .plain = false};
    }
    const auto image = node.as<Image>();
    if (!image || image->title().empty()) return std::nullopt;
    Inspection seen;
    image->inspect(seen);
    return Words{.node = node,
                 .text = image->title(),
                 .ink = inkOf(*image, image->titleBox(), image->titleFontSize()),
                 .color = image->shownColor() * image->titleColor(),
                 .size = image->titleFontSize(),
                 .style_size = image->titleStyle().size,
                 .outline = image->titleStyle().outline,
                 .cut_off = !seen.texts.empty() && seen.texts.back().cut_off};
}

bool isControl(const Ref<Node>& node) {
    if (!node->touchable() || node.as<ScrollView>() || node.as<TextField>()) return false;
    const auto widget = node.as<Widget>();
    return node.as<Button>() || node.as<CheckBox>() || (widget && widget->hasTouchHandler());
}

/// A touchable node that draws nothing of its own.
bool isTapArea(const Ref<Node>& node) {
    if (node.as<Button>() || node.as<ScrollView>()) return false;
    Inspection seen;
    node->inspect(seen);
    const auto panel = node.as<Panel>();
    return seen.pictures.empty() && seen.texts.empty() && (!panel || panel->fill().a == 0);
}

/// A control as large as much of the screen is a shield against taps elsewhere, not something to aim at.
bool isShield(const Ref<Node>& node) {
    const auto box = node->worldBox();
    const auto screen = screenSize();
    return box.width * box.height >= 0.6 * screen.width * screen.height;
}

std::string quoted(const Words& words) {
    constexpr std::size_t kLongest = 40;
    auto text = words.text;
    std::ranges::replace(text, '\n', ' ');
    if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
    return fmt::format("{} \"{}\"", words.node->path(), text);
}

double luminance(Color color) {
    const auto linear = [](std::uint8_t channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
}

double contrast(Color one, Color other) {
    // By value: the two-argument form would hand back references to the temporaries.
    const auto [dark, light] = std::minmax({luminance(one), luminance(other)});
    return (light + 0.05) / (dark + 0.05);
}

/// The middle of the contrasts between the letters and the pixels behind them; absent when none are on the picture.
std::optional<double> contrastBehind(const Words& words, const Bitmap& behind) {
    const auto area = words.shown.intersection(Rect(0, 0, behind.width(), behind.height()));
    if (area.empty()) return std::nullopt;
    constexpr int kSamples = 16;
    std::vector<double> ratios;
    for (int i = 0; i < kSamples; ++i) {
        for (int j = 0; j < kSamples / 2; ++j) {
            const int x = static_cast<int>(area.x + area.width * (i + 0.5) / kSamples);
            const int y = static_cast<int>(area.y + area.height * (j + 0.5) / (kSamples / 2));
            ratios.push_back(contrast(words.color, behind.at(x, behind.height() - 1 - y)));
        }
    }
    const auto middle = ratios.begin() + std::ssize(ratios) / 2;
    std::ranges::nth_element(ratios, middle);
    return *middle;
}

class Checker {
public:
    Checker(const Ref<Node>& root, const Bitmap* behind, const std::vector<Accepted>& accepted)
        : root(root), behind(behind), accepted(accepted) {
        const auto all = screen::nodes();
        const auto veil = frontVeil(all, root);
        for (std::size_t order = 0; order < all.size(); ++order) {
            const auto& node = all[order];
            orders.emplace(node.get(), order);
            if ((veil && order > *veil) || !isWithin(node, root) || node->shownColor().a == 0 || isInsideText(node) ||
                isParkedOff(node, root) || isWithinEffect(node, root))
                continue;
            const auto window = shownWindow(node);
            if (auto found = wordsOf(node)) {
                found->order = order;
                found->shown = found->ink.intersection(window);
                for (auto& run : found->runs) run.shown = run.ink.intersection(window);
                words.push_back(std::move(*found));
            }
            Inspection seen;
            node->inspect(seen);
            const bool picture = !seen.pictures.empty() && !node.as<DigitStrip>() && !node.as<Text>();
            if ((picture || node.as<Button>()) && !node->worldBox().intersection(window).empty())
                shapes.push_back({node, node->worldBox().intersection(window), order, bool(node.as<Button>()),
                                  scrollerAround(node, root)});
            if (isControl(node) && !isShield(node)) controls.push_back(node);
            if (const auto view = node.as<ScrollView>()) views.push_back(view);
            if (const auto image = node.as<Image>()) {
                if (auto panel = titledPanel(image, order)) panels.push_back(std::move(*panel));
            }
        }
        // What an effect points at is something for the player to tap, whatever it is.
        for (const auto& node : all) {
            if (!isPointing(*node) || !node->visible() || !isWithin(node, root) || !node->parent()) continue;
            const auto target = node->parent();
            targets.push_back(target);
            if (!isShield(target) && std::ranges::find(controls, target) == controls.end()) controls.push_back(target);
        }
        std::erase_if(words, [this](const Words& text) { return isInADrawerUnderCover(text.node); });
        std::erase_if(controls, [this](const auto& control) { return isInADrawerUnderCover(control); });
        std::erase_if(views, [this](const auto& view) { return isInADrawerUnderCover(view); });
        report.checked = static_cast<int>(words.size() + controls.size() + views.size());
    }

    Report run() {
        for (std::size_t i = 0; i < words.size(); ++i) {
            overlaps(i);
            cut(words[i]);
            if (words[i].plain) legible(words[i]);
            for (const auto& run : words[i].runs) legible(run);
        }
        for (const auto& control : controls) {
            offScreen(control);
            reached(control);
        }
        for (const auto& shape : shapes) hidden(shape);
        for (const auto& view : views) {
            // A view that the drag of one before it took down, as a page turned redraws what the page shows, is gone
            // from the screen, and the one in its place is read at the next look.
            if (!isWithin(view, root)) continue;
            empty(view);
            scrollsToEnd(view);
        }
        for (const auto& panel : panels) bare(panel);
        return std::move(report);
    }

private:
    /// A picture large enough to hold something, titled by itself or by a tag among its children, as a panel of
    /// enemies or of rewards.
    struct TitledPanel {
        Ref<Image> image;
        std::size_t order = 0;
        /// The child that names it, if it is not titled itself.
        Ref<Node> tag;
        std::string title;
    };

    static std::optional<TitledPanel> titledPanel(const Ref<Image>& image, std::size_t order) {
        const auto box = image->worldBox();
        if (box.width < kSmallestPanel.width || box.height < kSmallestPanel.height) return std::nullopt;
        if (!image->title().empty()) return TitledPanel{image, order, nullptr, image->title()};
        for (const auto& child : image->ownChildren()) {
            const auto tag = child.as<Image>();
            if (tag && tag->visible() && !tag->title().empty()) return TitledPanel{image, order, tag, tag->title()};
        }
        return std::nullopt;
    }

    /// Whether the node lies in a drawer slid partly off the screen and under a picture drawn over it, as a panel that
    /// comes out from behind another: a player sees none of it.
    bool isInADrawerUnderCover(Ref<Node> node) const {
        const Rect screen(screenSize());
        for (; node && node != root; node = node->parent()) {
            // What a view scrolls, such as a world's layers far wider than the screen, is no drawer.
            const auto order = orders.find(node.get());
            if (order == orders.end() || node.as<ScrollView>() || scrollerAround(node, root)) continue;
            const auto box = node->worldBox();
            if (box.width < kSmallestBox.width || box.height < kSmallestBox.height || holds(screen, box)) continue;
            const auto seen = box.intersection(screen);
            const auto hides = [&](const Shape& shape) {
                const auto under = shape.box.intersection(seen);
                return shape.order < order->second && !related(shape.node, node) &&
                       under.width * under.height >= (1 - kLeastOnScreen) * seen.width * seen.height;
            };
            if (std::ranges::any_of(shapes, hides)) return true;
        }
        return false;
    }

    /// The points of what `under` draws that `over` draws on, in colours that a player tells apart, where their boxes
    /// cross: the clear corners of a round picture's box and the faint edge of a glow hide nothing.
    double hiddenArea(const Shape& over, const Shape& under) {
        if (!stage) stage = captureStage();
        const auto hide = [](const Shape& shape) {
            const auto opacity = shape.node->opacity();
            shape.node->opacity(0);
            return opacity;
        };
        const auto over_opacity = hide(over);
        const auto without_over = captureStage();
        const auto under_opacity = hide(under);
        const auto without_both = captureStage();
        under.node->opacity(under_opacity);
        over.node->opacity(over_opacity);
        const Rect screen(screenSize());
        const double sx = stage->width() / screen.width;
        const double sy = stage->height() / screen.height;
        const auto area = over.box.intersection(under.box).intersection(screen);
        int hidden = 0;
        for (int y = static_cast<int>(area.y * sy); y < static_cast<int>(area.top() * sy); ++y) {
            for (int x = static_cast<int>(area.x * sx); x < static_cast<int>(area.right() * sx); ++x) {
                const int row = stage->height() - 1 - y;
                hidden += seenApart(stage->at(x, row), without_over.at(x, row)) &&
                          seenApart(without_over.at(x, row), without_both.at(x, row));
            }
        }
        return hidden / (sx * sy);
    }

    /// Whether the picture hides most of the area, rather than letting it show through a clear middle, as a frame.
    bool hidesMostOf(const Shape& shape, const Rect& area) {
        if (!stage) stage = captureStage();
        const auto opacity = shape.node->opacity();
        shape.node->opacity(0);
        const auto without = captureStage();
        shape.node->opacity(opacity);
        const Rect screen(screenSize());
        const double sx = stage->width() / screen.width;
        const double sy = stage->height() / screen.height;
        const auto shown = area.intersection(screen);
        int changed = 0;
        int all = 0;
        for (int y = static_cast<int>(shown.y * sy); y < static_cast<int>(shown.top() * sy); ++y) {
            for (int x = static_cast<int>(shown.x * sx); x < static_cast<int>(shown.right() * sx); ++x) {
                const int row = stage->height() - 1 - y;
                changed += stage->at(x, row) != without.at(x, row);
                ++all;
            }
        }
        return all > 0 && changed >= kMostHidden * all;
    }

    /// Whether the layout declares the pair, or the journey accepts it, either way round.
    bool meant(const Ref<Node>& one, const Ref<Node>& other) const {
        const auto names = [&](const Accepted& pair) {
            return (isCalledOrWithin(one, pair.one, root) && isCalledOrWithin(other, pair.other, root)) ||
                   (isCalledOrWithin(one, pair.other, root) && isCalledOrWithin(other, pair.one, root));
        };
        return deliberate(one, other, root) || std::ranges::any_of(accepted, names);
    }

    void fault(const char* rule, std::string what) {
        // Unnamed siblings share a path: the same words twice would tell nothing more.
        const auto same = [&](const Fault& seen) { return seen.rule == rule && seen.what == what; };
        if (std::ranges::none_of(report.faults, same)) report.faults.push_back({rule, std::move(what)});
    }

    /// Parts of one small widget, such as a count on its icon's corner, or a pair that the layout declares.
    bool partOfOneWidget(const Ref<Node>& one, const Ref<Node>& other) const {
        if (related(one, other) || meant(one, other)) return true;
        const auto common = commonAncestor(one, other);
        if (!common || common == root) return false;
        const auto box = common->worldBox();
        return common.as<Button>() || (box.width <= kWidgetSide && box.height <= kWidgetSide);
    }

    void overlaps(std::size_t index) {
        const auto& text = words[index];
        // Words against words once for each pair, the later against the earlier.
        for (std::size_t other = index + 1; other < words.size(); ++other) {
            const auto& next = words[other];
            if (next.node == text.node || !crosses(text.shown, next.shown) || related(text.node, next.node) ||
                meant(text.node, next.node))
                continue;
            fault("overlap", fmt::format("{} runs into {}", quoted(text), quoted(next)));
        }
        for (const auto& shape : shapes) {
            if (shape.node == text.node || !crosses(text.shown, shape.box)) continue;
            if (partOfOneWidget(text.node, shape.node) || isBehind(shape, text)) continue;
            if (shape.order < text.order && holds(shape.box, text.shown, 0)) {
                if (!hidesMostOf(shape, text.shown)) continue;
                fault("covered", fmt::format("{} lies under {}, drawn over it", quoted(text), shape.node->path()));
            } else {
                fault("overlap", fmt::format("{} crosses {}", quoted(text), shape.node->path()));
            }
        }
    }

    /// An icon, a portrait or a control under a picture or a button drawn over it, unless the two are parts of one
    /// widget or the layout declares the pair.
    void hidden(const Shape& under) {
        const bool hideable = under.button || isControl(under.node) || !isBackdrop(under);
        if (!hideable || isTurned(*under.node) || isInADrawerUnderCover(under.node)) return;
        for (const auto& over : shapes) {
            if (over.order >= under.order || !crosses(over.box, under.box) || isTurned(*over.node)) continue;
            // A world that scrolls under what stands over it brings its part out from under it.
            if (under.scroller && !isWithin(over.node, under.scroller)) continue;
            if (partOfOneWidget(over.node, under.node)) continue;
            // A picture that lies on another whole stands on it as words stand on their background; a control on a
            // control is still a control hidden.
            if (holds(under.box, over.box) && !(isControl(over.node) && isControl(under.node))) continue;
            if (hiddenArea(over, under) < kTouch * kTouch) continue;
            fault("overlap", fmt::format("{} lies over {}", over.node->path(), under.node->path()));
        }
    }

    /// A picture drawn before the words is their background when they lie on it whole, or when it is too large to be
    /// an icon that they hide part of. A button or a picture drawn over the words always hides them.
    bool isBehind(const Shape& shape, const Words& text) const {
        if (shape.order < text.order) return false;
        if (holds(shape.box, text.shown)) return true;
        // A world that scrolls under the words, as a city under its buttons, is no icon of theirs; nor is a turned
        // picture, such as a road, whose box is mostly empty.
        if (shape.scroller && !isWithin(text.node, shape.scroller)) return true;
        if (isTurned(*shape.node)) return true;
        return !shape.button && isBackdrop(shape);
    }

    static bool isBackdrop(const Shape& shape) { return shape.box.width > kIconSide || shape.box.height > kIconSide; }

    void cut(const Words& text) {
        if (text.cut_off) fault("cut", fmt::format("{} is cut off by its box", quoted(text)));
        if (scrollerAround(text.node, root)) return;
        const auto window = windowOf(text.node);
        if (holds(window.box, text.ink) || !crosses(window.box, text.ink)) return;
        const auto by = window.clipper ? window.clipper->path() : std::string("the screen's edge");
        fault("cut", fmt::format("{} is cut by {}", quoted(text), by));
    }

    void legible(const Words& text) {
        if (text.size < kLeastShrink * text.style_size - 0.01) {
            fault("shrunk",
                  fmt::format("{} is shrunk to {:.0f} of its {:.0f} points", quoted(text), text.size, text.style_size));
        }
        if (!behind || text.color.a < 128) return;
        if (text.outline && text.outline->width >= 1 && contrast(text.color, text.outline->color) >= kLeastContrast)
            return;
        const auto ratio = contrastBehind(text, *behind);
        if (ratio && *ratio < kLeastContrast) {
            fault("contrast", fmt::format("{} stands at {:.1f}:1 against what lies behind it", quoted(text), *ratio));
        }
    }

    void offScreen(const Ref<Node>& control) {
        if (scrollerAround(control, root)) return;
        // What a clipping parent cuts away is not shown at all, on the screen or off it.
        const auto box = control->worldBox().intersection(clipsOf(control));
        if (box.empty()) return;
        const Rect screen(screenSize());
        if (holds(screen, box, kTouch) || !crosses(screen, box) || !drawnUpToACrossedEdge(control, box)) return;
        fault("cut", fmt::format("{} is partly off the screen", control->path()));
    }

    /// Whether what the control draws reaches an edge of the screen that its box crosses, so that the screen cuts it:
    /// a picture with a clear margin, such as a stick's ring drawn inside its larger touch area, may stand out by
    /// its margin.
    static bool drawnUpToACrossedEdge(const Ref<Node>& control, const Rect& box) {
        const auto with = captureStage();
        const auto opacity = control->opacity();
        control->opacity(0);
        const auto without = captureStage();
        control->opacity(opacity);
        const Rect screen(screenSize());
        const double sx = with.width() / screen.width;
        const double sy = with.height() / screen.height;
        const auto drawn = [&](int x, int y) { return with.at(x, y) != without.at(x, y); };
        const auto shown = box.intersection(screen);
        const auto column = [&](int x) {
            for (int y = static_cast<int>(shown.y * sy); y < static_cast<int>(shown.top() * sy); ++y) {
                if (drawn(x, with.height() - 1 - y)) return true;
            }
            return false;
        };
        const auto row = [&](int y) {
            for (int x = static_cast<int>(shown.x * sx); x < static_cast<int>(shown.right() * sx); ++x) {
                if (drawn(x, with.height() - 1 - y)) return true;
            }
            return false;
        };
        return (box.x < 0 && column(0)) || (box.right() > screen.width && column(with.width() - 1)) ||
               (box.y < 0 && row(0)) || (box.top() > screen.height && row(with.height() - 1));
    }

    /// The node that a tap at the point reaches in place of the control, if another takes it.
    Ref<Node> takerOfTap(const Ref<Node>& control, const std::vector<Ref<Node>>& order, Vec2 point) const {
        for (const auto& candidate : order) {
            if (isWithin(candidate, control)) return nullptr;
            if (!candidate->blocksTouch(point) || isWithin(control, candidate)) continue;
            // A shield keeps what it does not point at from the player on purpose; what lies under it is read as if it
            // were not there, and the control it points at must be reached through it.
            if (isDeclaredShield(*candidate) && !isPointedAt(control)) continue;
            // A bare tap area over an icon takes its taps for the whole card: the icon is not a button to aim at. A
            // shield takes them for nothing.
            if (isTapArea(candidate) && !control.as<Button>() && !control.as<CheckBox>() &&
                !isDeclaredShield(*candidate))
                return nullptr;
            return meant(candidate, control) ? nullptr : candidate;
        }
        return nullptr;
    }

    /// A tap at the control's centre, or on more than a quarter of it, reaches another.
    void reached(const Ref<Node>& control) {
        auto box = control->worldBox().intersection(windowOf(control).box);
        // Each view that scrolls around it cuts it, as a strip in a list's row that the list's edge cuts.
        for (auto view = scrollerAround(control, root); view; view = scrollerAround(view, root)) {
            box = box.intersection(view->worldBox());
        }
        if (box.empty()) return;
        const auto order = director().touchOrder();
        // A world that scrolls under what stands over it, as the city under its buttons, brings its part out from
        // under them, its centre as much as the rest.
        const auto scroller = scrollerAround(control, root);
        const auto takes = [&](const Ref<Node>& taker) { return taker && (!scroller || isWithin(taker, scroller)); };
        if (const auto taker = takerOfTap(control, order, box.center()); takes(taker)) {
            fault("covered", fmt::format("a tap at the centre of {} reaches {}", control->path(), taker->path()));
            return;
        }
        std::map<std::string, int> takers;
        int taken = 0;
        for (int i = 0; i < kTapsAcross; ++i) {
            for (int j = 0; j < kTapsAcross; ++j) {
                const Vec2 point(box.x + box.width * (i + 0.5) / kTapsAcross,
                                 box.y + box.height * (j + 0.5) / kTapsAcross);
                const auto taker = takerOfTap(control, order, point);
                if (takes(taker)) {
                    ++takers[taker->path()];
                    ++taken;
                }
            }
        }
        if (taken <= kMostCovered * kTapsAcross * kTapsAcross) return;
        const auto most = std::ranges::max_element(takers, {}, [](const auto& each) { return each.second; });
        fault("covered", fmt::format("taps on {:.0f}% of {} reach {}", 100.0 * taken / (kTapsAcross * kTapsAcross),
                                     control->path(), most->first));
    }

    bool isPointedAt(const Ref<Node>& control) const { return std::ranges::find(targets, control) != targets.end(); }

    /// The part of the stage that the clipping nodes around `node` let it show in, the screen aside.
    Rect clipsOf(Ref<Node> node) const {
        Rect window(-1e6, -1e6, 2e6, 2e6);
        while (node->globalZOrder() == 0 && (node = node->parent())) {
            if (node->clips() && !node.as<ScrollView>()) window = window.intersection(node->worldBox());
        }
        return window;
    }

    /// The room that a list gives an item: its size where it was placed, whatever its scale of the moment, such as a
    /// button that springs up as it appears.
    static Rect slotOf(const Ref<Node>& item) {
        const auto size = item->size();
        const Vec2 corner(item->pos().x - item->anchor().x * size.width,
                          item->pos().y - item->anchor().y * size.height);
        return item->parent()->toScreen().bounds(Rect(corner, size));
    }

    /// Drags the view towards the offset, one drag after another as a player gives them, until it comes no nearer: a
    /// paged view turns a page a drag, a dock rests on a whole card.
    static void dragAllTheWay(ScrollView& view, Vec2 target) {
        for (int drag = 0; drag < kMostDrags; ++drag) {
            const auto before = view.offset();
            view.dragTo(target);
            if (view.offset() == before || view.offset() == target) return;
        }
    }

    /// The last item of a list, or the cell of a cell view's last place, where it rests when the player has dragged the
    /// view to its end; absent when it is not there at all.
    static std::optional<Rect> lastAtTheEnd(const Ref<ScrollView>& view) {
        if (const auto list = view.as<ListView>()) {
            auto items = list->items();
            std::erase_if(items, [](const auto& item) { return !item->visible(); });
            if (items.empty()) return std::nullopt;
            dragAllTheWay(*view, view->range());
            return slotOf(items.back());
        }
        const auto cells = view.as<CellView>();
        dragAllTheWay(*view, view->range());
        const auto cell = cells->cellAt(cells->count() - 1);
        return cell ? std::optional(slotOf(cell)) : std::optional<Rect>(Rect());
    }

    void scrollsToEnd(const Ref<ScrollView>& view) {
        const auto cells = view.as<CellView>();
        if (!view.as<ListView>() && !(cells && cells->count() > 0)) return;
        // A list inside another scroller, such as a row's own list, is measured against its own view: the outer one
        // brings it into view.
        const auto window =
            scrollerAround(view, root) ? view->worldBox() : view->worldBox().intersection(windowOf(view).box);
        const auto well = wellOf(view, window);
        if (well) insideWell(view, *well);
        const auto was = view->offset();
        const auto last = lastAtTheEnd(view);
        if (well) insideWell(view, *well);
        // Dragged back as far as a drag takes it, and then exactly where it stood, which a drag may not reach.
        dragAllTheWay(*view, was);
        view->jumpToOffset(was);
        if (!last) return;
        // A list's items may stick out across it on purpose, and scrolling would not mend it; a cell view's cells
        // share its width.
        const bool across_free = !cells && view->direction() != ScrollView::Direction::Both;
        const bool vertical = view->direction() == ScrollView::Direction::Vertical;
        const auto along = [&](Rect box) {
            if (!across_free) return box;
            return vertical ? Rect(window.x, box.y, window.width, box.height)
                            : Rect(box.x, window.y, box.width, window.height);
        };
        if (!last->empty() && holds(window, along(*last))) return;
        fault("scroll", fmt::format("the last {} of {} cannot be brought fully into view", cells ? "cell" : "item",
                                    view->path()));
    }

    /// The picture that the layout draws behind a list to hold it: the frontmost one behind it, outside it, that
    /// covers most of what the list shows, unless the layout says that the list runs over that one on purpose.
    std::optional<Shape> wellOf(const Ref<ScrollView>& view, const Rect& window) const {
        const auto order = orders.find(view.get());
        if (order == orders.end() || window.empty()) return std::nullopt;
        const Shape* well = nullptr;
        for (const auto& shape : shapes) {
            if (shape.button || shape.order <= order->second || isWithin(shape.node, view)) continue;
            const auto covered = shape.box.intersection(window);
            if (covered.width * covered.height < kLeastWellCover * window.width * window.height) continue;
            if (well && well->order < shape.order) continue;
            well = &shape;
        }
        if (!well || deliberate(view, well->node, root)) return std::nullopt;
        return *well;
    }

    /// Each cell that the list shows where it rests lies inside its well, over no more than the well's frame.
    void insideWell(const Ref<ScrollView>& view, const Shape& well) {
        for (const auto& cell : view->children()) {
            if (!cell->visible()) continue;
            const auto shown = slotOf(cell).intersection(shownWindow(cell));
            if (shown.empty() || holds(well.box, shown, kWellFrame)) continue;
            const auto out = std::max({well.box.x - shown.x, shown.right() - well.box.right(), well.box.y - shown.y,
                                       shown.top() - well.box.top()});
            fault("scroll", fmt::format("a cell of {} runs {:.0f} points out of its well {}", view->path(), out,
                                        well.node->path()));
            return;
        }
    }

    void empty(const Ref<ScrollView>& view) {
        const auto box = view->worldBox();
        if (box.width < kSmallestBox.width || box.height < kSmallestBox.height || !crosses(Rect(screenSize()), box))
            return;
        const auto content = view->children();
        if (std::ranges::any_of(content, [](const auto& child) { return child->visible(); })) return;
        if (std::ranges::any_of(words, [&](const auto& text) { return box.contains(text.ink.center()); })) return;
        fault("empty", fmt::format("{} is an empty box that says nothing of being empty", view->path()));
    }

    /// A titled panel holds what is drawn over it, whosever child it is, or a word that it is empty.
    void bare(const TitledPanel& panel) {
        const auto box = panel.image->worldBox();
        const auto over = [&](Rect other, std::size_t order, const Ref<Node>& node) {
            return order < panel.order && node != panel.image && !isWithin(panel.image, node) &&
                   !(panel.tag && isWithin(node, panel.tag)) && box.contains(other.center());
        };
        if (std::ranges::any_of(words, [&](const Words& text) { return over(text.ink, text.order, text.node); }))
            return;
        if (std::ranges::any_of(shapes, [&](const Shape& shape) { return over(shape.box, shape.order, shape.node); }))
            return;
        const auto inside = [&](const Ref<Node>& node) {
            return node != panel.image && !isWithin(panel.image, node) && !(panel.tag && isWithin(node, panel.tag)) &&
                   box.contains(node->worldBox().center());
        };
        if (std::ranges::any_of(controls, inside) ||
            std::ranges::any_of(views, [&](const auto& view) { return inside(view); }))
            return;
        fault("empty",
              fmt::format("{} \"{}\" holds nothing and says nothing of being empty", panel.image->path(), panel.title));
    }

    Ref<Node> root;
    const Bitmap* behind;
    const std::vector<Accepted>& accepted;
    std::vector<Words> words;
    std::vector<Shape> shapes;
    std::vector<Ref<Node>> controls;
    std::vector<Ref<ScrollView>> views;
    std::vector<TitledPanel> panels;
    /// The nodes that an effect points at.
    std::vector<Ref<Node>> targets;
    /// Each node's place in the drawing, from the front.
    std::map<const Node*, std::size_t> orders;
    /// The stage as it is shown, once it is needed.
    std::optional<Bitmap> stage;
    Report report;
};

void collectWords(const Ref<Node>& node, std::vector<Ref<Node>>& out) {
    if (!node->visible()) return;
    if (node.as<Text>() || node.as<DigitStrip>() || node.as<Image>()) out.push_back(node);
    for (const auto& child : node->ownChildren()) collectWords(child, out);
}

}  // namespace

/// The effects under the node that are passing over the screen at the moment or pointing at something.
void collectEffects(const Ref<Node>& node, std::vector<Ref<Node>>& out) {
    if (!node->visible()) return;
    if (isEffect(*node)) {
        out.push_back(node);
        return;
    }
    for (const auto& child : node->ownChildren()) collectEffects(child, out);
}

Bitmap captureBehindTexts(const Ref<Node>& root) {
    std::vector<Ref<Node>> nodes;
    collectWords(root, nodes);
    // What stands behind the words, without an effect that passes over them or points at something.
    std::vector<Ref<Node>> effects;
    collectEffects(root, effects);
    for (const auto& node : effects) node->visible(false);
    std::vector<std::pair<int, Color>> kept;
    for (const auto& node : nodes) {
        const auto image = node.as<Image>();
        kept.emplace_back(node->opacity(), image ? image->titleColor() : Color());
        if (image) {
            image->titleColor(image->titleColor().withAlpha(0));
        } else {
            node->opacity(0);
        }
    }
    auto picture = captureStage();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (const auto image = nodes[i].as<Image>()) {
            image->titleColor(kept[i].second);
        } else {
            nodes[i]->opacity(kept[i].first);
        }
    }
    for (const auto& node : effects) node->visible(true);
    return picture;
}

Report check(const Ref<Node>& root, const Bitmap* behind, const std::vector<Accepted>& accepted) {
    return Checker(root, behind, accepted).run();
}

Report checkAsShown(const Ref<Node>& root, const std::vector<Accepted>& accepted) {
    const auto behind = captureBehindTexts(root);
    return check(root, &behind, accepted);
}

}  // namespace support::layout
