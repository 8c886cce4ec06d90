/*
 * Runs a stage victory in up to two phases: an optional card flip in rst1, then the result in
 * rst2. In the card phase showCards deals, onItemEvt reveals one won entry per touch, and endCards
 * moves on once none are left. The rewards vector is the shared state: its size is the number of
 * picks remaining. Every path ends in showResult, which reads the stored row and not what the
 * player touched.
 */
#include "app/module/result/BattleWinComm.h"

#include <utility>

#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/helper/links/CityArgs.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/module/result/ResultCard.h"
#include "app/text/MyString.h"
#include "engine/action/Actions.h"
#include "engine/base/Runtime.h"

namespace korvane {

BattleWinComm::BattleWinComm(BattleWinCommArgs args)
    : StarScreen("BattleWinComm.csb", "rst2", "rst2/drawer/battle_res_down"),
      cb_result(std::move(args.row)),
      pass_id(args.pass_id),
      is_jingying(args.is_jingying) {
    get("btn_ok")->hide();
    raiseBanner();
    // The size check also protects showCards, which indexes the first kCards entries of the deck.
    // With four entries the flip is skipped.
    if (is_jingying && cb_result.rewards().list_size() >= kCards) {
        showCards();
    } else {
        showResult();
    }
}

bool BattleWinComm::isWon(const Reward& entry) {
    // A rate of 1 marks an entry as won; the other entries only fill the remaining cards.
    return entry.rate() == 1;
}

Ref<Node> BattleWinComm::iconOf(const Reward& entry) {
    return helper::component::createItemIcon(entry.type_id(), {.count = entry.num(), .tip = true});
}

void BattleWinComm::onBtnOK() {
    backToScene(MainSceneArgs::kScreen);
}

void BattleWinComm::showCards() {
    get("rst2")->hide();
    std::vector<Reward> deck(cb_result.rewards().list().begin(), cb_result.rewards().list().end());
    // Shuffled on a copy, so the row's own order survives for the final list.
    runtime().random.shuffle(deck);
    for (int number = 1; number <= kCards; ++number) {
        const auto& entry = deck[number - 1];
        if (isWon(entry)) rewards.push_back(entry);
        deal(number, entry);
    }
    showCount();
}

void BattleWinComm::deal(int number, const Reward& entry) {
    constexpr Vec2 kPile{480, 375};
    constexpr double kMove = 0.2;
    const bool upper = number <= kUpperCards;
    // Cards 1 to 3 lie at x 250, 480 and 710 in the upper row, cards 4 and 5 at 360 and 590 in the
    // lower.
    const Vec2 place = upper ? Vec2(230 * number + 20, 385) : Vec2(130 + 230 * (number - kUpperCards), 215);

    const auto card = get("rst1")->add<ResultCard>();
    card->showCardsResult(iconOf(entry));
    card->name(fmt::format("card{}", number)).pos(kPile.x, upper ? 990 : -90).opacity(0);
    // Runs when a card has come to rest, so it can't be touched while moving. If nothing is left
    // to pick by the time the last card settles, no touch would end the phase, so this does.
    const auto offer = [this, card, number] {
        card->onTouch(ClickServices::tintClickHandler(this, [this, card] { onItemEvt(*card); }, {.protect = 0}));
        if (number == kCards && rewards.empty()) endCards();
    };
    // The first delay grows with the number to stagger the cards. Each shows its face, gathers at
    // the pile, is hidden and returns: card 1 can be touched after about 3.3 seconds, card 5 after
    // about 4.1.
    card->run(act::sequence({act::delay(kMove * number), act::spawn({act::fadeIn(kMove), act::moveTo(kMove, place)}),
                             act::delay(1), act::moveTo(kMove, kPile), act::call([card] { card->HideCard(); }),
                             act::delay(1.5), act::moveTo(kMove, place), act::call(offer)}));
}

void BattleWinComm::onItemEvt(ResultCard& card) {
    // Touches on the remaining cards are ignored once the picks are used up, during the pause
    // before the result.
    if (rewards.empty()) return;
    // The card shows the next won entry, whatever it was dealt with, so the choice of card doesn't
    // affect the outcome. The icon must be made before pop_back removes the entry.
    card.showCardsResultAfterAni(iconOf(rewards.back()));
    card.touchable(false);
    rewards.pop_back();
    showCount();
    if (rewards.empty()) endCards();
}

void BattleWinComm::showCount() {
    get<Text>("rst1/txt_times")->setRich(LANG("BATTLE_WIN_CHANGECARD_TIMES", {{"times", rewards.size()}}));
}

void BattleWinComm::endCards() {
    // The last card may come to rest after a quick player has already made the last pick.
    if (!std::exchange(cards_ended, true)) perform([this] { showResult(); }, kPauseAfterCards);
}

void BattleWinComm::showResult() {
    get("rst1")->hide();
    get("rst2")->show();
    showStageName("rst2/txt_title", pass_id);
    get("rst2/first_pass_bg")->visible(cb_result.is_first_pass());
    showRating(cb_result, pass_id, {});
    showFigures(cb_result);
    setText(battle_res_down->child("txt_team_exp"), J("+", cb_result.team_exp()));

    std::optional<double> percent;
    if (cb_result.exp_after() != 0) percent = percentOf(cb_result.exp_after(), cb_result.next_exp_after());
    fillLevelBar(battle_res_down->child<Bar>("spr_exp_bar"), 1,
                 std::int64_t{cb_result.lv_after()} - cb_result.lv_before(), percent);
    showRewards();
}

void BattleWinComm::showRewards() {
    Rewards won;
    for (const auto& entry : cb_result.rewards().list()) {
        // Elite stages list only won entries, even when the flip was skipped; other stages list
        // them all.
        if (!is_jingying || isWon(entry)) *won.add_list() = entry;
    }
    const auto listview = battle_res_down->child<ListView>("lv_item");
    slideIn(addIcons(listview, won, {.scale = 0.8, .light = true}), {});
    helper::component::arrowListView(listview);
    helper::component::rightListView(listview);
    showOkAfter(3 + slidingSeconds(won.list_size()));
}

}  // namespace korvane
