// The results that mainly list what was gained.

#include <algorithm>

#include "app/MyApp.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/rows/MercenaryExpRow.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/ResultArgs.h"
#include "app/helper/text/MyString.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/module/result/Install.h"
#include "app/module/result/ResultScreen.h"
#include "app/net/MsgCenter.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/logic/Social.pb.h"
#include "app/system/native/ResultDispatch.h"

namespace korvane {
namespace {

using ConfigMsg_pb::REWARD_TYPE_MONEY;
using helper::component::arrowListView;
using helper::component::setAllVisible;

// The offset is added to the present position, so a node that is listed twice moves twice.
void moveAll(const std::vector<Ref<Node>>& nodes, Vec2 offset) {
    for (const auto& node : nodes) node->pos(node->pos() + offset);
}

/// The victory of a co-op stage, with the team's members.
class BattleWinTeam : public ResultScreen {
public:
    explicit BattleWinTeam(const BattleWinTeamArgs& args) : ResultScreen("BattleWinTeam.csb") {
        const auto& rows = args.result.result_rows();
        shine();
        // Seats follow the order of the rows. With two rows the third seat shows the placeholder,
        // and a fourth row would get no seat.
        for (int seat = 0; seat < kSeats; ++seat) {
            const auto panel = get(fmt::format("rst2/panel_hero{}", seat));
            if (seat < rows.size()) {
                setUnitInfo(*panel, rows[seat]);
            } else {
                showEmptySeat(*panel);
            }
        }
        // If the player has no row, the gains keep the layout's content and the OK button is not
        // held back.
        if (const auto* row = ownRow(args.result)) showGains(*row);
    }

private:
    static constexpr int kSeats = 3;

    void showGains(const ResultRow& row) {
        const auto panel = get("rst2/battle_res_down");
        get("double")->visible(row.is_double_reward());
        setText(panel->child("txt_exp"), row.exp());
        setText(panel->child("txt_coin"), row.money());
        setText(panel->child("txt_cost"), J(wholeSeconds(row.cost_time()), LANG("BATTLR_RES_MIAO")));

        const auto list = panel->child<ListView>("lv_item");
        slideIn(addIcons(list, row.rewards(), {.scale = 0.8, .light = true}), {.first_delay = 0, .interval = 0.2});
        arrowListView(list);
        // Five icons start between 0.5 and 1.3 seconds and take one second each, so the last
        // arrives at 2.3 and the button appears at 3. From ten icons on it appears at 4.
        showOkAfter(2 + slidingSeconds(list->itemCount()));
    }

    static void showEmptySeat(Node& panel) {
        for (const auto* name : {"txt_lv", "spr_exp_bar", "txt_exp", "btn_friend"}) panel.child(name)->hide();
        setText(panel.child("txt_name"), LANG("BATTLE_FAILED_ZANWUDUIYUAN"));
    }

    void setUnitInfo(Node& panel, const ResultRow& member) {
        panel.child<Image>("img")->texture(helper::logic::getHeroPath(member.hero_id()));
        setText(panel.child("txt_name"), member.name());
        const auto button = panel.child<Widget>("btn_friend");
        // The player's own seat offers no friend request.
        button->visible(member.account_id() != global().player().account_id());
        // The name and id are copied into the handler, because the row belongs to the caller's
        // arguments and may be gone when the button is pressed.
        button->onTouch(
            app().commClickHandler(this, [name = member.name(), id = member.account_id()] { befriend(name, id); }));
        // `list(0)` below needs an entry. Without one the seat keeps its portrait, name and
        // button, and the level and experience stay as in the layout.
        if (member.unit_infos().list().empty()) return;

        const auto& unit = member.unit_infos().list(0);
        helper::layout::addChildCenter(panel.child("itembg"), helper::logic::createQualityBg(unit.quality()));
        setText(panel.child("txt_exp"), fmt::format("EXP+{}", unit.add_exp()));
        setText(panel.child("txt_lv"), fmt::format("lv{}", unit.lv_after()));
        const auto level = csv<MercenaryExpRow>(unit.lv_after());
        // Going from level 3 to 5 fills the bar twice and then up to the share of the new level:
        // 30 of 120 experience gives 25 percent. The difference is taken in 64 bits so that it
        // cannot overflow, and a level without a row counts as 0 percent.
        fillLevelBar(panel.child<Bar>("spr_exp_bar"), 0, std::int64_t{unit.lv_after()} - unit.lv_before(),
                     percentOf(unit.exp_after(), level ? level->exp() : 0));
    }

    // The message appears as soon as the request is sent and does not wait for an answer.
    static void befriend(const std::string& name, std::int64_t account_id) {
        constexpr int kAsFriend = 1;
        LogicMsg_pb::FriendAdd request;
        request.set_type(kAsFriend);
        request.set_name(name);
        request.set_id(account_id);
        app().net().send(GameCmd_pb::FRIEND_APPLY, request);
        helper::pop::message(LANG("FRIEND_TIPS_APPLY"));
    }
};

/// A victory told by a headline, a line of coins and merit, and a list of named items.
class ContestVictory : public ResultScreen {
protected:
    static constexpr IconLook kNamed{.name = true};

    ContestVictory(int pass_id, std::string headline) : ResultScreen("BattleWinBaiCengTa.csb") {
        dropIn();
        launchFireworks();
        showStageName("title", pass_id);
        setText(get("txt_recommand"), std::move(headline));
        // An empty item goes in ahead of the icons that the derived constructors add, which leaves
        // a gap at the start of the list.
        list->pushItem(make<Widget>()->size(20, 20));
    }

    // These members are looked up after the base has loaded the layout and before the constructor
    // bodies run, so derived constructors can use them at once.
    Ref<ListView> list = get<ListView>("lv_item");
    // The nodes of a pair are hidden and moved together. The first of each serves as the reference
    // point when one pair takes the other's place.
    std::vector<Ref<Node>> coin_pair{get("coin_small"), get("txt_jinbi")};
    std::vector<Ref<Node>> merit_pair{get("zhangong"), get("txt_gongxun")};
};

/// The victory in the tower, a raid, the arena or the tournament.
class BattleWinBaiCengTa : public ContestVictory {
public:
    explicit BattleWinBaiCengTa(const BattleWinBaiCengTaArgs& args)
        : ContestVictory(args.pass_id, headlineOf(args.pass_type)) {
        showGains(args.row);
        addIcons(list, args.row.rewards(), kNamed);
        // The pass id counts only together with the tower type; the sharing prompt then follows a
        // second after the screen is built.
        if (args.pass_type == ConfigMsg_pb::PASS_TYPE_TOWER && std::ranges::count(kTenthFloor, args.pass_id) > 0) {
            perform([] { helper::pop::share(ShareType::TOWER10); }, 1);
        }
    }

private:
    static constexpr int kTenthFloor[] = {2528, 2529, 2530};

    // Static, because it runs while the arguments for the base constructor are still being
    // prepared. Types without a case of their own share the last headline.
    static std::string headlineOf(int pass_type) {
        switch (pass_type) {
            case ConfigMsg_pb::PASS_TYPE_TOWER: return LANG("BATTLE_RES_BAICENGTA");
            case ConfigMsg_pb::PASS_TYPE_PLUNDER: return LANG("BATTLE_RES_BINGGONGCHANG");
            case ConfigMsg_pb::PASS_TYPE_ARENA: return LANG("BATTLE_RES_JINGJICHANG");
            default: return LANG("BATTLE_RES_LEITAISAI");
        }
    }

    void showGains(const ResultRow& row) {
        const bool coins = row.money() > 0;
        const bool merit = row.military_contribution() > 0;
        setText(get("txt_jinbi"), row.money());
        setText(get("txt_gongxun"), row.military_contribution());
        // With neither coins nor merit, the whole line and its heading disappear, and the item
        // heading and the list move up into the space.
        if (!coins && !merit) {
            for (const auto& nodes : {coin_pair, merit_pair, {get("txt_huodejiangli"), get("huodejiangli_bg")}}) {
                setAllVisible(false, nodes);
            }
            moveAll({get("huodedaoju_bg"), get("txt_huodedaoju")}, {0, 40});
            moveAll({list}, {0, 20});
        } else if (row.rewards().list_size() > 0) {
            // Items fill the list here, so coins and merit appear only in the line above it, and a
            // half that is zero is hidden.
            setAllVisible(coins, coin_pair);
            setAllVisible(merit, merit_pair);
            // Merit on its own shifts by 100 towards the place of the coins; the direction flips
            // when `ISLEFT()` is false.
            if (!coins) moveAll(merit_pair, {ISLEFT() ? -100 : 100, 0});
        } else {
            // No items were gained, so the list shows the coins and points as icons instead of
            // staying empty.
            if (coins) addIcon(list, REWARD_TYPE_MONEY, row.money(), kNamed);
            if (row.point() > 0) addIcon(list, ConfigMsg_pb::REWARD_TYPE_POINT, row.point(), kNamed);
        }
    }
};

/// The victory in a cross-server challenge.
class BattleWinRemoteArena : public ContestVictory {
public:
    explicit BattleWinRemoteArena(const BattleWinRemoteArenaArgs& args)
        : ContestVictory(args.pass_id, LANG("BATTLE_RES_REMOTE_ARENA")) {
        setAllVisible(false, coin_pair);
        // Hiding the coins does not change their position, so it can still be read. With the coin
        // icon at x 200 and the merit icon at x 500, both merit nodes move by -300 and keep their
        // spacing.
        moveAll(merit_pair, coin_pair.front()->pos() - merit_pair.front()->pos());
        // Only an absent value falls back to the default; a merit of 0 is shown as 0.
        setText(get("txt_gongxun"), args.military.value_or(kDefaultMerit));
        if (args.row.money() > 0) addIcon(list, REWARD_TYPE_MONEY, args.row.money(), kNamed);
    }
};

/// The end of an intelligence stage, won or lost.
class BattleIntelligence : public ResultScreen {
public:
    explicit BattleIntelligence(const BattleIntelligenceArgs& args) : ResultScreen("BattleIntelligence.csb") {
        const auto& row = args.row;
        dropIn();
        launchFireworks();
        showStageName("title", args.pass_id);
        get<Text>("txt_recommand")->setRich(LANG("INTELLIGENCE_R_TITLE", {{"score", row.score()}}));

        const auto panel = get("panel_rewards");
        // Must run before the icons below are added, since the copy made from this panel would
        // otherwise contain them too.
        if (row.first_rewards().list_size() > 0) addFirstRewards(panel, row.first_rewards());
        const auto list = panel->child<ListView>("lv_item");
        if (row.money() > 0) addIcon(list, REWARD_TYPE_MONEY, row.money(), {.name = true});
        addIcons(list, row.rewards(), {.name = true});
    }

private:
    /// Copies the panel, which must still be empty, and makes room for the two.
    void addFirstRewards(Ref<Node> panel, const Rewards& rewards) {
        constexpr double kGrowth = 100;
        get("img_bg")->size(get("img_bg")->size().width, get("img_bg")->size().height + kGrowth);
        // The button goes down by as much as the background grows.
        moveAll({get("btn_ok")}, {0, -kGrowth});
        moveAll({panel}, {0, 10});
        const auto list = panel->child("lv_item");
        // A list 640 wide becomes 800 and is drawn at 640 again, so more and smaller icons fit
        // into the same width. This comes before the cloning so that both lists get it.
        list->size(list->size().width + 160, list->size().height).scale(0.8);

        const auto copy = clone(panel);
        // The copy is placed relative to the panel's position after its shift by 10, so moving the
        // panel later would change the gap.
        copy->name("panel_first_rewards").py(panel->py() - 155).addTo(main_node);
        setText(copy->child("title"), LANG("INTELLIGENCE_RWD_TITLE"));
        addIcons(copy->child<ListView>("lv_item"), rewards, {.name = true});
    }
};

/// The end of the guild's coin-collecting stage, won or lost.
class BattleWinJTSY : public ResultScreen {
public:
    explicit BattleWinJTSY(const BattleWinJTSYArgs& args) : ResultScreen("BattleWinJTSY.csb") {
        dropIn();
        launchFireworks();
        setText(get("txt_jifen"), args.row.pick_money());
        // Without names each slot is just as large as the scaled icon.
        addIcons(get<ListView>("lv_item"), args.row.rewards(), {.scale = 0.75});
    }
};

}  // namespace

// Links each screen to the argument type that opens it. The classes are local to this file, so a
// new one has to be registered here.
void addRewardScreens(Screens& screens) {
    screens.add<BattleWinTeam, BattleWinTeamArgs>();
    screens.add<BattleWinBaiCengTa, BattleWinBaiCengTaArgs>();
    screens.add<BattleWinRemoteArena, BattleWinRemoteArenaArgs>();
    screens.add<BattleIntelligence, BattleIntelligenceArgs>();
    screens.add<BattleWinJTSY, BattleWinJTSYArgs>();
}

}  // namespace korvane
