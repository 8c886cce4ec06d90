// The victories that are rated with stars: campaign, nightmare and resource stages.

#include <algorithm>

#include "app/MyApp.h"
#include "app/config/Colors.h"
#include "app/config/Lang.h"
#include "app/global/PassManager.h"
#include "app/helper/links/CityArgs.h"
#include "app/helper/links/ResultArgs.h"
#include "app/helper/text/MyString.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/helper/ui/ParticleHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/module/result/Install.h"
#include "app/module/result/ResultScreen.h"
#include "engine/action/Actions.h"
#include "engine/base/Runtime.h"

namespace korvane {
namespace {

using helper::layout::addChildCenter;
using Reward = ConfigMsg_pb::MissionReward;

// The star nodes and the bits of a star status count from 0, while the condition labels count from
// 1; loops here run from 0 to 2 and add 1 for the labels.
constexpr int kStars = 3;

/// A quick flash over the node, and a slow one after it.
void flash(Ref<Node> node, std::string_view picture) {
    const auto light = make<Sprite>(picture);
    addChildCenter(node, light);
    helper::action::runBlink(light, 0.2, 1);
    // Scheduled on the light itself, two seconds after the quick blink is started, so that both
    // blinks act on the one sprite.
    light->perform([light] { helper::action::runBlink(light, 2, 2); }, 2);
}

/// How a star or a stamp comes down on the page.
Action slam(double shrink_seconds, double scale) {
    // Fade and shrink run together under one easing, and the pair lasts as long as the longer of
    // the two. With a shrink of 0.2 seconds the fade still makes it 0.3, and what follows in a
    // sequence waits for that.
    return act::ease(act::spawn({act::fadeIn(0.3), act::scaleTo(shrink_seconds, scale)}), easing::rateIn(5));
}

/// A screen with three stars over their conditions, and a panel that comes down below them.
class StarScreen : public ResultScreen {
protected:
    struct StarTiming {
        // Seconds before the first star starts to fall, and between one star and the next. The
        // defaults start them at 1, 1.5 and 2 seconds.
        double first = 1;
        double interval = 0.5;
    };

    /// `stars` and `panel` are the paths of the stars' parent and of the panel.
    StarScreen(std::string_view layout, std::string_view stars, std::string_view panel)
        : ResultScreen(layout), star_page(get(stars)), battle_res_down(get(panel)) {
        celebrate();
    }

    void raiseBanner() {
        const auto banner = get("shengli");
        // Scale zero is set before the sequence runs, so that the banner cannot be seen during the
        // first delay. The flash comes last, when the banner has its full size.
        banner->scale(0).run(act::sequence(
            {act::delay(0.2), act::scaleTo(0.2, 1), helper::action::FastScaleChangeAction(3, 1, 1.1, 0.05),
             act::call([banner] { flash(banner, "ui/BattleResult/missoncomplate.png"); })}));
    }

    // The panel, the star grounds and each star run on timelines of their own, all counted from
    // this call. None waits for another, so a change to one delay has to be matched by hand in the
    // others.
    void showRating(const ResultRow& row, int pass_id, const StarTiming& timing) {
        constexpr Vec2 kPanelTravel{0, 400};
        constexpr double kPause = 0.6;
        setConditionTxt(pass_id, row.star_status());
        // The panel is lifted by 400 while hidden, shown up there, and brought down by the same
        // distance after the pause. Both moves are relative, so it ends where the layout put it
        // only as long as the two distances are equal.
        battle_res_down->hide().run(act::sequence({act::moveBy(0.01, kPanelTravel), act::show(), act::delay(kPause),
                                                   act::ease(act::moveBy(0.5, -kPanelTravel), easing::backOut)}));
        for (int i = 0; i < kStars; ++i) {
            for (const auto& name : {fmt::format("xingxingdi{}", i), fmt::format("txt_condition{}", i + 1)}) {
                star_page->child(name)->hide().run(act::sequence({act::delay(kPause), act::show()}));
            }
            const auto star = star_page->child(fmt::format("xingxing{}", i));
            // Stars are lit by their number alone: a level of 2 lights stars 0 and 1, whichever
            // conditions were met. The condition labels are reordered to agree with this.
            star->visible(i < row.star_lv());
            if (star->visible()) dropStar(star, timing.first + timing.interval * i);
        }
    }

    // Serves the two screens whose panel carries these labels; the resource stage fills a sheet of
    // its own instead. The combo bonus is printed beside the money as a percentage and is not
    // worked into the amount.
    void showFigures(const ResultRow& row) {
        setText(battle_res_down->child("txt_exp"), J("+", row.exp()));
        setText(battle_res_down->child("txt_coin"), fmt::format("{}+{}%", row.money(), row.combo_up()));
        setText(battle_res_down->child("txt_cost"), fmt::format("{}s", wholeSeconds(row.cost_time())));
        bubble(battle_res_down->child("coin_tip"), {LANG("BATTLE_WIN_COMMON_COIN_TIP")});
    }

    // Shakes the whole screen and not just the piece that landed. A star uses 5 and a stamp the
    // weaker 3.
    void shake(double amplitude) { main_node->run(helper::action::createShakeAction(amplitude, 0.03)); }

    Ref<Node> star_page;
    Ref<Node> battle_res_down;

private:
    /// The conditions that were met come first, so that each stands under a lit star.
    void setConditionTxt(int pass_id, int star_status) {
        const auto stage = csv<EnemyTeamRow>(pass_id);
        // Without a table row for the stage the labels keep the text of the layout, and the rest
        // of the rating still runs.
        if (!stage) return;
        const auto conditions = PassManager::getStarConditions(stage);
        int place = 0;
        // Two passes over the same bits, the met conditions first, with `place` running on through
        // both. A status of 5 has bits 0 and 2 set, so labels 1, 2 and 3 get conditions 0, 2 and
        // 1, and the last is grayed.
        for (const bool met : {true, false}) {
            for (int i = 0; i < kStars; ++i) {
                if (((star_status >> i & 1) != 0) != met) continue;
                // Each condition passes the test above in exactly one of the two passes, so
                // `place` ends at 3 and no label is written twice. The conditions are read by
                // index and must number at least three.
                const auto label = star_page->child(fmt::format("txt_condition{}", ++place));
                setText(label, conditions[i]);
                if (!met) label->color(COLOR_GRAY_ORANGE);
            }
        }
    }

    void dropStar(Ref<Node> star, double delay) {
        const auto puff = [star] {
            const auto smoke = helper::particle::create("particle/ui/star_smoke");
            addChildCenter(star, smoke->zOrder(-1));
        };
        const auto fall = [puff] {
            helper::music::playSound("star");
            puff();
        };
        // Runs when the star has reached its size, so the shake, the second puff and the light all
        // mark the impact. The sound and the first puff belong to the start of the fall.
        const auto land = [this, star, puff] {
            shake(5);
            puff();
            flash(star, "ui/BattleResult/light_star.png");
            addChildCenter(star, helper::particle::create("particle/ui/win_star_light"));
        };
        // The star waits at eight times its size, and zero opacity hides it until the fall. With a
        // delay of 1 the sound comes at 1 second and the impact at 1.3, after the 0.3 that the
        // slam lasts.
        star->scale(8).opacity(0).run(
            act::sequence({act::delay(delay), act::call(fall), slam(0.2, 1), act::call(land)}));
    }
};

/// One of the cards that are dealt after an elite stage.
class ResultCard : public Widget {
public:
    ResultCard() {
        const auto ground = make<Image>("ui/asset/card_bg.png");
        size(ground->size()).cascadeColor(true);
        // The faces stay children for good, and turning the card only shows or hides them. The
        // ground is never hidden, so something is left to carry an icon when both faces are gone.
        for (const auto& face : {ground, back, front}) addChildCenter(this, face);
        back->hide();
    }

    void showCardsResult(Ref<Node> icon) {
        back->hide();
        front->show();
        hold(icon);
    }

    void HideCard() {
        // The icon is taken off and not just covered, because the card is not bound to it: a later
        // pick may put a different reward here.
        if (item) item->removeFromParent();
        back->show();
        front->hide();
    }

    void showCardsResultAfterAni(Ref<Node> icon) {
        back->hide();
        // The front is hidden too, so that the icon lies on the bare ground once the turning
        // animation has removed itself. The icon is fully visible after 0.5 seconds.
        front->hide();
        helper::component::addAnimation(this, "card", {.play = {.end_action = act::remove()}, .z = 1});
        hold(icon);
        icon->opacity(0).run(act::sequence({act::delay(0.3), act::fadeIn(0.2)}));
    }

private:
    // Replaces `item` without taking the former icon off, so the card must be empty: either new,
    // or turned down by HideCard.
    void hold(Ref<Node> icon) {
        item = icon;
        addChildCenter(this, icon->name("item"), {3, -3});
    }

    // These initialisers run before the constructor's body, which already adds both pictures as
    // children.
    Ref<Image> back = make<Image>("ui/asset/card_hide.png");
    Ref<Image> front = make<Image>("ui/asset/card_show.png");
    Ref<Node> item;
};

/// The victory of a story or elite stage. The latter begins with a card flip, which only reveals what is settled.
class BattleWinComm : public StarScreen {
public:
    explicit BattleWinComm(BattleWinCommArgs args)
        : StarScreen("BattleWinComm.csb", "rst2", "rst2/drawer/battle_res_down"),
          cb_result(std::move(args.row)),
          pass_id(args.pass_id),
          is_jingying(args.is_jingying) {
        get("btn_ok")->hide();
        raiseBanner();
        // The deal reads five entries by index, so an elite stage with fewer rewards goes straight
        // to the result, as a story stage does.
        if (is_jingying && cb_result.rewards().list_size() >= kCards) {
            showCards();
        } else {
            showResult();
        }
    }

private:
    static constexpr int kCards = 5;
    static constexpr int kUpperCards = 3;
    static constexpr double kPauseAfterCards = 2;

    // The list of an elite stage mixes won entries with others that only fill the cards. This test
    // tells them apart, both for the picks and for the final list.
    static bool isWon(const Reward& entry) { return entry.rate() == 1; }
    static Ref<Node> iconOf(const Reward& entry) {
        return helper::component::createItemIcon(entry.type_id(), {.count = entry.num(), .tip = true});
    }

    void onBtnOK() override { backToScene(MainSceneArgs::kScreen); }

    void showCards() {
        get("rst2")->hide();
        // A copy is shuffled, so that showRewards still finds the entries in their own order. If
        // there are more than five, the shuffle also decides which five are dealt.
        std::vector<Reward> deck(cb_result.rewards().list().begin(), cb_result.rewards().list().end());
        runtime().random.shuffle(deck);
        for (int number = 1; number <= kCards; ++number) {
            const auto& entry = deck[number - 1];
            // The number of won entries is the number of picks the player gets. They are gathered
            // in the order of the deal and taken from the back.
            if (isWon(entry)) rewards.push_back(entry);
            deal(number, entry);
        }
        showCount();
    }

    void deal(int number, const Reward& entry) {
        constexpr Vec2 kPile{480, 375};
        constexpr double kMove = 0.2;
        const bool upper = number <= kUpperCards;
        // Cards 1 to 3 lie at x 250, 480 and 710 in the upper line, cards 4 and 5 at 360 and 590
        // in the lower one.
        const Vec2 place = upper ? Vec2(230 * number + 20, 385) : Vec2(130 + 230 * (number - kUpperCards), 215);

        const auto card = get("rst1")->add<ResultCard>();
        card->showCardsResult(iconOf(entry));
        // Upper cards come in from y 990 and lower ones from -90, both at the x of the pile.
        card->name(fmt::format("card{}", number)).pos(kPile.x, upper ? 990 : -90).opacity(0);
        const auto offer = [this, card, number] {
            // The handler is attached only when the card has come to rest, so a tap on a moving
            // card picks nothing.
            card->onTouch(app().tintClickHandler(this, [this, card] { onItemEvt(*card); }, {.protect = 0}));
            // Without a won entry no pick could end the cards, so the fifth one, which arrives
            // last, does it.
            if (number == kCards && rewards.empty()) endCards();
        };
        // Card n rests after 0.2n + 3.1 seconds, so the first at 3.3 and the fifth at 4.1. The
        // fifth is turned down at 2.4 and the first leaves the pile at 3.1, so all of them are
        // face down on the pile before any is dealt back.
        card->run(
            act::sequence({act::delay(kMove * number), act::spawn({act::fadeIn(kMove), act::moveTo(kMove, place)}),
                           act::delay(1), act::moveTo(kMove, kPile), act::call([card] { card->HideCard(); }),
                           act::delay(1.5), act::moveTo(kMove, place), act::call(offer)}));
    }

    // Whichever card is touched shows the next won entry, not the one it was dealt with. Cards
    // left after the last pick stay face down, as the first test stops their taps.
    void onItemEvt(ResultCard& card) {
        if (rewards.empty()) return;
        card.showCardsResultAfterAni(iconOf(rewards.back()));
        card.touchable(false);
        // Dropped only after the icon was made, since iconOf reads the entry by reference. The
        // count and the end test below need the shortened list.
        rewards.pop_back();
        showCount();
        if (rewards.empty()) endCards();
    }

    void showCount() {
        get<Text>("rst1/txt_times")->setRich(LANG("BATTLE_WIN_CHANGECARD_TIMES", {{"times", rewards.size()}}));
    }

    void endCards() {
        // The last card may come to rest after a quick player has already made the last pick.
        if (!std::exchange(cards_ended, true)) perform([this] { showResult(); }, kPauseAfterCards);
    }

    // Called by the constructor when there are no cards, and otherwise after the pause that
    // endCards sets. The star and panel timelines start here, so they are not used up while the
    // cards are on screen.
    void showResult() {
        get("rst1")->hide();
        get("rst2")->show();
        showStageName("rst2/txt_title", pass_id);
        get("rst2/first_pass_bg")->visible(cb_result.is_first_pass());
        showRating(cb_result, pass_id, {});
        showFigures(cb_result);
        setText(battle_res_down->child("txt_team_exp"), J("+", cb_result.team_exp()));

        std::optional<double> percent;
        // With no experience after the battle `percent` stays empty, so the bar is given no end
        // value instead of a zero.
        if (cb_result.exp_after() != 0) percent = percentOf(cb_result.exp_after(), cb_result.next_exp_after());
        // One operand is widened first, so the difference is taken in 64 bits. Going from level 9
        // to 11 passes 2.
        fillLevelBar(battle_res_down->child<Bar>("spr_exp_bar"), 1,
                     std::int64_t{cb_result.lv_after()} - cb_result.lv_before(), percent);
        showRewards();
    }

    void showRewards() {
        Rewards won;
        for (const auto& entry : cb_result.rewards().list()) {
            if (!is_jingying || isWon(entry)) *won.add_list() = entry;
        }
        const auto listview = battle_res_down->child<ListView>("lv_item");
        slideIn(addIcons(listview, won, {.scale = 0.8, .light = true}), {});
        helper::component::arrowListView(listview);
        helper::component::rightListView(listview);
        // Counts the icons that really slide in, not the whole reward list, so an elite stage does
        // not wait for entries that were filtered out.
        showOkAfter(3 + slidingSeconds(won.list_size()));
    }

    // Kept by value, because the result may be shown long after the constructor has returned.
    ResultRow cb_result;
    int pass_id;
    bool is_jingying;
    /// The won entries among the cards that are still to be revealed, from the back.
    std::vector<Reward> rewards;
    bool cards_ended = false;
};

/// The victory of a nightmare stage, with stamps on its first-clear and three-star rewards.
class BattleWinDream : public StarScreen {
public:
    explicit BattleWinDream(const BattleWinDreamArgs& args)
        : StarScreen("BattleWinDream.csb", "rst2", "rst2/drawer/battle_res_down"),
          offers_share(args.row.first_pass_reward() == kEarnedNow && isFirstTeamStage(args.pass_id)) {
        const auto& row = args.row;
        raiseBanner();
        showStageName("rst2/txt_title", args.pass_id);
        showRating(row, args.pass_id, {});
        showFigures(row);

        // Both stamps are timed by the second list alone. The first falls at this moment, the
        // second half a second later and down by 0.8, and the button follows at 1.
        const double stamp_at = 2 + slidingSeconds(row.rewards().list_size());
        fillList("first_pass_item", row.first_rewards(), row.first_pass_reward());
        fillList("lv_item", row.rewards(), row.three_star_reward());
        stamp("icon_pannel1", row.first_pass_reward(), stamp_at, 1.5);
        stamp("icon_pannel2", row.three_star_reward(), stamp_at + 0.5, 1);
        showOkAfter(stamp_at + 1);
    }

private:
    // Any state other than these two falls to the third mark, `sport_get`.
    static constexpr int kNotEarned = -1;
    static constexpr int kEarnedNow = 0;

    static bool isFirstTeamStage(int pass_id) {
        const auto stages = global().pass().getScoreList({ConfigMsg_pb::PASS_TYPE_NIGHTMARE});
        // Looks for the lowest id and so does not depend on the order of the list. An empty list
        // gives its end, which is tested before the element is read.
        const auto first =
            std::ranges::min_element(stages, {}, [](const auto& stage) { return stage->enemy_team_id(); });
        return first != stages.end() && (*first)->enemy_team_id() == pass_id;
    }

    void onEnter() override {
        // Only now does the offer come to lie above this screen.
        if (offers_share) helper::pop::share(ShareType::TEAM_PASS);
    }
    void onBtnOK() override { backToScene(MainSceneArgs::kScreen); }

    void fillList(std::string_view name, const Rewards& rewards, int state) {
        constexpr int kFaint = 153;
        const auto list = battle_res_down->child<ListView>(name);
        // The rewards are listed in every case, but at full strength only when they were earned in
        // this battle.
        if (state != kEarnedNow) list->opacity(kFaint);
        slideIn(addIcons(list, rewards, {.scale = 0.65, .light = true}), {.distance = 350});
        helper::component::arrowListView(list);
    }

    void stamp(std::string_view name, int state, double delay, double from_scale) {
        const auto panel = battle_res_down->child(name);
        // The three tests exclude each other and cover every value, so exactly one mark shows.
        panel->child("not_get")->visible(state == kNotEarned);
        panel->child("get_rewards")->visible(state == kEarnedNow);
        panel->child("sport_get")->visible(state != kNotEarned && state != kEarnedNow);
        panel->opacity(0).scale(from_scale).run(act::sequence({act::delay(delay), slam(0.3, 0.59), act::call([this] {
                                                                   shake(3);
                                                               })}));
    }

    bool offers_share;
};

/// The victory of a resource stage, with the bonuses that make up its yield.
class BattleWinTeYan : public StarScreen {
public:
    explicit BattleWinTeYan(const BattleWinTeYanArgs& args)
        : StarScreen("BattleWinTeYan.csb", "stars", "drawer/battle_res_down") {
        using namespace LogicMsg_pb;
        const auto& row = args.row;
        showStageName("title", args.pass_id);
        showRating(row, args.pass_id, {.first = 0.7, .interval = 0.2});
        // The sheets share one panel, so everything is hidden first and showSheet brings back the
        // one in use. The item list stays hidden except in the second branch, which has to show it
        // after this loop.
        for (const auto& child : battle_res_down->children()) child->hide();

        if (args.pass_type == ConfigMsg_pb::PASS_TYPE_MONEY_1) {
            showSheet("pn_jinbi", J(LANG("BATTLE_RES_SHADISHULIANG"), row.kill_enemy()), row,
                      {{"txt_diaoluo", BATTLE_REWARD_UP_DROP}, {"txt_shadi", BATTLE_REWARD_UP_BOX_KILLED}});
        } else if (args.pass_type == ConfigMsg_pb::PASS_TYPE_MONEY_2) {
            showSheet("pn_qianghuashi", J(LANG("BATTLE_RES_SUOJIUFULU"), row.save_hostages_num()), row,
                      {{"txt_fulu", BATTLE_REWARD_UP_SAVE_NUM}});
            battle_res_down->child("lv_item")->show();
        } else {
            // Every pass type not named above ends here and is headed by the time.
            const auto time =
                J(LANG("BATTLE_RES_BAOHUSHIJIAN"), wholeSeconds(row.cost_time()), LANG("BATTLR_RES_MIAO"));
            showSheet("pn_meigui", time, row, {{"txt_shijian", BATTLE_REWARD_UP_TIME}});
        }
    }

private:
    struct BonusLine {
        // Only a view, so the text behind it must outlive the sheet's filling; the callers pass
        // literals.
        std::string_view label;
        int kind;
    };

    // The first entry of the kind counts, and a missing one gives 0, so its line shows a zero
    // instead of keeping the layout's text.
    static int bonusOf(const ResultRow& row, int kind) {
        for (const auto& bonus : row.reward_ups().array()) {
            if (bonus.id() == kind) return bonus.value();
        }
        return 0;
    }

    /// `lines` are those that only this kind of stage has.
    void showSheet(std::string_view name, std::string headline, const ResultRow& row, std::vector<BonusLine> lines) {
        using namespace LogicMsg_pb;
        const auto sheet = battle_res_down->child(name);
        setText(sheet->show().child("txt_jinbi"), std::move(headline));
        const int month_ticket = bonusOf(row, BATTLE_REWARD_UP_MONTH_TICKET);
        sheet->child<Text>("txt_yueka")->setRich(fmt::format("{}<g>(+20%)", month_ticket));

        // Every kind of stage has these two, so callers name only their own lines. The list is
        // taken by value to be extended here.
        lines.push_back({"txt_jichu", BATTLE_REWARD_UP_BASE});
        lines.push_back({"txt_keji", BATTLE_REWARD_UP_LEAGUE_TECH});
        // The month ticket has a rich label of its own and is not among the lines, so the sum
        // starts with it. A ticket of 20 with a base of 100, a drop of 10 and zeros elsewhere
        // gives 130.
        std::int64_t total = month_ticket;
        for (const auto& line : lines) {
            const int bonus = bonusOf(row, line.kind);
            setText(sheet->child(line.label), bonus);
            total += bonus;
        }
        setText(sheet->child("txt_zongji"), total);
    }
};

}  // namespace

// The screen classes are local to this file, so other code reaches them only through this
// registration, by the type of their arguments.
void addStarScreens(Screens& screens) {
    screens.add<BattleWinComm, BattleWinCommArgs>();
    screens.add<BattleWinDream, BattleWinDreamArgs>();
    screens.add<BattleWinTeYan, BattleWinTeYanArgs>();
}

}  // namespace korvane
