/*
 * Draws a paged grid of difficulties for one line and acts on the selected one. buildPages makes
 * the tiles once and selects the highest unlocked; later changes of score or level only redraw
 * them through drawTiles, leaving the selection as it is. scoreOf is the shared measure behind the
 * stars, the lock, the colours and the sweep's test. Difficulties count from 0 and index tiles
 * directly. Start, sweep and info do nothing while no difficulty is selected, and only back calls
 * on_back.
 */
#include "app/module/challenge/Difference.h"

#include "app/comm/ChallengeRules.h"
#include "app/component/PageArrow.h"
#include "app/config/Lang.h"
#include "app/csv/rows/EnemyTeamRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/global/PassManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/SportArgs.h"
#include "app/helper/links/SquadArgs.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "engine/widget/Image.h"
#include "engine/widget/PageView.h"
#include "engine/widget/Panel.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

// Both values lie below any count of stars, so neither lights a star in drawTile. scoreOf makes -2
// itself when no score is stored, while -1 is a stored score, read as unlocked but not yet won.
constexpr int kLocked = -2;
constexpr int kOpen = -1;
constexpr int kPagesZ = 500;
constexpr int kBackZ = 9999;
constexpr double kStarScale = 0.6;
constexpr int kColumns = 3;
constexpr double kTileStepX = 246;
constexpr double kTileStepY = 172;
constexpr Vec2 kFirstTile{90, 270};
/// In `bg`, about the middle of the pages.
constexpr Vec2 kArrowsPlace{454, 300};

// A line and difficulty without a team give an empty row, which tests false; buildPages takes that
// as the end of the ladder.
const EnemyTeamRow rowOf(int line, int d) {
    const auto team = challenge::difficultyTeam(line, d);
    return team ? csv<EnemyTeamRow>(*team) : EnemyTeamRow{};
}

}  // namespace

Difference::Difference(DifferenceArgs given) : PopupLayer(PopupOptions{}), args(std::move(given)) {
    name("Difference");
    root = Layouts::loadJson(*this, "Difference.csb");
    root->child<Widget>("bg/btn_start")->onTouch(ClickServices::commClickHandler(this, &Difference::onBtnStart));
    root->child<Widget>("bg/btn_clean")->onTouch(ClickServices::commClickHandler(this, &Difference::onBtnClean));
    root->child<Widget>("bg/btn_info")->onTouch(ClickServices::commClickHandler(this, &Difference::onBtnInfo));
    const auto back = root->child<Widget>("bg/btn_back");
    back->zOrder(kBackZ);
    back->onTouch(ClickServices::commClickHandler(this, &Difference::onBtnBack));
    setTimes();
    buildPages();
    // The times left are the player's flags, and each tile's stars, lock and level the stage's scores and the
    // player's level, whichever road writes them.
    follow(state::player().flags_changed, this, &Difference::setTimes);
    follow({state::pass().changed, state::player().changed}, Owner(this), [this] { drawTiles(); });
}

int Difference::scoreOf(int d) const {
    const auto team = challenge::difficultyTeam(args.line, d);
    if (!team) return kLocked;
    const auto score = state::pass().getScore(*team);
    return score ? score->score() : kLocked;
}

void Difference::buildPages() {
    const auto bg = root->child("bg");
    const auto model = bg->child<Widget>("difference1");
    model->hide();
    pages = bg->child<PageView>("pages");
    pages->zOrder(kPagesZ);
    for (int first = 0; first < challenge::kMostDifficulties; first += challenge::kDifficultiesPerPage) {
        if (!rowOf(args.line, first)) break;
        const auto page = make<Widget>();
        page->size(pages->size());
        pages->pushItem(page);
        for (int slot = 0; slot < challenge::kDifficultiesPerPage; ++slot) {
            const int d = first + slot;
            if (!rowOf(args.line, d)) break;
            const auto tile = clone(model);
            tile->show().name(fmt::format("difference{}", slot + 1));
            // Slot 4 falls in column 1 of the second row: x is 90 + 246 = 336 and y is 270 - 172 =
            // 98.
            tile->pos(kFirstTile + Vec2{(slot % kColumns) * kTileStepX, -(slot / kColumns) * kTileStepY});
            page->addChild(tile);
            tile->onTouch(ClickServices::commClickHandler(this, [this, d] { select(d); }));
            // Tiles are added in the order of d, so while the table has no gap tiles[d] is
            // difficulty d, which drawTiles and select count on.
            tiles.push_back(tile);
            drawTile(tile, d);
            // Ends as the highest unlocked difficulty, or stays 0 when none is unlocked.
            if (scoreOf(d) != kLocked) last_open = d;
        }
    }
    arrows =
        make<PageArrow>(pages->size().width,
                        owned(this, [this](bool is_left) { pages->scrollToPage(pages->page() + (is_left ? -1 : 1)); }));
    arrows->name("page_arrow").pos(kArrowsPlace);
    bg->addChild(arrows, kPagesZ);
    pages->turned.connect(this, [this](int) { refreshArrows(); });
    pages->refreshView();
    // With six to a page, a last_open of 7 opens page 1. The arrows are then refreshed directly,
    // so they do not depend on the jump emitting turned.
    pages->jumpToPage(last_open / challenge::kDifficultiesPerPage);
    refreshArrows();
    if (!tiles.empty()) select(last_open);
}

// The score and level are read anew each time, so a tile unlocked while the popup is open gains
// its picture and its touch at the next redraw. A locked tile takes no touch, so a tap cannot
// select it.
void Difference::drawTile(const Ref<Widget>& tile, int d) const {
    const int score = scoreOf(d);
    const bool chosen = selected == d;
    showName(tile, d, chosen);
    for (int star = 1; star <= 3; ++star) {
        const auto image = tile->child<Image>(fmt::format("star{}", star));
        image->visible(star <= score);
        if (star <= score) image->texture("ui/public/hex_star.png").scale(kStarScale);
    }
    tile->child("lock")->visible(score == kLocked);
    tile->child("select")->visible(chosen);
    // The pictures repeat from page to page: difficulty 7 shows dif_1.png, as difficulty 1 does.
    tile->child<Image>("img")->texture(
        score == kLocked ? std::string("ui/challenge/close.png")
                         : fmt::format("ui/challenge/dif_{}.png", d % challenge::kDifficultiesPerPage));
    tile->touchable(score != kLocked);
}

void Difference::drawTiles() const {
    for (int d = 0; d < static_cast<int>(tiles.size()); ++d) drawTile(tiles[d], d);
}

void Difference::showName(const Ref<Widget>& tile, int d, bool chosen) const {
    const auto row = rowOf(args.line, d);
    const int score = scoreOf(d);
    const bool low = state::player().level() < row->player_lv();
    // The markup's colours are the label's, so the chosen one's gold is written into it.
    const std::string a = chosen ? "<j>" : score == kLocked ? "<gb>" : "<g>";
    // Red marks only the level of an unlocked, unwon difficulty that asks for more than the player
    // has, and it wins over gold: when chosen, such a one has a golden name and a red level.
    const std::string b = score == kOpen && low ? "<r>" : a;
    tile->child<Text>("comm_text/txt")
        ->setRich(fmt::format("{}{}{} ( Lv.{}{})", a,
                              LANG("CHALLENGE_DIFFERENCE", {{"value", challenge::numeral(d + 1)}}), b, row->player_lv(),
                              LANG("CHALLENGE_OPEN_OPEN")));
}

// The former tile's name is written with false by hand, because selected still points to it at
// that moment. Tapping the chosen tile again clears its marks and then restores them.
void Difference::select(int d) {
    if (selected && *selected < static_cast<int>(tiles.size())) {
        const auto previous = tiles[*selected];
        previous->child("select")->hide();
        showName(previous, *selected, false);
    }
    selected = d;
    const auto tile = checkedAt(tiles, d);
    tile->child("select")->show();
    showName(tile, d, true);
    root->child<Text>("bg/percent")->setRich(LANG("CHALLENGE_REWARD", {{"num", challenge::rewardFactor(d)}}));
}

void Difference::refreshArrows() {
    const int page = pages->page();
    // Pages count from 0: of two pages, the first shows only the right arrow and the second only
    // the left.
    arrows->setArrowVisible(page > 0, page + 1 < pages->itemCount());
}

void Difference::setTimes() {
    const int left = challenge::attemptsLeft(state::player().getPlayerFlag(), args.line);
    root->child<Text>("bg/bg/sub_title")
        ->setRich(left > 0 ? LANG("CHALLENGE_TIME_1", {{"times", left}}) : LANG("CHALLENGE_TIME_2"));
}

void Difference::onBtnStart() {
    if (!selected) return;
    const auto row = rowOf(args.line, *selected);
    if (state::player().level() < row->player_lv()) return helper::pop::message(LANG("CHALLENGE_OPEN_LVLOCK"));
    if (challenge::attemptsLeft(state::player().getPlayerFlag(), args.line) <= 0) {
        return helper::pop::message(LANG("CHALLENGE_TIME_2"));
    }
    // The picker closes only once the squad screen has opened; if that fails, it stays with its
    // selection.
    if (!Router::openPopup(PassSelectArgs{row->team_id(), owned(this, [] {}), "ExerciseScene"})) return;
    removeFromParent();
}

void Difference::onBtnClean() {
    if (!selected) return;
    const auto row = rowOf(args.line, *selected);
    if (state::player().level() < row->player_lv()) return helper::pop::message(LANG("CHALLENGE_OPEN_LVLOCK"));
    // The locked and open values are also below 3, so anything short of three stars is refused.
    if (scoreOf(*selected) < 3) return helper::pop::message(LANG("CHALLENGE_STAR3"));
    state::pass().setWipeInfo();
    // The sweep's own back closes it; the times left follow the flags that it spends.
    Router::openPopup(WipeArgs{row->team_id(), args.line, owned(this, [] {})});
}

void Difference::onBtnInfo() {
    if (!selected) return;
    std::string text;
    for (const auto& condition : PassManager::getStarConditions(rowOf(args.line, *selected))) {
        text += " <|><*14> <g>" + condition + "<|>";
    }
    Router::openPopup(SportRuleArgs{text});
}

void Difference::onBtnBack() {
    // Runs before the removal, since args belongs to this popup and may go with it.
    if (args.on_back) args.on_back();
    removeFromParent();
}

}  // namespace korvane
