#include "app/module/assistant/Ways.h"

#include "app/config/Lang.h"
#include "app/helper/ui/LayoutHelper.h"
#include "engine/widget/Button.h"

namespace korvane {

Ref<Widget> addWay(ListView& list, std::string_view icon, std::string_view title_key, ClickFunction go) {
    const auto way = list.pushItem();
    helper::layout::addChildCenter(way->child("img_icon"), make<Image>(icon));
    way->child<Button>("btn_goto")->title(LANG(title_key));
    way->onTouch(ClickServices::tintClickHandler(way, std::move(go)));
    return way;
}

}  // namespace korvane
