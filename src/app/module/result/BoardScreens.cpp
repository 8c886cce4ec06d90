// The results that rank the player among others.

#include "app/config/Colors.h"
#include "app/config/Lang.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/ResultArgs.h"
#include "app/helper/text/MyString.h"
#include "app/helper/ui/ArmatureHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/module/result/Install.h"
#include "app/module/result/ResultScreen.h"
#include "app/system/Screens.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

// Compares with the account now logged in; the pages use it to single out the player's own row.
bool isPlayer(std::int64_t account_id) {
    return account_id == global().player().account_id();
}

/// The end of a battle against the world's or the guild's boss.
class BattleWinBoss : public ResultScreen {
public:
    explicit BattleWinBoss(const BattleWinBossArgs& args) : ResultScreen("BattleWinBoss.csb") {
        const auto& result = args.result;
        dropIn();
        if (args.pass_type == ConfigMsg_pb::PASS_TYPE_LEAGUE_BOSS)
            setText(get("txt_title"), LANG("BATTLE_RES_JUNTUAN"));

        // Whoever struck the final blow decides the page: the player sees the winner's pair of
        // nodes, anyone else the summary pair. The two loops use opposite conditions, so one pair
        // is visible at a time.
        const bool slain_by_player = isPlayer(result.finish_boss_account_id());
        if (slain_by_player) shine();
        for (const auto* name : {"layer_uwin", "panel_uwin"}) get(name)->visible(slain_by_player);
        for (const auto* name : {"layer_cplt", "panel_info"}) get(name)->visible(!slain_by_player);
        // Both panels are filled whichever is visible, so the texts do not depend on the choice
        // above.
        setText(get("panel_uwin/txt_money"), result.boss_money());
        setText(get("panel_info/txt_benci"), result.boss_damage());
        setText(get("panel_info/txt_leiji"), result.boss_rank().self_rank().id());
        setText(get("panel_info/txt_paiming"), result.boss_rank().self_rank().value());
        showTopTen(result.boss_rank().damage_list());
    }

private:
    // The layout has fixed lines named win1 to win10, and entry i of the ranking goes to line i +
    // 1. With three entries, win1 to win3 are filled and the other seven hidden.
    void showTopTen(const LogicMsg_pb::AccountIDNameNumList& ranking) {
        constexpr int kLines = 10;
        for (int i = 0; i < kLines; ++i) {
            const auto line = get(fmt::format("sv_list/win{}", i + 1));
            // The visibility just set is read back, and hidden lines are skipped, which keeps
            // list(i) from being read past the end of the ranking.
            if (!line->visible(i < ranking.list_size()).visible()) continue;
            setText(line->child("name"), ranking.list(i).name());
            setText(line->child("zhanli"), ranking.list(i).num());
        }
    }
};

/// Two sides of up to three players, the player's own first.
class Scoreboard : public ResultScreen {
protected:
    /// Writes the columns other than the name and the result.
    using FillLine = void (*)(Node& line, const ResultRow& row);

    // The columns that differ come in as a plain function, because a virtual method called from
    // this constructor would not reach the derived class, which is not built yet.
    Scoreboard(std::string_view layout, const MatchOutcome& match, FillLine fill) : ResultScreen(layout) {
        dropIn();
        if (match.is_win) shine();
        // Allies count from 1 because win0 is kept for the player. Rows of the player, a teammate
        // and two opponents go to win0, win1, failed0 and failed1, wherever the player's row
        // stands in the list.
        int allies = 1;
        int enemies = 0;
        for (const auto& row : match.result.result_rows()) {
            const bool own = isPlayer(row.account_id());
            // The test for the player comes first, so the player's row, though of the same group,
            // does not use up an ally's number.
            const auto line = get(own                          ? "win0"
                                  : row.group() == match.group ? fmt::format("win{}", allies++)
                                                               : fmt::format("failed{}", enemies++));
            // A row for which the layout has no line is passed over, so a larger team does not
            // break the page.
            if (!line) continue;
            setText(line->child("name"), row.name());
            setText(line->child("result"), row.is_win() ? LANG("BATTLE_RES_SHENGLI") : LANG("BATTLE_RES_SHIBAI"));
            fill(*line, row);
            // The player's line is green whatever the outcome; other lines are golden for a win
            // and white for a loss. The colour goes on last and covers all children, those written
            // by fill included.
            const auto color = own ? COLOR_GREEN : row.is_win() ? COLOR_GOLDEN : COLOR_WHITE;
            for (const auto& label : line->children()) label->color(color);
        }
    }
};

/// The end of an honour battle, or of one of the modes beside it.
class BattleDuiKangSai : public Scoreboard {
public:
    // The outcome picks the layout, and the same args also serve the base class as its
    // MatchOutcome.
    explicit BattleDuiKangSai(const BattleDuiKangSaiArgs& args)
        : Scoreboard(args.is_win ? "BattleWinDuiKangSai.csb" : "BattleFaildDuiKangSai.csb", args, fillLine) {
        showStageName("txt_title", args.pass_id);
    }

private:
    static void fillLine(Node& line, const ResultRow& row) {
        setText(line.child("kill"), row.kill_player());
        setText(line.child("xunzhang"), row.bullet_shell());
        // Only a gain needs its sign added, since a negative number brings its own: 15 reads +15,
        // -8 stays -8 and 0 stays 0.
        setText(line.child("jifenbianhua"), fmt::format("{}{}", row.score() > 0 ? "+" : "", row.score()));
    }
};

/// The end of a battle in the guild war.
class BattleJunTuanZhan : public Scoreboard {
public:
    explicit BattleJunTuanZhan(const BattleJunTuanZhanArgs& args)
        : Scoreboard(args.is_win ? "BattleWinJunTuanZhan.csb" : "BattleFaildJunTuanZhan.csb", args, fillLine) {
        const auto score = get<Text>("txt_score_dsc");
        // The new text is built from the one the layout gave the label, so this belongs to the
        // constructor, where it runs once.
        score->text(J(score->text(), args.result.league_score()));
    }

private:
    static void fillLine(Node& line, const ResultRow& row) { setText(line.child("league_name"), row.league_name()); }
};

/// The end of a group contest: the player's score sheet, and the ranking of all who took part.
class BattleDuoBao : public ResultScreen {
public:
    explicit BattleDuoBao(const BattleDuoBaoArgs& args) : ResultScreen("BattleDuoBao.csb") {
        dropIn();
        if (args.is_win) shine();
        get("win")->visible(args.is_win);
        get("failed")->visible(!args.is_win);
        addHostage();
        showScores(args.row);
        addIcons(get<ListView>("lv_item"), args.row.rewards(), {.scale = 0.75});

        const auto ranking = get<ListView>("lv_rank");
        // Rows are shown in the order they arrive, without sorting. The item is pushed before the
        // count is read, so the first row gets place 1 and not 0.
        for (const auto& row : args.result.result_rows()) {
            const auto line = ranking->pushItem();
            fillRank(*line, ranking->itemCount(), row);
        }
    }

private:
    static constexpr auto kSalute = "jingli_090_01";
    static constexpr auto kStand = "stand_090_01";
    // How many rounds of the standing loop pass between two salutes.
    static constexpr int kStandsPerSalute = 5;
    static constexpr int kMedals = 4;
    static constexpr Color kOwnColor{127, 210, 245};

    void addHostage() {
        const auto figure = helper::armature::createByName("fulu1");
        // Without the figure the page simply goes on without a hostage.
        if (!figure) return;
        figure->pos(60, 0).scale(0.8).addTo(get("node_laotouzi"));
        // The handler is attached before the first play, since the standing loop starts only when
        // that salute reports its end.
        figure->onMovement(
            [this](Armature& hostage, MovementEvent event, const std::string&) { onHeroArmatureEnd(hostage, event); });
        figure->play(kSalute, false);
    }

    // Alternates the two animations. A salute plays once, and its Complete starts the looping
    // stand; each finished loop raises stands, and at 5, 10, 15 and so on the salute plays again,
    // which leads back to the stand.
    void onHeroArmatureEnd(Armature& hostage, MovementEvent event) {
        if (event == MovementEvent::Complete) hostage.play(kStand, true);
        if (event == MovementEvent::LoopComplete && ++stands % kStandsPerSalute == 0) hostage.play(kSalute, false);
    }

    void showScores(const ResultRow& row) {
        setText(get("txt_save_count"), J("x", row.save_hostages_num()));
        setText(get("txt_score_fulu"), row.save_hostages_score());
        setText(get("txt_left_time"), fmt::format("{}s", wholeSeconds(row.left_time())));
        setText(get("txt_score_time"), row.left_time_score());
        setText(get("txt_kill_count"), row.kill_enemy());
        setText(get("txt_score_kill"), row.kill_enemy_score());
        setText(get("txt_get_obj_count"), row.pick_item());
        setText(get("txt_score_getobj"), row.pick_item_score());
        setText(get("txt_score"), row.score());
    }

    // Place counts from 1. The first four places have a medal node, of which the matching one is
    // shown; from place 5 on all four are hidden.
    static void fillRank(Node& line, int place, const ResultRow& row) {
        for (int medal = 1; medal <= kMedals; ++medal)
            line.child(fmt::format("rank{}", medal))->visible(medal == place);
        // Even places get the background, which stripes the list.
        line.child("bg")->visible(place % 2 == 0);
        // Place 1 is green, 2 and 3 are golden, and the rest are white, place 4 too although it
        // has a medal.
        const auto by_place = place == 1 ? COLOR_GREEN : place < kMedals ? COLOR_GOLDEN : COLOR_WHITE;
        // The player's own colour wins over the one for the place, so the row stands out even at
        // the top.
        const auto color = isPlayer(row.account_id()) ? kOwnColor : by_place;
        setText(line.child("name")->color(color), row.name());
        setText(line.child("score")->color(color), row.score());

        const auto holder = line.child("icon");
        // A box id of 0 means no reward box: the holder is hidden and no picture is created.
        if (!holder->visible(row.reward_box_id() != 0).visible()) return;
        const auto box = helper::component::createItemImg(row.reward_box_id(), {.tip = false});
        // The picture takes the holder's size, so the layout alone decides how large a box
        // appears.
        helper::layout::addChildCenter(holder, box->fitInside(true).size(holder->size()));
    }

    // Finished loops of the standing animation since the page opened; it is not reset, as only the
    // remainder matters.
    int stands = 0;
};

}  // namespace

// Pairs each page of this group with the args struct its constructor takes. The classes are local
// to this unit, so they can be registered only from here.
void addBoardScreens(Screens& screens) {
    screens.add<BattleWinBoss, BattleWinBossArgs>();
    screens.add<BattleDuiKangSai, BattleDuiKangSaiArgs>();
    screens.add<BattleJunTuanZhan, BattleJunTuanZhanArgs>();
    screens.add<BattleDuoBao, BattleDuoBaoArgs>();
}

}  // namespace korvane
