#include "app/module/treasure/TreasurePre.h"

#include <map>

#include "app/MyApp.h"
#include "app/comm/Quality.h"
#include "app/component/PageArrow.h"
#include "app/component/RichText.h"
#include "app/csv/rows/ItemRow.h"
#include "app/csv/rows/TreasureRow.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/ItemIcon.h"
#include "engine/widget/Button.h"

namespace korvane {
namespace {

constexpr int kMaskOpacity = 200;
constexpr int kColumns = 5;
constexpr double kFirstX = 81;
constexpr double kTopY = 350;
constexpr double kStep = 150;
constexpr double kNameFont = 20;
constexpr double kSmallNameFont = 18;
constexpr double kNameWidth = 120;
constexpr double kWrappedWidth = 100;
constexpr int kArrowZ = 1000;
constexpr double kRowDelay = 0.02;
constexpr double kArrowsApart = 734;
constexpr double kNextPageDelay = 0.1;

}  // namespace

std::vector<int> chestPreviewItems(int type, int level) {
    std::map<int, int> places;
    for (const auto& row : csvList<TreasureRow>()) {
        if (row->type() != type || row->sequence() <= 0) continue;
        if (level < row->min_lv() || level > row->max_lv()) continue;
        places.try_emplace(row->sequence(), row->item_id());
    }
    std::vector<int> items;
    for (int place = 1; places.contains(place); ++place) items.push_back(places.at(place));
    return items;
}

TreasurePre::TreasurePre(TreasurePreArgs args)
    : PopupLayer({.opacity = kMaskOpacity, .closable = true}),
      type(args.type),
      reward_list(std::move(args.reward_list)) {
    name("TreasurePre");
    const auto root = app().loadJson(*this, "TreasurePre.csb");
    pageview = root->child<PageView>("img_bg/pageview_pass");
    pageview->turnThreshold(pageview->size().width / 5);
    pageview->turned.connect(this, [this](int) { onPageTurn(); });
    root->child<Widget>("img_bg/btn_back")->onTouch(app().commCloseHandler(this));
    const auto picture = root->child("img_bg/Image_3");
    picture->py(picture->py() + 10);

    // Outside the columns of icons, on the window's edges.
    page_arrow = add<PageArrow>(
        kArrowsApart, [this](bool is_left) { onBtnArrow(is_left); },
        PageArrowOptions{.picture = "#ui/public/list_arrow.png", .mirror_second = false});
    page_arrow->pos(screenSize().center() + Vec2(0, 20)).zOrder(kArrowZ);
    helper::action::scalePop(root->child("img_bg"));
}

void TreasurePre::onEnter() {
    PopupLayer::onEnter();
    init();
}

void TreasurePre::init() {
    list_item.clear();
    if (type == TreasurePreArgs::kGivenList) {
        for (std::size_t i = 1; i < reward_list.size(); ++i) list_item.push_back(reward_list[i].id);
    } else {
        list_item = chestPreviewItems(type, global().player().level());
    }
    page_count = static_cast<int>((list_item.size() + kPerPage - 1) / kPerPage);
    showPage();
}

void TreasurePre::showPage() {
    pageview->removeAllItems();
    sheets.clear();
    filled.clear();
    for (int page = 0; page < page_count; ++page) {
        const auto sheet = make<Widget>();
        sheet->size(pageview->size()).name(fmt::format("page_{}", page + 1));
        pageview->pushItem(sheet);
        sheets.push_back(sheet);
    }
    pageview->jumpToPage(0);
    onPageTurn();
    // The next page is made a moment later, before a swipe can show it.
    perform([this] { fillPage(1); }, kNextPageDelay);
}

void TreasurePre::fillPage(int page) {
    if (page < 0 || page >= static_cast<int>(sheets.size()) || filled.contains(page)) return;
    filled.insert(page);
    // A row at a time, so that no frame makes a whole page.
    const int first = page * kPerPage;
    const int end = std::min<int>(first + kPerPage, static_cast<int>(list_item.size()));
    for (int row_start = first; row_start < end; row_start += kColumns) {
        const auto make_row = [this, sheet = sheets[page], row_start, end] {
            for (int k = row_start; k < std::min(row_start + kColumns, end); ++k) {
                const int p = k % kPerPage;
                const auto icon = getItem(list_item[k]);
                icon->anchor(kCenter).pos(kFirstX + kStep * (p % kColumns), kTopY - kStep * (p / kColumns));
                icon->name(fmt::format("item_{}", p + 1));
                sheet->addChild(icon);
            }
        };
        if (row_start == first) {
            make_row();
        } else {
            sheets[page]->perform(make_row, kRowDelay * ((row_start - first) / kColumns));
        }
    }
}

void TreasurePre::onPageTurn() {
    const int page = page_count > 0 ? pageview->page() : 0;
    fillPage(page);
    fillPage(page + 1);
    fillPage(page - 1);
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
