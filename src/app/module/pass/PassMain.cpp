/*
 * Runs the campaign map: a set of pages for each campaign, one set shown at a time, with a
 * background, title, arrows and star boxes that follow the page in view. selectTab leads to
 * showPages, which builds the pages if the tab has none, and onPageTurn then brings everything
 * around the page up to date. The chosen stage is kept in `indicated` and in PassMemory, so it
 * outlasts refilled pages. PassGuide is called along this path and reads the map's state, so the
 * order of the calls matters.
 */
#include "app/module/pass/PassMain.h"

#include "app/Ui.h"
#include "app/component/PageArrow.h"
#include "app/config/Config.h"
#include "app/csv/rows/MapRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/global/CommManager.h"
#include "app/global/PassManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/helper/ui/ParticleHelper.h"
#include "app/helper/ui/PassCommon.h"
#include "app/helper/ui/PopHelper.h"
#include "app/module/pass/PassMemory.h"
#include "app/module/pass/PassOne.h"
#include "app/module/pass/PassReward.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"

namespace korvane {
namespace {

using PassCommon::kindKey;

enum TimerTag { kPageTimer = 1, kTabTimer };

constexpr PassKind kKinds[] = {PassKind::Story, PassKind::Elite, PassKind::Emeng};
constexpr double kNarrowScreen = 1024;
constexpr Color kEmengTint{247, 131, 88};
constexpr double kMapFade = 0.2;
/// Who comes to this page of the story has finished twelve chapters.
constexpr int kSharePage = 12;

bool isKindOpen(PassKind kind) {
    if (kind == PassKind::Story) return true;
    return kind == PassKind::Elite ? state::pass().isEliteOpen() : state::pass().isEmengOpen();
}

std::string tabText(std::optional<PassKind> kind) {
    if (kind == PassKind::Elite) return LANG("PASS_ELITE_TAB");
    return kind == PassKind::Emeng ? LANG("PASS_EMENG_TAB") : LANG("PASS_STORY_TAB");
}

/// Why no further chapter is open; empty when no reason is known.
std::string lockedChapterText(const Record<PassManager::Score>& first_locked) {
    if (!first_locked) return LANG("PASS_PAGE_NOT_OPEN_A");
    const auto stage = csv<EnemyTeamRow>(first_locked->enemy_team_id());
    if (stage->player_lv() > state::player().level()) {
        return LANG("PASS_PAGE_NOT_OPEN_B", {{"level", stage->player_lv()}});
    }
    std::string names;
    for (const int id : {stage->pre_team_id(), stage->pre_team_id2()}) {
        // 0 is no stage; a record that the server sent for it, or for a stage that the table lacks, names nothing.
        const auto score = id != 0 && csv<EnemyTeamRow>(id) ? state::pass().getScore(id) : Record<PassManager::Score>();
        // A score of 1 or more counts as met, so the text names just the required stages that are
        // still below it.
        if (!score || score->score() >= 1) continue;
        names += fmt::format("{}{}-{}", names.empty() ? "" : ", ", tabText(PassManager::passType(score->type())),
                             csv<EnemyTeamRow>(id)->name());
    }
    return names.empty() ? "" : LANG("PASS_PAGE_NOT_OPEN_C", {{"name", names}});
}

/// The place that a designer would write into the table `map`.
void logTouch(const TouchEvent& event) {
    if (event.phase != TouchPhase::Ended) return;
    log::debug("map touch at {:.0f},{:.0f}", event.pos.x - ChapterPage::margin(), event.pos.y);
}

}  // namespace

// Intelligence has no tab here, so it is shown as Emeng.
PassMain::PassMain(PassKind pass_type, LayerCallback wipe_callback, LayerCallback one_callback,
                   std::optional<int> default_open_pass)
    : pass_type(pass_type == PassKind::Intelligence ? PassKind::Emeng : pass_type),
      wipe_callback(std::move(wipe_callback)),
      one_callback(std::move(one_callback)),
      default_open_pass(default_open_pass) {
    main_node = Layouts::loadJson(*this, "PassList.csb", {.spread = true});
    const auto model = main_node->child<ScrollView>("pageview_pass");
    model->size(size());
    // Each tab clones the model, so it is sized before the loop and removed after it.
    for (const auto kind : kKinds) addTab(kind, model);
    model->removeFromParent();
    if (const auto panel = main_node->child("panel_tab"); size().width < kNarrowScreen) panel->px(panel->px() - 100);

    page_arrow = add<PageArrow>(size().width - 100, handler(this, &PassMain::onBtnArrow));
    page_arrow->pos(size().center() - Vec2(0, 20)).zOrder(1000);
    page_arrow->setArrowVisible(false, true);
    pass_reward = add<PassReward>(owned(this, [this] { guide.checkGuide(); }));
}

void PassMain::addTab(PassKind kind, Ref<ScrollView> model) {
    auto& added = tabs[kind];
    added.button = main_node->child<Button>(fmt::format("panel_tab/btn_{}", kindKey(kind)));
    added.button->onTouch([this, kind](const TouchEvent& event) { onToggleTab(kind, event); });
    added.button->child<Text>("name")->text(tabText(kind));
    drawTab(kind, false);

    added.pages = make<Pages>(
        size(), [this, kind] { return make<ChapterPage>(kind, main_node); },
        [this, kind](Widget& page, const Chapter& chapter, int place) {
            fillPage(kind, static_cast<ChapterPage&>(page), chapter, place);
        });
    added.pages->takePlaceOf(*clone(model));
    added.pages->name(fmt::format("pageview_{}", kindKey(kind))).visible(kind == pass_type).addTo(main_node);
    added.pages->turned.connect(this, [this](int) {
        // Skips a page that onPageTurn has already handled.
        if (cur_page != pageIndex()) onPageTurn();
    });
    if (config().platform == Platform::Desktop) added.pages->onTouch(logTouch);

    const auto& remembered = state::comm().memory<PassMemory>().last_pass;
    if (remembered.contains(kind)) added.last_id = remembered.at(kind).team_id;
}

void PassMain::fillPage(PassKind kind, ChapterPage& page, const Chapter& chapter, int place) {
    // show replaces the stage nodes, so the touch handlers, the mark and the tutorial's settings
    // must all be applied again after it.
    page.show(chapter);
    for (const auto& node : page.stages()) {
        if (node->isOpen()) {
            node->onTouch(ClickServices::tintClickHandler(
                this, [this, node] { onPassClick(node->pass_score, node->show_index); }));
        }
        if (indicated == std::pair(kind, node->id())) node->indicate(true);
        guide.onStageNode(node);
    }
    // For a page that is filled only after it became the current one; otherwise onPageTurn draws
    // the roads.
    if (kind == pass_type && cur_page == place) page.createRoad();
}

// Empty if the campaign has no such stage, or if its page is not made yet; fillPage then sets the
// mark when the node comes.
Ref<StageNode> PassMain::stageNode(PassKind kind, int stage_id) {
    const auto& pages = tabs.at(kind).pages;
    const auto place =
        pages->find([stage_id](const Chapter& chapter) { return chapter.placeOf(stage_id).has_value(); });
    if (!place) return {};
    const auto page = pages->cellAt(*place).as<ChapterPage>();
    return page ? page->stage(stage_id) : Ref<StageNode>();
}

// The node starts off its place by `from` and returns after 0.5 seconds, in 0.2: from x 300 and an
// offset of 400, it waits at 700. PassGuide's tab delay of 0.75 seconds covers this.
void PassMain::slideIn(Node& node, Vec2 from) {
    node.pos(node.pos() + from).run(act::sequence({act::delay(0.5), act::moveBy(0.2, -from)}));
}

void PassMain::onEnter() {
    slideIn(*helper::layout::align(pass_reward, "rb", {0, 5}), {400, 0});
    slideIn(*main_node->child("panel_tab"), {0, -100});
    perform(
        [this] {
            // A link may ask for a campaign that is closed, and the map must not stay empty.
            if (!selectTab(pass_type)) selectTab(PassKind::Story);
            // Comes after selectTab, since the guide reads which campaign was really opened.
            guide.onEnter();
        },
        0.01);
    // All campaigns are emptied, not just the one shown; a hidden one is rebuilt when its tab is
    // next chosen.
    follow(state::pass().changed, this, [this] { showPages(true); });
}

void PassMain::onToggleTab(PassKind kind, const TouchEvent& event) {
    ClickServices::commClickEffect(event);
    if (event.phase != TouchPhase::Ended) return;
    helper::music::playClickSound();
    selectTab(kind);
}

bool PassMain::selectTab(PassKind kind) {
    // False leaves the shown tab untouched, and onEnter takes it as the sign to open the story
    // instead.
    if (!isKindOpen(kind)) return false;
    for (const auto other : kKinds) drawTab(other, other == kind);
    pass_type = kind;
    // A waiting indicatePass would store the old campaign's stage under the new pass_type, so the
    // timers stop before the new tab is shown.
    stop(kPageTimer).stop(kTabTimer);
    showPages(false);
    guide.onToggleTab();
    return true;
}

void PassMain::drawTab(PassKind kind, bool selected) {
    const auto button = tabs.at(kind).button;
    button->highlighted(selected).touchable(!selected);
    button->child<Image>("icon")->texture(fmt::format("#ui/pass/icon_{}_{}.png", kindKey(kind), selected ? 's' : 'n'));
    button->child("name")->color(selected ? COLOR_GOLDEN : COLOR_GRAY_BROWN);
}

void PassMain::showPages(bool rebuild) {
    cur_page.reset();
    for (auto& [kind, each] : tabs) {
        each.pages->visible(kind == pass_type);
        if (!rebuild) continue;
        each.indicated_id.reset();
        each.pages->records({});
    }
    indicatePass(tab().indicated_id);
    showFire();
    if (pageCount() == 0) return buildPages();
    onPageTurn();
}

void PassMain::showFire() {
    const bool burning = pass_type == PassKind::Emeng;
    for (const int i : {1, 2}) {
        const auto name = fmt::format("particle_emeng{}", i);
        // The flames are made when first needed, then only shown or hidden. At width 1200 they
        // stand at 300 and 900.
        if (const auto fire = main_node->child(name)) {
            fire->visible(burning);
        } else if (burning) {
            const auto lit = helper::particle::create("particle/ui/pass_emeng_fire");
            lit->name(name).pos(size().width * (2 * i - 1) / 4, 0).addTo(main_node, 1);
        }
    }
}

void PassMain::buildPages() {
    auto campaign = state::pass().initScores(pass_type);
    tab().unopen_chapter_score = campaign.first_locked;
    if (campaign.chapters.empty()) return;
    std::vector<Chapter> chapters;
    for (auto& stages : campaign.chapters) {
        chapters.push_back({std::move(stages)});
        chapters.back().calcMapStarStatus();
    }
    tab().pages->records(std::move(chapters));
    // The guide picks its stages from the new records and points at them later, as fillPage hands
    // it their nodes.
    guide.onChapters(tab().pages->records());

    auto chosen = chooseStage();
    const auto requested =
        findStage([this](const PassManager::Score& score) { return score.enemy_team_id() == default_open_pass; });
    if (requested.score) chosen = requested;
    // The tutorial's chapter goes before the chosen stage's. The limit covers a chest page that is
    // not open yet: with a single chapter, page 1 becomes page 0.
    tab().pages->jumpToPage(std::min(guide.chestPage().value_or(chosen.page), pageCount() - 1));
    if (cur_page != pageIndex()) onPageTurn();
    const auto chosen_id = chosen.score ? std::optional(chosen.score->enemy_team_id()) : std::nullopt;
    stop(kPageTimer).perform([this, chosen_id] { indicatePass(chosen_id); }, 0.1, {.tag = kPageTimer});

    // Cleared after guide.onChapters, which picks nothing while a stage is requested, and cleared
    // at all so that a later rebuild does not open the same pop-up again.
    default_open_pass.reset();
    if (requested.score && requested.score->score() >= PassManager::kOpenScore) {
        onPassClick(requested.score, requested.show_index);
    }
}

// Pages count from 0 and show_index from 1, as ChapterPage::show numbers its nodes: the second
// stage of the first chapter gives 0 and 2. Without a match the score is empty.
PassMain::Choice PassMain::findStage(const std::function<bool(const PassManager::Score&)>& wanted) {
    for (int page = 0; page < pageCount(); ++page) {
        const auto& stages = chapter(page).stages;
        for (int place = 0; place < static_cast<int>(stages.size()); ++place) {
            if (wanted(*stages[place])) return {page, stages[place], place + 1};
        }
    }
    return {};
}

PassMain::Choice PassMain::chooseStage() {
    const int last = pageCount() - 1;
    const auto& last_chapter = chapter(last);
    // The frontier is the first stage whose score is at most kOpenScore; if all are past that, it
    // is the last stage of the last chapter.
    auto frontier = findStage([](const PassManager::Score& score) { return score.score() <= PassManager::kOpenScore; });
    if (!frontier.score) {
        frontier = {last, last_chapter.stages.back(), static_cast<int>(last_chapter.stages.size())};
    }
    tab().frontier_id = frontier.score->enemy_team_id();

    const auto& remembered = state::comm().memory<PassMemory>().last_pass;
    // On the tab's first build, a player who last stood at the frontier is taken to the present
    // one, which may have moved on since. Later builds keep the last chosen stage.
    const bool was_at_frontier = !remembered.contains(pass_type) || remembered.at(pass_type).is_last;
    const bool first_build = !std::exchange(tab().was_built, true);
    auto chosen = first_build && was_at_frontier ? frontier : findStage([this](const PassManager::Score& score) {
        return score.enemy_team_id() == tab().last_id;
    });

    // With 4 chapters, 3 of them announced and the fourth's first stage just open, new_page is 3
    // and a choice on that page opens page 2 instead. Turning to page 3 announces the chapter and
    // stores 4, so the next build finds nothing new.
    const bool is_new = last > 0 && state::player().getPassChapter(pass_type) < pageCount() &&
                        last_chapter.firstScore()->score() == PassManager::kOpenScore;
    tab().new_page = is_new ? std::optional(last) : std::nullopt;
    // The player is to turn to a new chapter.
    if (is_new && chosen.page == last) --chosen.page;
    return chosen;
}

// One mark serves all tabs, so its campaign is stored with it. An empty id only removes the mark
// and leaves the memory as it is.
void PassMain::indicatePass(std::optional<int> stage_id) {
    if (indicated) {
        const auto [kind, id] = *std::exchange(indicated, std::nullopt);
        if (const auto node = stageNode(kind, id)) node->indicate(false);
    }
    if (!stage_id) return;
    // Set even if the node does not exist yet, because fillPage compares new nodes with it.
    indicated = {pass_type, *stage_id};
    auto& memory = state::comm().memory<PassMemory>();
    memory.last_pass_type = pass_type;
    // The flag tells chooseStage, when a map is next opened, whether the player stood at the
    // frontier.
    memory.last_pass[pass_type] = {*stage_id, *stage_id == tab().frontier_id};
    tab().last_id = *stage_id;
    tab().indicated_id = *stage_id;
    if (const auto node = stageNode(pass_type, *stage_id)) node->indicate(true);
}

void PassMain::onPageTurn() {
    if (pageCount() == 0) return;
    const int index = pageIndex();
    const auto& shown = chapter(index);
    // Set before the roads are drawn: a page not made yet gets them from fillPage, which compares
    // its place with this.
    cur_page = index;
    if (const auto page = tab().pages->cellAt(index).as<ChapterPage>()) page->createRoad();
    main_node->child<Text>("label_title")->text(csv<MapRow>(shown.mapId())->map_name());
    page_arrow->setArrowVisible(index > 0, true);
    showPageMap(shown);
    pass_reward->updateScore(shown.firstScore(), shown.fullStars());
    // While the tutorial leads to a chest, the arrow is left to PassGuide.
    if (!guide.chestPage()) page_arrow->arrowSpeed(false, tab().new_page == index + 1);
    if (tab().new_page == index) {
        tab().new_page.reset();
        announceChapter(index);
    }
    stop(kTabTimer).perform([this] { tab().button->touchable(true); }, 0.2, {.tag = kTabTimer});
}

void PassMain::announceChapter(int index) {
    state::player().setPassChapter(pass_type, index + 1);
    helper::pop::success(SuccesWord::NEW_CHAPTER);
    if (pass_type == PassKind::Story && index == kSharePage) perform([] { helper::pop::share(ShareType::STORY12); }, 1);
}

void PassMain::showPageMap(const Chapter& chapter) {
    const auto picture = csv<MapRow>(chapter.mapId())->map_addr();
    if (picture.empty()) return;
    if (std::exchange(cur_map_pic, picture) != picture) {
        const auto old = std::exchange(background, add<Sprite>(picture));
        // Scales up to fill the width but not down: a screen of 1280 over a picture of 1024 gives
        // 1.25, and a narrower screen gives 1.
        const double cover = std::max(1.0, size().width / background->size().width);
        background->name("_pass_bg_").pos(size().center()).scale(cover).zOrder(-1);
        // The first picture has none to fade from and appears at once. An old one gives up its
        // name, so a lookup finds the new one.
        if (old) {
            old->name("").run(act::sequence({act::fadeOut(kMapFade), act::remove()}));
            background->opacity(0).run(act::fadeIn(kMapFade));
        }
    }
    // Set even when the picture stays, since the tint depends on the campaign and not on the
    // picture.
    background->color(pass_type == PassKind::Emeng ? kEmengTint : kWhite);
}

void PassMain::onBtnArrow(bool is_left) {
    if (is_left || pageIndex() + 1 < pageCount()) {
        tab().pages->scrollToPage(pageIndex() + (is_left ? -1 : 1));
    } else {
        helper::pop::message(lockedChapterText(tab().unopen_chapter_score));
    }
    guide.onArrow();
}

void PassMain::onPassClick(const Record<PassManager::Score>& score, int show_index) {
    // Marks and remembers the stage even if the pop-up is closed without a fight.
    indicatePass(score->enemy_team_id());
    const PassOne::Stage stage{score, show_index, csv<EnemyTeamRow>(score->enemy_team_id()), pass_type};
    const auto popup =
        Router::openPopup<PassOne>(stage, handler(this, &PassMain::onWipeShow),
                                   handler(this, &PassMain::onOneChallenge), handler(this, &PassMain::onOneBack),
                                   handler(this, &PassMain::onWipeBack), handler(this, &PassMain::onSquadBack));
    over_map = popup;
    one_callback(popup);
}

void PassMain::onWipeShow(Ref<Node> layer) {
    over_map = layer;
    wipe_callback(std::move(layer));
}

void PassMain::onWipeBack() {
    onWipeShow(nullptr);
}

void PassMain::onSquadBack() {
    onOneChallenge(true);
}

void PassMain::onOneBack() {
    over_map = nullptr;
    one_callback(nullptr);
}

// onSquadBack passes true to bring the map back. over_map is kept here, and PassGuide::isCovered
// checks for itself whether that layer still has a parent.
void PassMain::onOneChallenge(bool show_map) {
    visible(show_map);
    one_callback(nullptr);
}

}  // namespace korvane
