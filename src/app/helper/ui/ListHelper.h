#pragma once

#include <string_view>

#include "app/Prelude.h"
#include "engine/widget/CellView.h"
#include "engine/widget/ListView.h"

/// The aids that every list uses. Items count from 0; an empty handle or an index outside the list does nothing.
namespace korvane::helper::component {

/// Makes `model`, if given, what `pushItem()` copies.
void initListView(Ref<ListView> list, Ref<Node> model = {}, double margin = 0);
/// In the right-to-left edition, makes a filled horizontal list begin at the right. It may put a spacer first.
void rightListView(Ref<ListView> list);
/// The same for a cell view, whose cells then stand at its right end.
void rightListView(Ref<CellView> list);

/// Brings an item to the start of the view, as far as the content allows.
void scrollListView(Ref<ListView> list, int index, double seconds);
void jumpListView(Ref<ListView> list, int index);

enum class ScrollWay { Onward, Back };
/// By half the view.
void scrollListViewNext(Ref<ListView> list, ScrollWay way, double seconds);

/// Shows a bobbing arrow on a list that overflows, until it bounces at its far end. A record view takes it too.
void arrowListView(Ref<ScrollView> list);
/// The picture of an arrow under a column, turned to point down.
struct BelowArrow {
    std::string_view picture = "#ui/public/list_arrow.png";
    double rotation = 90;
};
/// The same for a column whose rows fill it to the edge: the view grows shorter at its foot and the arrow bobs in
/// the room it leaves, under the rows rather than over the last of them.
void arrowBelowListView(Ref<ScrollView> list, const BelowArrow& look = {});
/// The same for a short row that its card centres and that its items fill to the edge: the row keeps its size and
/// steps back by half the room that the arrow takes, and the arrow bobs in that room past its far end, beside the
/// items rather than over the last of them.
void arrowBesideListView(Ref<ScrollView> list);

}  // namespace korvane::helper::component
