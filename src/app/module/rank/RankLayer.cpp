/*
 * Shows the leaderboards in steps, each started by the reply before it: entering asks for the
 * boards on offer, the reply fills the tabs and selects one, and the selected tab asks for its
 * rows. `board_type` holds the tab last chosen, and replies for other boards are dropped. A
 * board's reply sets `guild_board` and `value_name` before it fills a row, since fillRow() reads
 * both for the player's own band and for the list alike.
 */
#include "app/module/rank/RankLayer.h"

#include "app/comm/PicturePaths.h"
#include "app/comm/SocialRules.h"
#include "app/component/RankButtonManager.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/module/rank/RankChoose.h"
#include "app/module/rank/RankHelpLayer.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/text/Markup.h"
#include "engine/action/Actions.h"
#include "engine/widget/DigitStrip.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr int kLadderBoard = 4;
constexpr int kGuildBoard = 11;
constexpr int kMedals = 3;
// Marks the pending call of addRows(), so that a new board can cancel it.
constexpr int kRowsTag = 12345;
constexpr double kRowInterval = 0.02;
constexpr double kTabFontSize = 24;
constexpr int kTabsZ = 200;
constexpr Vec2 kMenuOffset{120, 20};
/// Each row grows in from nothing, a little after the row before it.
constexpr double kRowPop = 0.1;
constexpr double kRowPopStep = 0.05;
constexpr int kRowPopTag = 12346;
/// How far an empty band's words stand below the name of a filled one.
constexpr double kEmptyNameDrop = 18;

}  // namespace

RankLayer::RankLayer(int type)
    : preselected(type),
      types(this, GameCmd_pb::TOPTEN_GET_TYPES, &RankLayer::onToptenGetTypesResp, {.block = true}),
      list(this, GameCmd_pb::TOPTEN_GET_LIST, &RankLayer::onToptenGetListResp, {.block = true}),
      vote(this, GameCmd_pb::TOPTEN_VOTE, &RankLayer::onVoteResp, {.block = true}) {
    name("RankLayer");
    root = Layouts::loadJson(*this, "Rank.csb");
    own_row = root->child<Widget>("rank_template");
    own_name_pos = own_row->child("name")->pos();
    root->child("img_my_tag")->zOrder(100);
    root->child<Widget>("btn_question")->onTouch(ClickServices::commClickHandler(this, [] { RankHelpLayer(); }));
    // The player's own band is also the model for the list's rows. It is cloned here, before the
    // end of the constructor hides it.
    rows = Rows::inPlaceOf(root->child<ScrollView>("list_view1"), clone(own_row),
                           [this](Widget& row, const LogicMsg_pb::TopTenSingleRcd& entry, int index) {
                               // Places count from 1, so the record at index 0 takes place 1.
                               fillRow(row, entry, index + 1, false);
                           });
    rows->onTap([this](const LogicMsg_pb::TopTenSingleRcd& entry, int index) { onBtnClickPanel(entry, index); });

    // This node just marks a spot: the tabs take over its size, anchor, position and parent, which
    // must be read before it is removed.
    const auto placeholder = root->child("list_view2");
    tabs = make<RankButtonManager>(handler(this, &RankLayer::onTab), RankButtonOptions{.font_size = kTabFontSize});
    tabs->size(placeholder->size()).anchor(placeholder->anchor()).pos(placeholder->pos()).zOrder(kTabsZ);
    placeholder->parent()->addChild(tabs);
    placeholder->removeFromParent();
    own_row->hide();
}

void RankLayer::onEnter() {
    types.send();
}

void RankLayer::onToptenGetTypesResp(const LogicMsg_pb::TopTenTypeList& offered) {
    showRankTypeList(offered);
}

void RankLayer::showRankTypeList(const LogicMsg_pb::TopTenTypeList& offered) {
    // Buttons count from 1 and the offered list from 0, so a preselected board at index 2 is
    // button 3. If it is not offered, the first tab is chosen.
    int chosen = 1;
    for (int index = 0; index < offered.list_size(); ++index) {
        tabs->addButton(offered.list(index).name(), offered.list(index).type());
        if (offered.list(index).type() == preselected) chosen = index + 1;
    }
    if (offered.list_size() > 0) tabs->selectButton(chosen);
}

void RankLayer::onTab(const RankButton& button) {
    // Set before the request goes out, as the reply is checked against it.
    board_type = static_cast<int>(button.data);
    // A later tab's request goes out even while this one waits; the last reply draws the board.
    list.send(PROTO<Base_pb::Int32ID>(board_type));
}

void RankLayer::onToptenGetListResp(const LogicMsg_pb::TopTenMsg& board) {
    // If board 11 is tapped and then board 4, `board_type` is 4 and the reply for 11 ends here.
    if (board.type() != board_type) return;
    guild_board = board.type() == kGuildBoard;
    value_name = board.value_name_1();
    // Rows of the last board may still be waiting to be added; unless they are stopped first, they
    // would land in the new list.
    stop(kRowsTag);
    rows->records({});
    // The player's place is passed as the server gives it, without the 1 that is added to a list
    // index.
    fillRow(*own_row, board.my_info(), board.my_index(), !board.has_my_info());
    own_row->child("name")->pos(own_name_pos - Vec2(0, board.has_my_info() ? 0 : kEmptyNameDrop));
    own_row->show();
    root->child("img_my_tag")->visible(board.has_my_info());
    addRows({board.list().begin(), board.list().end()}, 0);
}

// Adds one record and schedules itself for the next, which spreads the building of a long board
// over time. `shown` is both the count of records added and the index of the next: three records
// run as 0, 1 and 2, and the call with 3 stops. An empty board stops at once.
void RankLayer::addRows(std::vector<LogicMsg_pb::TopTenSingleRcd> all, std::size_t shown) {
    if (shown >= all.size()) return;
    auto now = rows->records();
    now.push_back(all[shown]);
    rows->records(std::move(now));
    // A record without a cell is added with no animation. With one, the wait grows by the row:
    // index 4 waits 4 * 0.05 = 0.2 seconds.
    if (const auto cell = rows->cellAt(static_cast<int>(shown))) {
        // A cell that grew in for the board before may still be growing.
        cell->stop(kRowPopTag)
            .scale(0)
            .run(act::sequence({act::delay(static_cast<double>(shown) * kRowPopStep), act::scaleTo(kRowPop, 1)}),
                 kRowPopTag);
    }
    perform([this, all = std::move(all), shown]() mutable { addRows(std::move(all), shown + 1); }, kRowInterval,
            {.tag = kRowsTag});
}

// Rows are filled again for other boards, so each part's visibility is set anew, and the like
// parts start hidden. An empty band keeps only its name, with a notice on the guild board and no
// text elsewhere.
void RankLayer::fillRow(Widget& row, const LogicMsg_pb::TopTenSingleRcd& entry, int place, bool empty) {
    const auto name = row.child<Text>("name");
    for (const auto* part : {"rank_bg", "rank", "league", "label_con", "win", "icon"}) row.child(part)->visible(!empty);
    for (const auto* part : {"zan", "zan_num", "zan_panel"}) row.child(part)->hide();
    if (empty) {
        name->setRich(guild_board ? LANG("RANK_NOT_IN_LEAGUE") : "");
        return;
    }
    row.child<Image>("rank_bg")->texture(place >= 1 && place <= kMedals ? fmt::format("#ui/public/rank{}.png", place)
                                                                        : "#ui/public/comm_rank.png");
    const auto number = row.child<DigitStrip>("rank");
    // Places 1 to 3 have a picture of their own and hide the number. Place 4 and on show it on the
    // common picture, and so does place 0.
    number->visible(place > kMedals || place == 0);
    number->text(std::to_string(place)).scale(rankNumberScale(place));
    const auto& who = guild_board ? entry.league_name() : entry.player_name();
    // setRich() reads markup such as the <g> here, so a name goes through literal() to be shown as
    // it is written.
    name->setRich(fmt::format("{}  <g>Lv.{}", literal(who), entry.level()));
    // A player without a guild has no guild line, as in the chat's lists.
    const auto league = guild_board ? LANG("RANK_LEAGUE_LEADER", {{"name", literal(entry.player_name())}})
                        : entry.league_name().empty() ? std::string()
                                                      : LANG("BELONG_LEAGUE", {{"name", literal(entry.league_name())}});
    row.child<Text>("league")->setRich(league);
    row.child<Text>("win")->text(std::to_string(entry.value_1()));
    row.child<Text>("label_con")->text(ISLEFT() ? value_name + ":" : ":" + value_name);
    const auto icon = row.child<Image>("icon");
    // A hero id without a row in the table hides the icon, and no picture is asked for.
    const bool known = static_cast<bool>(csv<MercenaryRow>(entry.hero_id()));
    icon->visible(known);
    if (known) icon->texture(helper::logic::getHeroHalf(entry.hero_id()));

    // Likes belong to the ladder's board; elsewhere the like parts stay hidden as set above.
    if (board_type != kLadderBoard) return;
    // The player's own entry shows its count of likes but nothing to tap.
    const bool mine = entry.account_id() == state::player().account_id();
    row.child("zan")->visible(!mine);
    row.child("zan_panel")->visible(!mine);
    row.child<Text>("zan_num")->setRich(LANG("RANK_HONER_TEXT", {{"num", entry.voted()}}));
    row.child("zan_num")->show();
    gray(row.child("zan"), entry.voted_i() >= 1);
    // The id is copied for the handler, because `entry` is a reference that may be gone by the
    // time of the tap.
    const auto account_id = entry.account_id();
    row.child<Widget>("zan_panel")->onTouch(ClickServices::commClickHandler(this, [this, account_id] {
        onBtnZanClick(account_id);
    }));
}

void RankLayer::onBtnClickPanel(const LogicMsg_pb::TopTenSingleRcd& entry, int index) {
    // A row here stands for a guild, so there is no player's menu to open.
    if (guild_board) return;
    const auto cell = rows->cellAt(index);
    // The menu's point is the middle of the cell in world coordinates, moved by kMenuOffset, or
    // the middle of the screen if the row has no cell.
    const auto point = cell ? cell->toWorld(Vec2(cell->size().width / 2, cell->size().height / 2)) + kMenuOffset
                            : Vec2(screenSize().center());
    Router::openPopup<RankChoose>(entry.account_id(), point);
}

void RankLayer::onBtnZanClick(std::int64_t account_id) {
    vote.send(PROTO<Base_pb::Int64ID>(account_id));
}

void RankLayer::onVoteResp(const ConfigMsg_pb::MissionRewardList& rewards) {
    if (rewards.list_size() > 0) helper::pop::item(rewards);
    // The reply brings rewards and no counts, so the whole board is asked for again to show the
    // new like.
    list.send(PROTO<Base_pb::Int32ID>(board_type));
}

}  // namespace korvane
