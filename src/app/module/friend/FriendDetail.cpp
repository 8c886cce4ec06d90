/*
 * Shows one friend's card as a pop-up that grows out of a given point and offers removal, details
 * and chat. The constructor takes one of the layout's two panels, fills it and wires its three
 * buttons. Details and chat go straight to the link helpers, while removal asks first and then
 * hands the account to the caller's callback, which does the actual deleting.
 */
#include "app/module/friend/FriendDetail.h"

#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/links/OtherArgs.h"
#include "app/helper/links/SocialArgs.h"
#include "app/helper/ui/PopHelper.h"
#include "app/text/Markup.h"
#include "engine/action/Actions.h"
#include "engine/widget/Text.h"

namespace korvane {

FriendDetail::FriendDetail(LogicMsg_pb::PlayerSimpleInfo given, Vec2 point, Answer<void(std::int64_t)> deleting)
    : PopupLayer({.opacity = 0, .closable = true}), card(std::move(given)), on_delete(std::move(deleting)) {
    name("FriendDetail");
    const auto root = Layouts::loadJson(*this, "FriendDetail.csb");
    // For a screen 640 high, a point at y 320 or more takes pop_panel2 and one at 319 takes
    // pop_panel. The other panel is hidden, as the layout holds both.
    const bool upper = point.y >= screenSize().height / 2;
    const auto panel = root->child<Widget>(upper ? "pop_panel2" : "pop_panel");
    root->child(upper ? "pop_panel" : "pop_panel2")->hide();
    panel->pos(point).scale(0).run(act::scaleTo(0.2, 1));
    // The name is the player's own text, so literal() keeps it from being read as markup by
    // setRich.
    panel->child<Text>("txt_name")->setRich(literal(card.name()) + "   Lv." + std::to_string(card.level()));
    panel->child<Widget>("btn_delete")->onTouch(ClickServices::commClickHandler(this, &FriendDetail::onBtnDelete));
    panel->child<Widget>("btn_detail")->onTouch(ClickServices::commClickHandler(this, &FriendDetail::onBtnDetail));
    panel->child<Widget>("btn_chat")->onTouch(ClickServices::commClickHandler(this, &FriendDetail::onBtnChat));
}

void FriendDetail::onBtnDelete() {
    const auto id = card.account_id();
    // The detail stays open under the question, and goes with the friend.
    helper::pop::alert(LANG("FRIEND_DELETE_SURE"),
                       {owned(this,
                              [this, id] {
                                  // on_delete is a member, so it is called while the pop-up is
                                  // still in place, and the removal comes last.
                                  on_delete(id);
                                  removeFromParent();
                              }),
                        LANG("LEAGUE_SURE")},
                       {{}, LANG("LEAGUE_CANCEL")});
}

void FriendDetail::onBtnDetail() {
    helper::links::toOther({card.account_id(), FriendArgs::kScreen});
}

void FriendDetail::onBtnChat() {
    helper::links::toChat({ChatArgs::Partner{card.hero_id(), card.name()}, FriendArgs::kScreen});
}

}  // namespace korvane
