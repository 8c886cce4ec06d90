#include "app/helper/ui/ListHelper.h"

#include <algorithm>

#include "app/config/Config.h"
#include "app/helper/ui/ActionHelper.h"
#include "engine/widget/Image.h"

namespace korvane::helper::component {
namespace {

constexpr int kArrowTag = 17823921;
constexpr int kArrowZ = 9999;
constexpr double kArrowInset = 20;
constexpr double kArrowGap = 4;
/// How far an arrow bobs.
constexpr double kArrowBob = 5;

bool isHorizontal(const ScrollView& list) {
    return list.direction() == ScrollView::Direction::Horizontal;
}

double along(const ScrollView& list, Vec2 vector) {
    return isHorizontal(list) ? vector.x : vector.y;
}

double length(const ScrollView& list, const Node& node) {
    return along(list, node.size().at({1, 1}));
}

/// The room that the first items take, each with the margin behind it.
double roomOfItems(const ListView& list, int count) {
    double room = 0;
    for (int i = 0; i < count; ++i) room += length(list, *list.item(i)) + list.margin();
    return room;
}

void scrollTo(ScrollView& list, double offset, double seconds) {
    const double range = along(list, list.range());
    list.scrollToPercent(range > 0 ? std::clamp(offset / range, 0.0, 1.0) * 100 : 0, seconds);
}

struct ArrowPlace {
    Vec2 pos;
    double rotation;
    ScrollView::Edge far_end;
};

ArrowPlace arrowPlace(const ScrollView& list) {
    using enum ScrollView::Edge;
    const auto view = list.size();
    if (!isHorizontal(list)) return {{view.width / 2, kArrowInset}, 90, Bottom};
    if (ISLEFT()) return {{view.width - kArrowInset, view.height / 2}, 0, Right};
    return {{kArrowInset, view.height / 2}, 180, Left};
}

}  // namespace

void initListView(Ref<ListView> list, Ref<Node> model, double margin) {
    if (!list) return;
    if (model) list->itemModel(model);
    list->margin(margin);
}

void rightListView(Ref<ListView> list) {
    if (!list || ISLEFT() || !isHorizontal(*list)) return;
    if (list->range().x > 0) {
        list->jumpToPercent(100);
        return;
    }
    // The last item keeps a margin behind it, which the spacer's own margin moves to the front, so even a list
    // fitted to its items with no room to spare ends at its right edge.
    const double spare = list->contentSize().width - roomOfItems(*list, list->itemCount());
    if (list->itemCount() > 0 && spare >= 0)
        list->insertItem(make<Widget>()->size(spare, list->contentSize().height), 0);
}

void rightListView(Ref<CellView> list) {
    if (!list || ISLEFT() || !isHorizontal(*list)) return;
    list->fromEnd(true);
    if (list->range().x > 0) list->jumpToPercent(100);
}

void scrollListView(Ref<ListView> list, int index, double seconds) {
    if (list && list->item(index)) scrollTo(*list, roomOfItems(*list, index), seconds);
}

void jumpListView(Ref<ListView> list, int index) {
    scrollListView(list, index, 0);
}

void scrollListViewNext(Ref<ListView> list, ScrollWay way, double seconds) {
    if (!list) return;
    const double step = length(*list, *list) / 2;
    scrollTo(*list, along(*list, list->offset()) + (way == ScrollWay::Back ? -step : step), seconds);
}

void arrowListView(Ref<ScrollView> list) {
    // An empty list fits its view.
    if (!list || list->pinned(kArrowTag) || along(*list, list->range()) <= 0) return;
    const auto place = arrowPlace(*list);
    const auto arrow = make<Image>("#ui/public/list_arrow.png");
    arrow->name("list_arrow").tag(kArrowTag).pos(place.pos).rotation(place.rotation);
    arrow->run(action::createMoveBackAction(isHorizontal(*list) ? Vec2(5, 0) : Vec2(0, 5), 0.5));
    list->pin(arrow, kArrowZ);
    list->bounced.connect(arrow, [arrow, far_end = place.far_end](ScrollView::Edge edge) {
        if (edge == far_end) arrow->removeFromParent();
    });
}

void arrowBelowListView(Ref<ScrollView> list, const BelowArrow& look) {
    if (!list || isHorizontal(*list) || !list->parent() || list->parent()->childByTag(kArrowTag) ||
        along(*list, list->range()) <= 0) {
        return;
    }
    const auto arrow = make<Image>(std::string(look.picture));
    // The view gives up a strip at its foot, keeping its top where it was, and the arrow bobs in that strip: it rests
    // a gap below the rows and bobs downwards, away from them, so that it never rises onto the lowest row.
    const double length = arrow->size().width;
    const double room = length + kArrowGap + kArrowBob;
    const auto view = list->size();
    const auto anchor = list->anchor();
    const double top = list->pos().y + view.height * (1 - anchor.y);
    list->size(view.width, std::max(view.height - room, 0.0));
    list->pos({list->pos().x, top - list->size().height * (1 - anchor.y)});
    list->jumpToPercent(0);
    const double foot = top - list->size().height;
    const double middle = list->pos().x + view.width * (0.5 - anchor.x);
    arrow->name("list_arrow").tag(kArrowTag).pos({middle, foot - kArrowGap - length / 2}).rotation(look.rotation);
    arrow->run(action::createMoveBackAction(Vec2(0, -kArrowBob), 0.5));
    list->parent()->addChild(arrow, list->zOrder() + 1);
    list->bounced.connect(arrow, [arrow](ScrollView::Edge edge) {
        // Hidden rather than gone, so that a list filled again does not give up a second strip.
        if (edge == ScrollView::Edge::Bottom) arrow->hide();
    });
}

void arrowBesideListView(Ref<ScrollView> list) {
    if (!list || !isHorizontal(*list) || !list->parent() || list->parent()->childByTag(kArrowTag) ||
        along(*list, list->range()) <= 0) {
        return;
    }
    const auto place = arrowPlace(*list);
    const auto arrow = make<Image>("#ui/public/list_arrow.png");
    const double width = arrow->size().width;
    // From the row's far end to the farthest that the arrow bobs; the far end is the right one, or the left one in
    // the right-to-left edition. The arrow's picture keeps a margin of its own, so it stands at the end itself.
    const double reach = width + kArrowBob;
    const double onward = ISLEFT() ? 1 : -1;
    list->pos(list->pos() - Vec2(onward * reach / 2, 0));
    const auto box = list->box();
    const double far_edge = ISLEFT() ? box.right() : box.x;
    arrow->name("list_arrow")
        .tag(kArrowTag)
        .pos({far_edge + onward * width / 2, box.y + box.height / 2})
        .rotation(place.rotation);
    // Outwards, away from the items.
    arrow->run(action::createMoveBackAction(Vec2(onward * kArrowBob, 0), 0.5));
    list->parent()->addChild(arrow, list->zOrder() + 1);
    list->bounced.connect(arrow, [arrow, far_end = place.far_end](ScrollView::Edge edge) {
        if (edge == far_end) arrow->hide();
    });
}

}  // namespace korvane::helper::component
