/*
 * Stacks a ground, a back and a front image and turns the card by switching their visibility. The
 * icon on show is remembered in `item`, so that hiding the card can take it off again.
 */
#include "app/module/result/ResultCard.h"

#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "engine/action/Actions.h"

namespace korvane {

using helper::layout::addChildCenter;

ResultCard::ResultCard() {
    const auto ground = make<Image>("ui/asset/card_bg.png");
    size(ground->size()).cascadeColor(true);
    for (const auto& face : {ground, back, front}) addChildCenter(this, face);
    back->hide();
}

void ResultCard::showCardsResult(Ref<Node> icon) {
    back->hide();
    front->show();
    hold(icon);
}

void ResultCard::HideCard() {
    if (item) item->removeFromParent();
    back->show();
    front->hide();
}

// Both faces stay hidden under the animation, and the icon fades in between 0.3 and 0.5 seconds.
void ResultCard::showCardsResultAfterAni(Ref<Node> icon) {
    back->hide();
    front->hide();
    helper::component::addAnimation(this, "card", {.play = {.end_action = act::remove()}, .z = 1});
    hold(icon);
    icon->opacity(0).run(act::sequence({act::delay(0.3), act::fadeIn(0.2)}));
}

// Replaces `item` without removing the earlier icon, so call `HideCard` before showing another.
void ResultCard::hold(Ref<Node> icon) {
    item = icon;
    addChildCenter(this, icon->name("item"), {3, -3});
}

}  // namespace korvane
