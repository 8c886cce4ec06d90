/*
 * Turns a layout's list into a row of tappable cards, one to each record, filled by a single
 * function.
 */
#include "app/module/assistant/Ways.h"

#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/helper/ui/LayoutHelper.h"
#include "engine/widget/Button.h"

namespace korvane {

Ref<RecordView<Way>> showWays(Ref<ListView> list, std::vector<Way> ways) {
    const double title_size = list->itemModel()->child<Button>("btn_goto")->titleStyle().size;
    const auto show = [title_size](Widget& card, const Way& way, int) {
        const auto icon = card.child("img_icon");
        // Clears the icon first, so filling a card again does not stack images.
        icon->removeAllChildren();
        helper::layout::addChildCenter(icon, make<Image>(way.icon));
        const auto button = card.child<Button>("btn_goto");
        auto style = button->titleStyle();
        // Written even without an override, so a card filled again does not keep the previous
        // record's size.
        style.size = way.title_size.value_or(title_size);
        button->titleStyle(style).title(LANG(way.title_key));
        card.tag(way.tag);
        card.onTouch(ClickServices::tintClickHandler(Ref<Widget>(card), way.go));
    };
    const auto view = RecordView<Way>::inPlaceOf(list, show);
    view->records(std::move(ways));
    return view;
}

}  // namespace korvane
