/*
 * Shows the player's own rank at once and fills the list when the server answers. The constructor
 * builds the record view in place of the layout's list, and entering the layer sends the request.
 * The reply then passes through TicketRankResp and showRank into the view, which draws each entry
 * with the row callback.
 */
#include "app/module/lottery/TicketRankLayer.h"

#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/text/Markup.h"
#include "engine/widget/Image.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;

constexpr int kMedals = 3;

void showPlace(Widget& row, int place, const char* text_name) {
    // Places 1 to 3 show a medal picture, others the text. Both visibilities are set on each call,
    // so a row filled again for another place keeps neither from before.
    const bool medal = place >= 1 && place <= kMedals;
    row.child<Image>("img_rank")->visible(medal);
    if (medal) row.child<Image>("img_rank")->texture(fmt::format("ui/public/rank{}.png", place));
    row.child<Text>(text_name)->visible(!medal);
}

}  // namespace

TicketRankLayer::TicketRankLayer(std::optional<int> my_rank)
    : rank_list(this, LOTTERY_RANK_LIST, &TicketRankLayer::TicketRankResp) {
    name("TicketRankLayer");
    const auto root = Layouts::loadJson(*this, "TicketRankLayer.csb");
    root->child<Widget>("img_bg/btn_ok")->onTouch(ClickServices::commClickHandler(this, [this] {
        removeFromParent();
    }));
    // An absent rank shows as a dash.
    root->child<Text>("img_bg/txt_rank")->text(my_rank ? std::to_string(*my_rank) : "-");
    list_rank = Rows::inPlaceOf(root->child<ListView>("img_bg/list_rank"),
                                [](Widget& row, const LogicMsg_pb::AccountIDNameNum& entry, int place) {
                                    // The index starts at 0, so the first, third and fifth rows
                                    // get the background, and index 3 is shown as place 4.
                                    row.child("img_r_bg")->visible(place % 2 == 0);
                                    showPlace(row, place + 1, "txt_rank");
                                    row.child<Text>("txt_rank")->text(std::to_string(place + 1));
                                    row.child<Text>("txt_name")->setRich(literal(entry.name()));
                                    row.child<Text>("txt_num")->text(std::to_string(entry.num()));
                                });
}

void TicketRankLayer::TicketRankResp(const LogicMsg_pb::AccountIDNameNumList& list) {
    showRank(list);
}

void TicketRankLayer::showRank(const LogicMsg_pb::AccountIDNameNumList& list) {
    list_rank->records({list.list().begin(), list.list().end()});
}

void TicketRankLayer::onEnter() {
    PopupLayer::onEnter();
    // Sent only on entering, when the constructor has already set the list that the reply fills.
    rank_list.send();
}

}  // namespace korvane
