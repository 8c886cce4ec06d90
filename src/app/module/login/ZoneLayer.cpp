/*
 * Shows pages of zones with a list of page names and reports the player's choice through
 * `zone_select`. The constructor asks for the big zones, and the reply fills the list and opens
 * the recommended page. `pages` holds what has arrived: a page found there is drawn at once, and
 * another is requested and stored first. A page is a stack of sections, each with an optional
 * title and its zones in two columns. Choosing a zone or closing goes through `leave`, which
 * removes the layer.
 */
#include "app/module/login/ZoneLayer.h"

#include "app/Ui.h"
#include "app/face/Layouts.h"
#include "app/face/Profile.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/PopHelper.h"

namespace korvane {
namespace {

constexpr int kZonesInABigZone = 10;
/// Keeps a wild number in a reply from hanging the client.
constexpr std::int64_t kMostBigZones = 1000;
constexpr int kColumns = 2;
constexpr Vec2 kGap{17, 12};
constexpr double kTopMargin = 10;
/// From the top of a section's title to its zones.
constexpr double kTitleHeight = 30;
/// The recommended page leaves this room beside its rows, for its two titles and margins, whether it shows them or not.
constexpr double kRecommendedRoom = 80;
constexpr double kSlideIn = 800;

// Both pictures are stopped first, so that quick clicks do not leave two fades working on one of
// them.
void highlight(Node& entry, bool on) {
    constexpr double kFade = 0.5;
    entry.child("highlight_bg")->stop().run(on ? act::fadeIn(kFade) : act::fadeOut(kFade));
    entry.child("normal_bg")->stop().run(on ? act::fadeOut(kFade) : act::fadeIn(kFade));
}

}  // namespace

ZoneLayer::ZoneLayer(std::string account) : account(std::move(account)) {
    main_node = Layouts::loadJson(*this, "ZoneLayer.csb");
    scroll_zone = main_node->child<ScrollView>("scroll_zone");
    const auto show_entry = [this](Widget& entry, const BigZone& big_zone, int) { showBigZone(entry, big_zone); };
    listview_zone = BigZones::inPlaceOf(main_node->child<ScrollView>("listview_zone"),
                                        main_node->child<Widget>("list_template"), show_entry);
    zone_template = main_node->child<Widget>("zone_template");
    // Out of the layout, the template lives on through `zone_template`: `doShowZones` clones it
    // and `rowsHeight` measures it.
    zone_template->removeFromParent();
    main_node->child<Button>("btn_close")->onTouch(ClickServices::commClickHandler(this, [this] { leave({}); }));
    // The parameter has been moved from, so the account is read from the member.
    zones::getBigZoneList(this, this->account, handler(this, &ZoneLayer::onBigZoneResp));
}

void ZoneLayer::onEnter() {
    helper::layout::fullScreen(main_node->child("panel_bg"));
    helper::layout::align(main_node->child("btn_close"), "lt", {10, 10});
    helper::layout::align(main_node->child("img_flag"), "rt", {6, 2});
}

void ZoneLayer::onBigZoneResp(const WebReply& reply) {
    helper::pop::waiting(false);
    if (!reply.ok()) return;

    const auto recommended = zones::readList(reply["top_zones"]);
    const auto tests = zones::readList(reply["test_zones"]);
    zones::rename(recommended);
    zones::rename(tests);
    // The recent zones are read after both renames, so that they carry the names that have just
    // come.
    pages[kRecommendedPage] = {{profile().getLoginZoneList(account), "#ui/font/last_login.png"},
                               {recommended, "#ui/font/recommend_server.png"}};
    // An account with no recent zones gets no title without rows under it. The page itself stays,
    // even with no sections, so it is not requested.
    std::erase_if(pages[kRecommendedPage], [](const Section& section) { return section.zones.empty(); });
    addPage(kRecommendedPage, LANG("RECOMMEND_ZONE"));
    if (!tests.empty()) {
        pages[kTestPage] = {{.zones = tests}};
        addPage(kTestPage, LANG("TEST_ZONE"));
    }
    const auto big_zones = std::min(reply["bigzone_nums"].integer().value_or(0), kMostBigZones);
    for (int page = 1; page <= big_zones; ++page) {
        // Page 3 ends at 30 and is named for zones 21 to 30.
        const int last = page * kZonesInABigZone;
        addPage(page, LANG("ZONE_LIST", {{"zone_from", last - kZonesInABigZone + 1}, {"zone_to", last}}));
    }
    // The records go in before the click, which looks its entry up among them.
    listview_zone->records(std::move(entries));
    onBigZoneClick(kRecommendedPage);
}

void ZoneLayer::addPage(int page, const std::string& name) {
    entries.push_back({page, name});
}

void ZoneLayer::showBigZone(Widget& entry, const BigZone& big_zone) {
    const bool chosen = big_zone.page == chosen_page;
    // Set outright, without a fade; one still running is stopped, or it would go on over these
    // values.
    entry.child("highlight_bg")->stop().opacity(chosen ? 255 : 0);
    entry.child("normal_bg")->stop().opacity(chosen ? 0 : 255);
    entry.child<Text>("label_name")->text(big_zone.name);
    entry.onTouch([this, page = big_zone.page](const TouchEvent& event) {
        // A page that failed to arrive may be asked for again.
        if (page == chosen_page && pages.contains(page)) return;
        ClickServices::tintClickEffect(event);
        if (event.phase == TouchPhase::Ended) onBigZoneClick(page);
    });
}

Ref<Node> ZoneLayer::entryOf(int page) {
    const auto& all = listview_zone->records();
    const auto found = std::ranges::find(all, page, &BigZone::page);
    return found == all.end() ? nullptr : listview_zone->cellAt(static_cast<int>(found - all.begin()));
}

void ZoneLayer::onBigZoneClick(int page) {
    if (const auto entry = chosen_page ? entryOf(*chosen_page) : nullptr) highlight(*entry, false);
    chosen_page = page;
    if (const auto entry = entryOf(page)) highlight(*entry, true);
    getZoneList(page);
}

void ZoneLayer::getZoneList(int page) {
    // Pages that are requested are stored only by a good reply, so one that failed is not found
    // here and is asked for again.
    if (pages.contains(page)) return showZones(page);
    zones::getZoneList(this, account, page, [this, page](const WebReply& reply) { onZoneResp(page, reply); });
}

void ZoneLayer::onZoneResp(int page, const WebReply& reply) {
    helper::pop::waiting(false);
    if (!reply.ok()) return helper::http::showRefusal(reply);
    pages[page] = {{.zones = zones::readList(reply["zone"])}};
    zones::rename(pages[page].front().zones);
    showZones(page);
}

double ZoneLayer::rowsHeight(const Section& section) const {
    // Rounds up to whole rows: five zones give (5 + 2 - 1) / 2 = 3 rows, which take 186 with a
    // template 50 high.
    const auto rows = (section.zones.size() + kColumns - 1) / kColumns;
    return static_cast<double>(rows) * (zone_template->size().height + kGap.y);
}

void ZoneLayer::showZones(int page) {
    const auto& sections = pages.at(page);
    double height = page == kRecommendedPage ? kRecommendedRoom : kTopMargin;
    for (const auto& section : sections) height += rowsHeight(section);
    scroll_zone->removeAllChildren();
    scroll_zone->contentSize({scroll_zone->size().width, height}).jumpToPercent(0);

    // Heights count upwards, so drawing starts at the top of the content and `top` goes down
    // section by section. The content size has to be set before this.
    double top = scroll_zone->contentSize().height - kTopMargin;
    for (const auto& section : sections) {
        if (!section.title.empty()) {
            scroll_zone->add<Sprite>(section.title)->anchor(0, 1).pos(0, top);
            top -= kTitleHeight;
        }
        doShowZones(section.zones, top);
        top -= rowsHeight(section);
    }
}

void ZoneLayer::doShowZones(const std::vector<LoginZone>& list, double top) {
    const auto cell = zone_template->size();
    for (int i = 0; const auto& zone : list) {
        // Zone 3 comes to row 1, column 1: with a 200 by 50 template its centre is at x 317 and 87
        // below `top`.
        const int row = i / kColumns;
        const Vec2 place{i % kColumns * (cell.width + kGap.x) + cell.width / 2,
                         top - row * (cell.height + kGap.y) - cell.height / 2};
        const auto entry = clone<Widget>(zone_template);
        entry->child<Text>("label_name")->text(zone.zone_name);
        entry->child<Image>("img_status")->texture(zones::statusPicture(zone));
        entry->onTouch(ClickServices::tintClickHandler(this, [this, zone] { onZoneClick(zone); }));
        entry->pos(place + Vec2(kSlideIn, 0)).opacity(0).addTo(scroll_zone);
        // `i` goes up here, after the row and column have used it; zone 3 waits 0.15 seconds, so
        // the zones slide in one after another.
        entry->run(act::sequence({act::delay(0.05 * i++), act::spawn({act::fadeIn(0.2), act::moveTo(0.1, place)})}));
    }
}

void ZoneLayer::onZoneClick(const LoginZone& zone) {
    leave(zone);
}

void ZoneLayer::leave(const std::optional<LoginZone>& zone) {
    // An empty zone means that the player closed the layer. The signal goes first, while the layer
    // is still in place.
    zone_select.emit(zone);
    removeFromParent();
}

}  // namespace korvane
