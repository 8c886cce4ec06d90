#include "app/module/treasure/TreasurePre.h"

#include <map>

#include "app/comm/Quality.h"
#include "app/component/PageArrow.h"
#include "app/csv/rows/ItemRow.h"
#include "app/csv/rows/TreasureRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/RichText.h"
#include "engine/widget/Button.h"

namespace korvane {
namespace {

constexpr int kMaskOpacity = 200;
constexpr int kColumns = 5;
constexpr double kFirstX = 81;
/// The first row's middle, from the bottom of its page.
constexpr double kTopY = 290;
constexpr double kStep = 150;
/// The rows stand a little further apart than the columns, so that a name of two lines keeps clear of the light of
/// the icon below it.
constexpr double kRowStep = 160;
constexpr double kNameFont = 20;
constexpr double kSmallNameFont = 18;
constexpr double kNameWidth = 120;
/// Nearly a column wide: at 100 points a long name took three lines and ran up into its own icon.
constexpr double kWrappedWidth = 136;
constexpr int kArrowZ = 1000;
constexpr double kRowDelay = 0.02;
/// Clear of the last column's names, which may be 120 points wide.
constexpr double kArrowsApart = 760;

}  // namespace

std::vector<int> chestPreviewItems(int type, int level) {
    std::map<int, int> places;
    for (const auto& row : csvList<TreasureRow>()) {
        if (row->type() != type || row->sequence() <= 0) continue;
        if (level < row->min_lv() || level > row->max_lv()) continue;
        places.try_emplace(row->sequence(), row->item_id());
    }
    // A place left empty at this level closes up: the rows after it still show.
    std::vector<int> items;
    for (const auto& [place, item] : places) items.push_back(item);
    return items;
}

TreasurePre::TreasurePre(TreasurePreArgs args)
    : PopupLayer({.opacity = kMaskOpacity, .closable = true}),
      type(args.type),
      reward_list(std::move(args.reward_list)) {
    name("TreasurePre");
    const auto root = Layouts::loadJson(*this, "TreasurePre.csb");
    const auto placeholder = root->child<ScrollView>("img_bg/pageview_pass");
    const auto sheet = make<Widget>();
    sheet->size(placeholder->size());
    pageview = Pages::inPlaceOf(placeholder, sheet, [this](Widget& page, const std::vector<int>& items, int place) {
        fillPage(page, items, place);
    });
    pageview->turnThreshold(pageview->size().width / 5);
    pageview->turned.connect(this, [this](int) { onPageTurn(); });
    root->child<Widget>("img_bg/btn_back")->onTouch(ClickServices::commCloseHandler(this));
    const auto picture = root->child("img_bg/Image_3");
    picture->py(picture->py() + 10);

    // Outside the columns of icons, on the window's edges.
    page_arrow = add<PageArrow>(kArrowsApart, handler(this, &TreasurePre::onBtnArrow),
                                PageArrowOptions{.picture = "#ui/public/list_arrow.png", .mirror_second = false});
    page_arrow->pos(screenSize().center() + Vec2(0, 20)).zOrder(kArrowZ);
    helper::action::scalePop(root->child("img_bg"));
    // A chest's items are those of the player's level, which may rise while the preview stands open.
    if (type != TreasurePreArgs::kGivenList) follow(state::player().changed, this, &TreasurePre::onPlayerChange);
}

void TreasurePre::onEnter() {
    PopupLayer::onEnter();
    init();
}

void TreasurePre::init() {
    showItems(previewItems());
    pageview->jumpToPage(0);
    onPageTurn();
}

std::vector<int> TreasurePre::previewItems() const {
    if (type != TreasurePreArgs::kGivenList) return chestPreviewItems(type, state::player().level());
    std::vector<int> items;
    for (std::size_t i = 1; i < reward_list.size(); ++i) items.push_back(reward_list[i].id);
    return items;
}

void TreasurePre::onPlayerChange() {
    auto items = previewItems();
    // Most writes of the record leave the level's items as they are: the icons stay as drawn.
    if (items == list_item) return;
    showItems(std::move(items));
    onPageTurn();
}

void TreasurePre::showItems(std::vector<int> items) {
    list_item = std::move(items);
    page_count = static_cast<int>((list_item.size() + kPerPage - 1) / kPerPage);
    showPage();
}

void TreasurePre::showPage() {
    std::vector<std::vector<int>> pages;
    for (std::size_t first = 0; first < list_item.size(); first += kPerPage) {
        const auto end = std::min(first + kPerPage, list_item.size());
        pages.emplace_back(list_item.begin() + static_cast<std::ptrdiff_t>(first),
                           list_item.begin() + static_cast<std::ptrdiff_t>(end));
    }
    pageview->records(std::move(pages));
}

void TreasurePre::fillPage(Widget& sheet, const std::vector<int>& items, int page) {
    // A page handed on from another drops its icons, and the rows that were still to come for it.
    sheet.stop();
    sheet.removeAllChildren();
    sheet.name(fmt::format("page_{}", page + 1));
    // A row at a time, so that no frame makes a whole page.
    const int count = static_cast<int>(items.size());
    for (int row_start = 0; row_start < count; row_start += kColumns) {
        const auto make_row = [this, holder = Ref<Widget>(&sheet), items, row_start, count] {
            for (int p = row_start; p < std::min(row_start + kColumns, count); ++p) {
                const auto icon = getItem(items[p]);
                icon->anchor(kCenter).pos(kFirstX + kStep * (p % kColumns), kTopY - kRowStep * (p / kColumns));
                icon->name(fmt::format("item_{}", p + 1));
                holder->addChild(icon);
            }
        };
        if (row_start == 0) {
            make_row();
        } else {
            sheet.perform(make_row, kRowDelay * (row_start / kColumns));
        }
    }
}

void TreasurePre::onPageTurn() {
    const int page = page_count > 0 ? pageview->page() : 0;
    page_arrow->setArrowVisible(page > 0, page + 1 < page_count);
}

void TreasurePre::onBtnArrow(bool is_left) {
    const int page = pageview->page();
    const int next = is_left ? page - 1 : page + 1;
    if (next >= 0 && next < page_count) pageview->scrollToPage(next);
}

Ref<Node> TreasurePre::getItem(int item_id) const {
    const auto icon = helper::component::createItemIcon(
        item_id, {.tip = true, .light = ItemIconOptions::Light::Normal, .cost_animation = true});
    const auto item = csv<ItemRow>(item_id);
    const auto markup =
        item ? fmt::format("<{}>{}", helper::logic::getQualityRichTag(item->quality()), item->name()) : std::string();
    Ref<RichText> label = make<RichText>(markup, RichTextOptions{.font_size = kNameFont});
    if (label->size().width > kNameWidth) {
        label = make<RichText>(markup,
                               RichTextOptions{.font_size = kSmallNameFont, .content_size = Size(kWrappedWidth, 0)});
    }
    label->name("rich_text").anchor(kCenter).pos(icon->size().width / 2, -20);
    icon->addChild(label);
    return icon;
}

}  // namespace korvane
