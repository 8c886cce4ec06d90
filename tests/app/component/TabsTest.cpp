/*
 * Drives a row of tabs, a column of buttons and a radio group through simulated taps. Handlers and
 * callbacks write what they are told into local lists, and the tests compare each list whole, so a
 * missing, extra or reordered report fails. The scene or a child of it owns the connections and
 * callbacks.
 */
#include "app/component/RadioTab.h"
#include "app/component/RankButtonManager.h"
#include "app/component/TabControl.h"
#include "tests/support/kit/KitTest.h"

namespace korvane {
namespace {

using Tabs = support::KitTest;
using Strings = std::vector<std::string>;

TEST_F(Tabs, ContentIsMadeOnceAndOnlyTheSelectedOneShows) {
    const auto tabs = make<TabControl>(Strings{"One", "Two", "Bare"});
    Strings events;
    tabs->TAB_CREATE.connect(scene, [&](const TabEvent& event) {
        events.push_back(fmt::format("make {}", event.index));
        // Tab 3 gets no content, so it does not count as created: "make 3" comes again at its
        // second selection and the created number stays 2.
        if (event.index < 3) event.control->setTabContent(event.index, make<Panel>());
    });
    tabs->TAB_CHANGED.connect(scene, [&](const TabEvent& event) {
        // The first selection has no last index and is written as 0. It comes after both handlers
        // are connected, or "make 1" and "0 to 1" would be missing.
        events.push_back(fmt::format("{} to {}", event.last_index.value_or(0), event.index));
    });
    tabs->pos(480, 300).addTo(scene);
    player.tap("btn2").tap("btn2").tap("btn3").tap("btn1");
    EXPECT_TRUE(tabs->getTabContent(1)->visible());
    EXPECT_FALSE(tabs->getTabContent(2)->visible());
    // Index 9 lies past the three tabs and ends at the last one, hence "1 to 3".
    tabs->selectTab(9);
    EXPECT_EQ(events,
              (Strings{"make 1", "0 to 1", "make 2", "1 to 2", "make 3", "2 to 3", "3 to 1", "make 3", "1 to 3"}));
    EXPECT_EQ(tabs->getCreatedTabNum(), 2);
}

TEST_F(Tabs, AWideRowIsCentredButRunsFromTheRightInThatEdition) {
    const auto margins = [](Ref<TabControl> tabs) {
        const auto panel = tabs->panel()->box();
        return std::pair(tabs->getTabButton(1)->box().x - panel.x,
                         panel.right() - tabs->getTabButton(6)->box().right());
    };
    EXPECT_EQ(margins(make<TabControl>(Strings(6, "Tab"))), std::pair(25.0, 25.0));
    config.game.STRING_ORDER = "right";
    // Tab 1 now stands at the right, 720 in from the panel's left edge, and tab 6 ends 750 short
    // of its right edge.
    EXPECT_EQ(margins(make<TabControl>(Strings(6, "Tab"))), std::pair(720.0, 750.0));
    EXPECT_EQ(margins(make<TabControl>(Strings(6, "Tab"), TabOptions{.force_left = true})).first, 25);
}

TEST_F(Tabs, AColumnReportsTheLastAllowedSelection) {
    std::vector<std::int64_t> chosen;
    const auto column = scene->add<RankButtonManager>(
        owned(scene, [&](const RankButton& button) { chosen.push_back(button.data); }),
        RankButtonOptions{.check_callback = [](const RankButton& button) { return button.index != 3; }});
    column->pos(200, 320);
    for (int i = 1; i <= 9; ++i) column->addButton("Kind", i * 10);
    // Three selections in a row give one report, 20: button 2 overtakes button 1, and there is no
    // button 10 among the nine.
    column->selectButton(1);
    column->selectButton(2);
    column->selectButton(10);
    // The check callback refuses button 3. The tap on button 2 reports 20 again, although it is
    // already selected.
    player.wait(1).tap("btn3").tap("btn2").wait(0.5);
    column->selectButtonSilently(4);
    player.wait(0.5);
    EXPECT_EQ(chosen, (std::vector<std::int64_t>{20, 20}));
    EXPECT_EQ(column->current().data, 40);
    player.expectShown("down_arrow").dragAt({200, 120}, {0, 400}).expectGone("down_arrow");
}

TEST_F(Tabs, ARadioGroupCountsFromTheTop) {
    const auto group = scene->add<Node>();
    for (const int y : {100, 300, 200}) {
        group->add<Button>("ui/public/btn_primary.png")->name(std::to_string(y)).pos(200, y);
    }
    Strings events;
    const auto radio =
        scene->add<RadioTab>(group, owned(scene, [&](Ref<Widget> item) { events.push_back("+" + item->name()); }),
                             owned(scene, [&](Ref<Widget> item) { events.push_back("-" + item->name()); }));
    // Indices start at 1 and follow height, not the order of adding: y 300 is the highest, so that
    // button comes first. The old item is let go before the new one is reported, and a repeated
    // tap adds nothing.
    radio->setCurrentIndex(1);
    player.tap("100").tap("100");
    EXPECT_EQ(events, (Strings{"+300", "-300", "+100"}));
    EXPECT_TRUE(group->child<Button>("100")->highlighted());
    EXPECT_FALSE(group->child<Button>("300")->highlighted());
}

}  // namespace
}  // namespace korvane
