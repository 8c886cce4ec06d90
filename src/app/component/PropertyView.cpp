/*
 * Builds a scrolling list out of rows of text, cells, pictures and lines. The push operations make
 * an empty panel through pushRow and place their parts in it, or clone a part of the loaded
 * layout, which stays behind as a store of templates. Text is measured before its row is made,
 * because the row's height comes from it. Places along a row are counted from the side where
 * reading begins, and placeLeading turns them into x for either direction.
 */
#include "app/component/PropertyView.h"

#include <algorithm>

#include "app/component/DownArrow.h"
#include "app/config/Config.h"
#include "app/face/Layouts.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/ListHelper.h"
#include "app/helper/ui/RichText.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/text/MyString.h"
#include "engine/widget/DigitStrip.h"
#include "engine/widget/Image.h"

namespace korvane {

namespace {

constexpr double kRowMargin = 8;
constexpr double kRowPadding = 4;
/// The least room between a text and its value.
constexpr double kValueGap = 8;
constexpr double kCellGap = 20;
constexpr double kCellPadding = 15;
/// A list this long is read as a document, and needs no hint that it goes on.
constexpr double kLongestWithArrow = 10000;
constexpr auto kArrowPicture = "#ui/public/page_arrow.png";
/// Turns the page arrow to point down.
constexpr double kArrowTurn = -90;

Ref<RichText> makeText(const RowText& text) {
    return make<RichText>(text.text,
                          RichTextOptions{.font_size = text.font_size, .color_escapes = {{"=", text.color}}});
}

// Scales down and never up: a node 300 wide with 240 of room gets 0.8. A width of zero or less
// leaves the node as it is.
void shrinkTo(Node& node, double width) {
    if (width > 0 && node.size().width > width) node.scale(width / node.size().width);
}

}  // namespace

PropertyView::PropertyView(Size size) : main_node(Layouts::loadJson("PropertyView.csb")) {
    margin(kRowMargin).size(size).anchor(0, 0);
}

Ref<PropertyView> PropertyView::replace(Ref<Node> placeholder) {
    const auto view = make<PropertyView>(placeholder->size());
    // The view is anchored at its bottom left, so it takes that corner of the placeholder's box,
    // not its position, which depends on the placeholder's own anchor.
    view->name(placeholder->name()).pos(placeholder->box().origin());
    view->addTo(placeholder->parent(), placeholder->zOrder());
    // Removed last, as its parent and z-order are still read above.
    placeholder->removeFromParent();
    return view;
}

void PropertyView::onEnter() {
    // The delay lets rows that are pushed just after entering count towards the content height.
    perform([this] { showDownArrow(); }, 0.1);
}

void PropertyView::showDownArrow() {
    if (!wants_down_arrow || contentSize().height > kLongestWithArrow) return;
    if (arrow_below) return helper::component::arrowBelowListView(Ref<ScrollView>(this), {kArrowPicture, kArrowTurn});
    pinDownArrow(*this, kArrowPicture, kArrowTurn);
}

PropertyView& PropertyView::pushText(const RowText& text, const RowOptions& options) {
    // With a width of 400 and an indent of 20, the room is 360.
    const double room = size().width - 2 * indent;
    const auto label = makeText(text);
    // A text without a value wraps at the room's width. This must come before pushRow, which takes
    // the label's new height.
    if (!options.value && label->size().width > room) {
        label->format({.align = ISLEFT() ? Align::Left : Align::Right}, Size(room, 0));
    }
    const auto row = pushRow(label->size().height + kRowPadding);
    const auto middle = row->size().center();
    placeLeading(*row, label->name("text"), indent + text.offset.x, middle.y + text.offset.y);

    if (options.stripe || !options.stripe_picture.empty()) {
        const auto stripe = copyPicture("text_bg", options.stripe_picture);
        // The stripe grows with a tall row but is never lower than its own picture.
        stripe->size(size().width - indent, std::max(stripe->size().height, row->size().height));
        stripe->pos(middle).addTo(row, -1);
    }
    if (options.marker || !options.marker_picture.empty()) {
        const auto marker = copyPicture("sub_title_bg", options.marker_picture);
        const double x = ISLEFT() ? indent / 2 : size().width - indent / 2 - marker->size().width / 2;
        marker->pos(x, middle.y).addTo(row);
    }
    if (options.value) {
        const auto value = makeText(*options.value);
        // The inset makes the value end one indent before the far side: in a width of 400 with an
        // indent of 20, a value 60 wide starts at 320 and ends at 380.
        placeLeading(*row, value->name("value"), size().width - indent - value->size().width, middle.y);
        // The text gives way to the value, not the reverse: with 360 of room and a value of 60, it
        // may take 292.
        shrinkTo(*label, room - value->size().width - kValueGap);
        if (!options.pop.empty()) helper::action::popValue(value, options.pop, options.pop_side);
    }
    return *this;
}

// The labels are all made first, since the row needs the height of the tallest one.
PropertyView& PropertyView::pushSubText(const std::vector<RowCell>& cells) {
    std::vector<Ref<RichText>> labels;
    double height = 0;
    for (const auto& cell : cells) {
        height = std::max(height, labels.emplace_back(makeText({cell.text, cell.font_size}))->size().height);
    }
    const auto row = pushRow(height);
    double cursor = indent / 2;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto ground = copyPicture("sub_text_bg");
        // In a width of 400 with an indent of 20, two cells of share 0.5 get grounds 170 wide,
        // which start at 10 and 210.
        ground->size(cells[i].share * (size().width - indent) - kCellGap, ground->size().height);
        placeLeading(*row, *ground, cursor, height / 2);
        placeLeading(*row, *labels[i], cursor + kCellPadding, height / 2);
        shrinkTo(*labels[i], ground->size().width - kCellPadding);
        cursor += cells[i].share * size().width;
    }
    return *this;
}

PropertyView& PropertyView::pushPower(std::int64_t power, bool added) {
    const auto row = clone(main_node->child("power_bg"));
    // The strip draws "/" as a plus.
    row->child<DigitStrip>("atlas_power")->text(added ? J("/", power) : std::to_string(power));
    // The template's own picture stays for an added amount and is replaced for a total.
    if (!added) row->child<Image>("power")->texture("#ui/font/power_pre.png");
    shrinkTo(*row, size().width);
    return pushCenterNode(row);
}

PropertyView& PropertyView::pushStarCondition(const std::string& text, bool met) {
    const auto row = clone(main_node->child("star_condition"));
    row->child<Text>("conditon")->text(text).color(met ? COLOR_GREEN : COLOR_WHITE);
    gray(row->child("star"), !met);
    pushItem(row);
    return *this;
}

PropertyView& PropertyView::pushLine() {
    const auto line = copyPicture("split_line");
    // Being centred, the line leaves half an indent free at each end.
    return pushCenterNode(line->size(size().width - indent, line->size().height));
}

PropertyView& PropertyView::pushSpace(double height) {
    pushRow(height);
    return *this;
}

// Changes the anchor of the node it is given, and makes the row as high as that node.
PropertyView& PropertyView::pushCenterNode(Ref<Node> node) {
    helper::layout::addChildCenter(pushRow(node->size().height), node->anchor(kCenter));
    return *this;
}

Ref<Node> PropertyView::pushRow(double height) {
    return pushItem(make<Panel>()->size(size().width, height));
}

Ref<Node> PropertyView::copyPicture(std::string_view part, const std::string& picture) const {
    // Works on a clone, so that a new size or texture does not reach the template.
    const auto image = clone(main_node->child<Image>(part));
    if (!picture.empty()) image->texture(picture);
    return image;
}

void PropertyView::placeLeading(Node& row, Node& node, double inset, double y) {
    // For right-to-left reading both the anchor and the x are mirrored: an inset of 20 in a row
    // 400 wide puts the node's right edge at 380.
    node.anchor(ISLEFT() ? 0 : 1, 0.5).pos(ISLEFT() ? inset : row.size().width - inset, y).addTo(row);
}

}  // namespace korvane
