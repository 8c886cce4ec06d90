/*
 * Shows one ranking as a popup list. The kind given in the arguments picks the command to send,
 * the title and the way the reply is read. The constructor binds the request and builds the list,
 * and the request goes out only when the layer enters. linesOf reduces two different reply
 * messages to the same Line, so createLine draws a row without knowing the kind.
 */
#include "app/module/rank/SingleRankLayer.h"

#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/logic/League.pb.h"
#include "app/protobuf/logic/WorldBoss.pb.h"
#include "app/text/Markup.h"
#include "engine/widget/DigitStrip.h"
#include "engine/widget/Image.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr int kMaskOpacity = 50;
constexpr int kMedals = 3;

int commandOf(SingleRankArgs::Type type) {
    switch (type) {
        case SingleRankArgs::Type::Coins: return GameCmd_pb::LEAGUE_EAT_COIN_LIST;
        case SingleRankArgs::Type::Battle: return GameCmd_pb::LEAGUE_BATTLE_RANK_LIST;
        case SingleRankArgs::Type::Boss: return GameCmd_pb::LEAGUE_BOSS_WEEK_RANK;
    }
    // A value that matches no enumerator, such as one cast from an integer, falls through to here
    // and asks for the coin list.
    return GameCmd_pb::LEAGUE_EAT_COIN_LIST;
}

}  // namespace

SingleRankLayer::SingleRankLayer(SingleRankArgs args)
    : PopupLayer({.opacity = kMaskOpacity, .closable = true}),
      rank_type(args.type),
      query(this, commandOf(args.type), [this](const Reply& reply) { initRankList(linesOf(rank_type, reply)); }) {
    root = Layouts::loadJson(*this, "SingleRankLayer.csb");
    root->child<Widget>("img_bg/btn_ok")->onTouch(ClickServices::commCloseHandler(this));
    list = Lines::inPlaceOf(root->child<ScrollView>("img_bg/listView"), root->child<Widget>("img_bg/panel_line"),
                            [](Widget& line, const Line& shown, int) { createLine(line, shown); });
}

void SingleRankLayer::onEnter() {
    initLayer();
}

void SingleRankLayer::initLayer() {
    query.send();
    // The language key is built from the enumerator's number, so renumbering the enum would change
    // which title each kind gets.
    root->child<Text>("img_bg/img_title_bg/label_title")
        ->text(LANG(fmt::format("SINGLE_RANK_TITLE_{}", static_cast<int>(rank_type))));
}

void SingleRankLayer::createLine(Widget& line, const Line& shown) {
    line.child<DigitStrip>("atlasLabel")->text(std::to_string(shown.place));
    const auto medal = line.child<Image>("img_rank_icon");
    // Places 1 to 3 show a medal and hide the digits. Place 4, or an unset place of 0, shows the
    // digits instead.
    const bool medalled = shown.place >= 1 && shown.place <= kMedals;
    medal->visible(medalled);
    if (medalled) medal->texture(fmt::format("#ui/public/rank{}.png", shown.place));
    line.child("atlasLabel")->visible(!medalled);
    line.child<Text>("label_1")->setRich(literal(shown.first));
    line.child<Text>("label_2")->text(shown.second);
    line.child("img_bg")->visible(shown.place % 2 == 0);
}

void SingleRankLayer::initRankList(std::vector<Line> lines) {
    list->records(std::move(lines));
}

std::vector<SingleRankLayer::Line> SingleRankLayer::linesOf(SingleRankArgs::Type type, const Reply& reply) {
    std::vector<Line> lines;
    // Battle rows bring their own rank, which is kept as sent.
    if (type == SingleRankArgs::Type::Battle) {
        const auto ranking = RESP<LogicMsg_pb::LeagueBattleRankInfoList>(reply.body);
        for (const auto& row : ranking.list()) {
            lines.push_back({row.rank(), row.name(), std::to_string(row.value())});
        }
        return lines;
    }
    const auto prefix = type == SingleRankArgs::Type::Boss ? LANG("SINGLE_RANK_3") : std::string();
    // These rows carry no place, so it is counted from their order: the first row becomes 1, the
    // second 2, even when their values are equal. Coins and Boss share one message type and differ
    // only in the prefix before the value.
    int place = 0;
    const auto ranking = RESP<LogicMsg_pb::BossDamageTopResp>(reply.body);
    for (const auto& row : ranking.damage_list().list()) {
        lines.push_back({++place, row.name(), prefix + std::to_string(row.num())});
    }
    return lines;
}

}  // namespace korvane
