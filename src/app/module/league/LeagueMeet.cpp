/*
 * Draws the guild meeting's table from a list of seats kept by the server. Entering hides the
 * seats and the controls and asks for the list; onMembers, onJoin and onFinish then change the
 * local copy and redraw it through updateMember. The buttons send their messages without touching
 * the seats, so the table changes only by replies and pushes. Leaving the view is reported to the
 * server as well.
 */
#include "app/module/league/LeagueMeet.h"

#include <algorithm>

#include "app/comm/PicturePaths.h"
#include "app/config/Lang.h"
#include "app/face/Layouts.h"
#include "app/global/PlayerManager.h"
#include "app/module/league/LeagueTabs.h"
#include "app/system/Hear.h"
#include "engine/widget/Button.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using league_tabs::bind;

// The hero whose picture stands for a seat without player info.
constexpr int kRobotHero = 1;
constexpr int kCoins = 30000;
constexpr int kHonours = 200;

std::int64_t selfId() {
    return state::player().getPlayerInfo().account_id();
}

}  // namespace

// A robot's seat has no player info and so matches no account id.
bool LeagueMeet::isSeated(const std::vector<Seat>& seats, std::int64_t account_id) {
    return std::ranges::any_of(seats, [&](const Seat& seat) {
        return seat.has_player_info() && seat.player_info().account_id() == account_id;
    });
}

// Returns whether the list grew, so that onJoin can skip a needless redraw. Robots have no account
// id to compare: two robot pushes in a row add two seats, while a second push for the same member
// adds none.
bool LeagueMeet::addSeat(std::vector<Seat>& seats, bool have_list, const Seat& seat) {
    if (!have_list) return false;
    if (seat.has_player_info() && isSeated(seats, seat.player_info().account_id())) return false;
    seats.push_back(seat);
    return true;
}

LeagueMeet::LeagueMeet()
    : members(this, LEAGUE_CHUEWUJIN_MEMBERS, &LeagueMeet::onMembers),
      open(this, LEAGUE_CHUEWUJIN),
      robot(this, LEAGUE_CHUEWUJIN_ROBOT) {
    name("LeagueMeet");
    root = Layouts::loadJson("LeagueMeet.csb");
    size(root->size());
    root->anchor({0, 0}).pos({0, 0});
    addChild(root);
    ui = root->child("bg");
    // updateMember overwrites the button's caption with the join text, so the layout's own is kept
    // for when the table is empty.
    open_title = ui->child<Button>("btn_open")->title();
}

void LeagueMeet::onEnter() {
    Panel::onEnter();
    for (int i = 1; i <= kSeats; ++i) {
        ui->child("item" + std::to_string(i) + "/img_avator")->hide();
        ui->child("item" + std::to_string(i) + "/self_tag")->hide();
    }
    // These depend on who is seated, which is unknown until the list arrives; updateMember then
    // shows the ones that apply.
    for (const auto* control : {"txt", "diamond_small", "txt_Copy", "btn_open", "btn_food", "btn_buy"}) {
        ui->child(control)->hide();
    }
    ui->child<Text>("Text_4")->setRich(LANG("LEAGUE_MEET_INFO", {{"coins", kCoins}, {"honors", kHonours}}));
    bind(ui->child("btn_open"), Owner(this), [this] { open.send(ui->child<Widget>("btn_open")); });
    bind(ui->child("btn_buy"), Owner(this), [this] { robot.send(ui->child<Widget>("btn_buy")); });
    bind(ui->child("btn_food"), Owner(this), [] { tell(LEAGUE_CHUEWUJIN_CALL); });
    // Listening begins before the list is asked for, so no push falls between the two.
    hear<Seat>(LEAGUE_CHUEWUJIN_JOIN_NOTIFY, this, &LeagueMeet::onJoin);
    hear<Base_pb::StringKey>(LEAGUE_CHUEWUJIN_FINISH_NOTIFY, Owner(this), [this](const auto&) { onFinish(); });
    members.send();
}

void LeagueMeet::onExit() {
    tell(LEAGUE_CHUEWUJIN_EXIT_UI);
    Panel::onExit();
}

void LeagueMeet::onMembers(const LogicMsg_pb::PlayerOrRobotList& reply) {
    list.assign(reply.list().begin(), reply.list().end());
    // From here on join pushes count, even if the list came empty.
    have_list = true;
    updateMember();
}

void LeagueMeet::onJoin(const Seat& seat) {
    if (addSeat(list, have_list, seat)) updateMember();
}

// have_list stays set, so the first join of the next meeting goes straight into the emptied list
// without another request.
void LeagueMeet::onFinish() {
    list.clear();
    updateMember();
}

void LeagueMeet::updateMember() {
    // All five seats are cleared first, because a list that shrank from four to two would
    // otherwise leave two old pictures standing. Robot seats rely on this too: their branch below
    // does not hide the tag.
    for (int i = 1; i <= kSeats; ++i) {
        const auto item = ui->child("item" + std::to_string(i));
        item->child("img_avator")->hide();
        item->child("self_tag")->hide();
    }
    const auto self = selfId();
    // The table has five seats: later entries have none to sit on.
    const int shown = std::min<int>(std::ssize(list), kSeats);
    for (int i = 0; i < shown; ++i) {
        const auto& seat = list[i];
        // The layout counts seats from 1 and the list from 0, so list[0] sits on item1.
        const auto item = ui->child("item" + std::to_string(i + 1));
        const auto avatar = item->child<Image>("img_avator");
        avatar->show();
        const auto tag = item->child<Text>("self_tag");
        if (seat.has_player_info()) {
            avatar->texture(helper::logic::getHeroPath(seat.player_info().hero_id()));
            const bool mine = seat.player_info().account_id() == self;
            tag->setRich(LANG(mine ? "LEAGUE_MEET_SELF" : "LEAGUE_MEET_OTHER"));
            tag->show();
        } else {
            avatar->texture(helper::logic::getHeroPath(kRobotHero));
        }
    }
    // A seated player gets the controls for calling the guild and adding a robot. Others get the
    // one button, which opens an empty table or joins one that has someone at it.
    const bool seated = isSeated(list, self);
    const auto button = ui->child<Button>("btn_open");
    button->visible(!seated);
    button->title(list.empty() ? open_title : LANG("LEAGUE_JOIN"));
    for (const auto* control : {"txt", "diamond_small", "txt_Copy", "btn_food", "btn_buy"}) {
        ui->child(control)->visible(seated);
    }
}

}  // namespace korvane
