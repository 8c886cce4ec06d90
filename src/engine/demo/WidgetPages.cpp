/*
 * Gives life to the nodes of the controls, lists and text pages. The layouts have already made
 * most of these nodes, so the code looks them up by name and attaches handlers; the rich text is
 * put together here. What the player does reaches the scene through the report callback that each
 * set-up function receives. The handlers outlive these functions, so they capture nodes, names and
 * the callback by value.
 */
#include "engine/demo/Pages.h"
#include "engine/demo/TestScene.h"
#include "engine/scene/Director.h"
#include "engine/widget/Button.h"
#include "engine/widget/CheckBox.h"
#include "engine/widget/DigitStrip.h"
#include "engine/widget/PageView.h"
#include "engine/widget/RichFlow.h"
#include "engine/widget/Slider.h"
#include "engine/widget/Text.h"
#include "engine/widget/TextField.h"

namespace engine::demo {
namespace {

void setUpButtons(Ref<Node> panel, Report report) {
    // The names are string literals, so the pointer that each handler keeps stays valid. The title
    // is read at the tap, so btn_locked reports the title it has by then, such as "Unlocked".
    for (const auto* name : {"btn_primary", "btn_long", "btn_locked"}) {
        onClick(panel->child<Button>(name), [=] { report("Tapped " + panel->child<Button>(name)->title()); });
    }
    const auto locked = panel->child<Button>("btn_locked");
    panel->child<CheckBox>("check_unlock")->toggled.connect(panel, [=](bool on) {
        locked->enabled(on).title(on ? "Unlocked" : "Locked");
    });

    using enum Transition::Kind;
    // The first entry spells out std::pair so that the type of the braced ones can be deduced.
    // Each greeting is built now and copied into its handler, because the new scene is made later,
    // at the click, and shows it in its status line.
    for (const auto& change :
         {std::pair("btn_cut", None), {"btn_fade", Fade}, {"btn_cross_fade", CrossFade}, {"btn_flip", Flip}}) {
        const auto greeting = "Arrived by " + panel->child<Button>(change.first)->title();
        onClick(panel->child<Button>(change.first), [=] {
            director().replaceScene(make<TestScene>(greeting), {change.second, 0.6});
        });
    }
}

void setUpGauges(Ref<Node> panel, Report report) {
    // The bars mirror each other: at 30 percent the left one stands at 30, the right one at 70,
    // and the digits read 30.
    const auto show = [panel](double percent) {
        panel->child<Bar>("bar_left")->percent(percent);
        panel->child<Bar>("bar_right")->percent(100 - percent);
        panel->child<DigitStrip>("digits")->text(fmt::format("{:.0f}", percent));
    };
    const auto slider = panel->child<Slider>("slider");
    // Brings the bars and digits to the slider's starting value, before any change has been
    // signalled.
    show(slider->percent());
    slider->changed.connect(panel, show);
    slider->onTouch([=](const TouchEvent& event) {
        // Reports once the touch has ended or was cancelled, not at each step of a drag; the
        // gauges follow the drag through `changed`.
        if (event.phase == TouchPhase::Began || event.phase == TouchPhase::Moved) return;
        report(fmt::format("Slider at {:.0f}%", slider->percent()));
    });

    const auto field = panel->child<TextField>("input_name");
    field->onEdit([=](EditEvent event) {
        if (event == EditEvent::Return) report("Entered " + field->text());
    });
}

void setUpRows(Ref<Node> panel, Report report) {
    constexpr int kRows = 12;
    const auto list = panel->child<ListView>("list");
    // `index` is a place in the list and counts from 0, while `number` is just for the label, so
    // the two part ways once rows are inserted or removed.
    const auto insert = [list](int index, int number) {
        const auto row = list->insertItem(clone(list->itemModel()), index);
        row->child<Text>("label")->text(fmt::format("Squad {}", number));
    };
    for (int i = 0; i < kRows; ++i) insert(i, i + 1);

    // The handler counts on in its own copy, hence `mutable`: the first tap puts Squad 13 on top
    // and the next Squad 14, even if rows were removed in between.
    onClick(panel->child<Button>("btn_insert"), [=, number = kRows]() mutable {
        insert(0, ++number);
        list->scrollToPercent(0, 0.3, true);
    });
    // The first row goes when none is selected.
    onClick(panel->child<Button>("btn_remove"), [=] { list->removeItem(list->selectedIndex().value_or(0)); });
    list->onTouch([=](const TouchEvent& event) {
        const auto index = list->selectedIndex();
        if (event.phase != TouchPhase::Ended || event.scroller || !index) return;
        report("Chose " + list->item(*index)->child<Text>("label")->text());
    });
    list->bounced.connect(panel, [=](ScrollView::Edge edge) {
        report(edge == ScrollView::Edge::Top ? "Reached the start of the list" : "Reached the end of the list");
    });
}

}  // namespace

void setUpControls(Ref<Node> page, Report report) {
    setUpButtons(page->child("buttons"), report);
    setUpGauges(page->child("gauges"), report);
}

void setUpLists(Ref<Node> page, Report report) {
    setUpRows(page->child("left"), report);

    const auto pages = page->child<PageView>("top/pages");
    // The widget counts pages from 0 and the message from 1, so index 0 is reported as page 1.
    pages->turned.connect(page, [=](int index) { report(fmt::format("Turned to page {}", index + 1)); });
    onClick(page->child<Button>("top/btn_previous"), [=] { pages->scrollToPage(pages->page() - 1); });
    onClick(page->child<Button>("top/btn_next"), [=] { pages->scrollToPage(pages->page() + 1); });

    page->child<ScrollView>("bottom/map")->onTouch([=](const TouchEvent& event) {
        // One handler on the scroll view serves all its flags. A sender that is no button gives an
        // empty reference and is passed over.
        const auto flag = event.sender.as<Button>();
        if (flag && event.phase == TouchPhase::Ended) report("Tapped flag " + flag->title());
    });
}

void setUpText(Ref<Node> page, Report report) {
    constexpr Color kPlain{231, 231, 231};
    constexpr Color kGreen{119, 255, 112};
    constexpr Color kGolden{255, 248, 142};
    constexpr double kMargin = 12;
    using Run = RichFlow::Run;
    const auto well = page->child("rich/well");
    const auto flow = well->add<RichFlow>();
    // Anchor (0, 1) is the top left corner, since y grows upwards. The text thus hangs from the
    // top of the well, and the width loses the margin twice, 24 points in all, for the left and
    // the right.
    flow->wrapAt(well->size().width - 2 * kMargin).anchor(0, 1).pos(kMargin, well->size().height - kMargin);
    flow->append({Run{"Runs of different ", kPlain}, Run{"colours", kGreen}, Run{" and ", kPlain},
                  Run{"sizes", kGolden, 32}, Run{" flow into the same lines.\n\nSo do pictures, such as ", kPlain},
                  Ref<Node>(make<Image>("ui/public/coin_small.png")), Run{"1200 ", kGolden}, Run{"or ", kPlain},
                  Ref<Node>(make<Image>("ui/public/diamond_small.png")), Run{"50", kGolden},
                  Run{", and any other node, even one that can be tapped: ", kPlain}});
    // Made ahead of the append because the handler below needs a reference to it.
    const auto button = make<Button>("demo/icon_4.png");
    button->size(44, 44).name("btn_inline");
    flow->append({Ref<Node>(button)});
    onClick(button, [=] { report("Tapped the medal in the text"); });
}

}  // namespace engine::demo
