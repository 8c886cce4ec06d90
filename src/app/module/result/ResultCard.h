#pragma once

#include "engine/widget/Image.h"
#include "engine/widget/Widget.h"

namespace korvane {

/// One of the cards that are dealt after an elite stage.
class ResultCard : public Widget {
public:
    ResultCard();

    void showCardsResult(Ref<Node> icon);
    void HideCard();
    void showCardsResultAfterAni(Ref<Node> icon);

private:
    void hold(Ref<Node> icon);

    Ref<Image> back = make<Image>("ui/asset/card_hide.png");
    Ref<Image> front = make<Image>("ui/asset/card_show.png");
    Ref<Node> item;
};

}  // namespace korvane
