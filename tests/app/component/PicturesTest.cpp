/*
 * Lays out the UI components with sample content and takes four snapshots for each language.
 * Nothing is asserted directly here, so the pictures carry the result. The fixture puts the
 * background in first; each test then adds its components, fills them, sets their selection or
 * scroll position, and only then calls snapshot. Captions go through one helper that picks the
 * language, so both text lengths get tried in the same layout.
 */
#include "app/component/BubbleButton.h"
#include "app/component/CommProperty.h"
#include "app/component/DockView.h"
#include "app/component/EditBox.h"
#include "app/component/IconText.h"
#include "app/component/JumpText.h"
#include "app/component/MiddleView.h"
#include "app/component/RankButtonManager.h"
#include "app/component/SlideSwitch.h"
#include "app/component/TabControl.h"
#include "tests/support/kit/KitTest.h"

namespace korvane {
namespace {

struct ComponentPictures : support::BilingualKitTest {
    ComponentPictures() { scene->add<Sprite>("ui/asset/comm_full_bg.jpg")->pos(480, 320); }

    // Reads the language at the moment of the call, and any value other than "en" gives the
    // Chinese text.
    std::string say(const char* chinese, const char* english) const {
        return config.language == "en" ? english : chinese;
    }

    // Positions are relative to parent, so the caller moves the whole column by placing one node.
    void addSmallWidgets(Node& parent) const {
        parent.add<SlideSwitch>(true)->pos(100, 400);
        parent.add<SlideSwitch>(false)->pos(100, 340);
        const EditBoxOptions input{.bg = "ui/public/input.png", .place_holder = {say("请输入名字", "Enter a name")}};
        parent.add<EditBox>(input)->pos(110, 270);
        // setRich replaces only the last run: 250 takes the place of 0 and the text before it
        // stays.
        parent.add<IconText>(say("消耗 <*1><g>0", "Cost <*1><g>0"))->setRich("250").pos(100, 210);
        // Semicolons split the text into pieces that move separately; the English string gives
        // seven.
        parent.add<JumpText>(JumpTextOptions{.text = say("匹;配;中;…", "W;a;i;t;i;n;g")})->pos(100, 150);
        parent.add<BubbleButton>(BubbleButtonOptions{"ui/public/btn_help.png", [] {}})->pos(100, 80);
    }
};

TEST_P(ComponentPictures, TabsAndSmallWidgets) {
    const auto tabs = scene->add<TabControl>(
        std::vector{say("属性", "Attributes"), say("强化", "Enhance"), say("军团科技", "Guild Research")});
    const auto page = make<Node>();
    tabs->pos(480, 295);
    tabs->setTabContent(1, page->size(840, 440));

    const auto column = page->add<RankButtonManager>(nullptr, RankButtonOptions{.font_size = 24});
    column->size(190, 440).anchor(0, 0);
    // Even i takes the arena caption, so long and short captions alternate over the eight buttons.
    for (int i = 0; i < 8; ++i) column->addButton(i % 2 ? say("商店", "Shop") : say("竞技场商店", "Arena Store"));
    column->selectButton(2);

    const auto view = page->add<PropertyView>(Size(420, 440));
    view->pos(200, 0);
    view->pushPower(128450).pushText({say("基础属性", "Base attributes"), 22, COLOR_GOLDEN}, {.marker = true});
    view->pushText(say("攻击", "Attack"), {.value = 1280, .stripe = true});
    view->pushText(say("生命", "Health"), {.value = "9600<g> +120"}).pushLine();
    view->pushSubText({{say("暴击 <g>12%", "Critical <g>12%")}, {say("闪避 <g>5%", "Dodge <g>5%")}})
        .pushPower(320, true);
    // Values run from 0 to 7, with stripes on 0, 2, 4 and 6.
    for (int i = 0; i < 8; ++i) view->pushText(say("防御", "Defence"), {.value = i, .stripe = i % 2 == 0});

    addSmallWidgets(page->add<Node>()->pos(625, 0));
    // The jump text moves with time, so this fixed wait decides which moment of its wave the
    // picture holds.
    player.wait(1);
    snapshot("components-tabs");
}

TEST_P(ComponentPictures, Lists) {
    // Builds a new card on each call, so the dock and the carousel do not share one node.
    const auto makeCard = [&] {
        const auto card = make<Image>("ui/asset/card_bg.png");
        card->title(say("突击队", "Commando")).titlePlace({.top = 40});
        card->add<Image>("ui/public/rank1.png")->pos(card->size().center());
        return card;
    };
    // The fill callback is empty, so the records set only how many cards there are, and their
    // values (seven zeros) change nothing.
    const auto dock = scene->add<DockView<int>>(makeCard(), [](Widget&, const int&, int) {});
    const auto carousel = scene->add<MiddleView>(makeCard());
    dock->size(680, 230).pos(480, 480);
    // Reads the dock's position, so it has to come after the dock is placed. The arrows are added
    // to the scene, not to the dock.
    dock->makeArrows(740)->pos(dock->pos()).addTo(scene);
    carousel->size(900, 230).pos(480, 170);
    dock->records(std::vector<int>(7));
    for (int i = 0; i < 7; ++i) carousel->pushItem();
    dock->scrollToItem(1);
    carousel->scrollToItem(4);
    snapshot("components-lists");
}

TEST_P(ComponentPictures, PropertyPopUps) {
    const auto rules = CommProperty::open(say("规则说明", "Rules"));
    for (int i = 0; i < 5; ++i) {
        rules->pushText({say("挑战奖励", "Rewards"), 22, COLOR_GOLDEN}, {.marker = true});
        rules->pushText(say("每天可以挑战<g>五次<=>。战胜排名更高的对手即可交换排名，奖励在每晚九点通过邮件发放。",
                            "You may fight <g>five times<=> a day. Beat a higher rank to take its place; rewards "
                            "arrive by mail every evening."));
    }
    snapshot("components-rules");
    // Takes the first pop-up away so that it cannot appear in the next snapshot.
    rules->removeFromParent();

    const auto stars = CommProperty::open(say("星级条件", "Star conditions"), {.layout = "CommPropertySmall"});
    // Two met conditions and one unmet put both looks of a row in one picture.
    for (const bool met : {true, true, false}) {
        stars->pushSpace(0).pushStarCondition(say("在120秒内通关", "Clear the stage within 120 seconds"), met);
    }
    snapshot("components-stars");
}

// Runs each TEST_P above once per language; without it they would have no parameters to run with.
INSTANTIATE_TEST_SUITE_P(, ComponentPictures, support::kBothLanguages, support::languageName);

}  // namespace
}  // namespace korvane
