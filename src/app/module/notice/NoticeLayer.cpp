/*
 * Shows the server's notices as pages that the player turns by swiping or with arrows, with a row
 * of dots for the position. The layer starts hidden, requests the list on entering, and either
 * shows itself with the pages or removes itself when there are none. Page content is parsed into a
 * rich text body followed by a line for each link. Each turn of a page moves the marker dot and
 * updates the arrows.
 */
#include "app/module/notice/NoticeLayer.h"

#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/RichText.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/module/notice/NoticeText.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/logic/Player.pb.h"
#include "app/system/sdk/PlatformHelper.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr double kFontSize = 22;
constexpr Color kUnderline{0, 255, 0, 178};
constexpr double kArrowInset = 30;
constexpr Vec2 kArrowOffset{0, -60};
constexpr int kArrowZ = 1000;

}  // namespace

NoticeLayer::NoticeLayer(NoticeArgs args)
    : PopupLayer({.closable = true}),
      is_auto_pop(args.auto_open),
      notice_list(this, GameCmd_pb::NOTICE_INFO_LIST, &NoticeLayer::onNoticeListResp) {
    // Without a board there is nothing to show.
    notice_list.onFailure([this](RequestEnd) { removeFromParent(); });
    main_node = Layouts::loadJson(*this, "NoticeLayer.csb");
    pageview =
        Pages::inPlaceOf(main_node->child<ScrollView>("pageview"), main_node->child<Widget>("template"),
                         [this](Widget& page, const LogicMsg_pb::NoticeInfo& notice, int) { fillPage(page, notice); });
    list_dots = main_node->child<ListView>("list_dots");
    img_dot = main_node->child("img_dot");
    pageview->turned.connect(this, handler(this, &NoticeLayer::onPageTurn));
    list_dots->itemModel(main_node->child("dot_bg"));
    main_node->child<Widget>("img_bg/btn_close")->onTouch(ClickServices::commCloseHandler(this));
    addArrows();
    // Stays out of sight until onNoticeListResp() knows that there is something to show.
    hide();
}

void NoticeLayer::onEnter() {
    notice_list.send();
}

void NoticeLayer::addArrows() {
    // The arrows stand 30 inside each edge of the background: a width of 800 puts them 740 apart.
    const double spread = main_node->child("img_bg")->size().width - 2 * kArrowInset;
    const PageArrowOptions look{.picture = "#ui/notice/notice_page_arrow.png", .mirror_second = false};
    page_arrow = make<PageArrow>(spread, handler(this, &NoticeLayer::onBtnArrow), look);
    helper::layout::addChildCenter(main_node, page_arrow, kArrowOffset);
    page_arrow->zOrder(kArrowZ);
}

void NoticeLayer::onNoticeListResp(const LogicMsg_pb::NoticeInfoList& notices) {
    if (!notices.list().empty()) {
        show();
        showList(notices);
        return;
    }
    // A player who opened the board is told why it closes; one that opened by itself goes
    // silently.
    if (!is_auto_pop) helper::pop::message(LANG("NO_NOTICE_NOW"));
    removeFromParent();
}

// Needs at least one notice, since flagPage() reads the dot of the current page.
void NoticeLayer::showList(const LogicMsg_pb::NoticeInfoList& notices) {
    pageview->records({notices.list().begin(), notices.list().end()});
    for (int dot = 0; dot < notices.list_size(); ++dot) list_dots->pushItem();
    const int count = notices.list_size();
    const Size dot = list_dots->itemModel()->size();
    // Fits the row to its dots so that it has no spare room: five dots 20 wide with a margin of 10
    // take 5 * 20 + 4 * 10 = 140.
    list_dots->size(count * dot.width + (count - 1) * list_dots->margin(), dot.height);
    // The dots must have their places before flagPage() puts the marker on one.
    list_dots->refreshView();
    flagPage();
}

void NoticeLayer::fillPage(Widget& page, const LogicMsg_pb::NoticeInfo& notice) {
    page.child<Text>("label_title")->setRich(notice.title());
    const auto list = page.child<ListView>("listview_content");
    // A page widget may have held another notice, so its old lines and scroll position are cleared
    // first.
    list->removeAllItems();
    list->jumpToOffset({});
    const double width = list->size().width;
    const auto text = parseNotice(notice.content());
    const RichTextOptions look{
        .font_size = kFontSize, .content_size = Size(width, 0), .color_escapes = {{"=", COLOR_WHITE}}};
    list->pushItem(make<RichText>(text.body, look))->name("body");
    for (const auto& link : text.links) list->pushItem(makeLinkLine(link, width));
}

Ref<Node> NoticeLayer::makeLinkLine(const NoticeLink& link, double room) {
    const auto line = make<Text>();
    line->color(COLOR_GREEN);
    line->fontSize(kFontSize).setRich(link.caption);
    // The caption is measured on one line first. If that is wider than the list, the text is
    // emptied, given the list's width with a height of 0, and set again to wrap.
    if (line->size().width > room) {
        line->text({}).size(room, 0);
        line->setRich(link.caption);
    }
    // Comes after any wrapping, so that it follows the final lines.
    underline(line, {.color = kUnderline, .y = -1});
    // The address is copied, because the parsed links are gone once fillPage() returns.
    line->onTouch(ClickServices::tintClickHandler(this, [this, address = link.address] { onLink(address); }));
    return line->name("link");
}

void NoticeLayer::onLink(const std::string& address) {
    helper::platform::openUrl(address);
}

void NoticeLayer::flagPage() const {
    const int page = pageview->page();
    img_dot->pos(main_node->toLocal(list_dots->item(page)->worldBox().center()));
    // Pages count from 0. On the first of three only the right arrow shows, on the last only the
    // left, and a single page has neither.
    page_arrow->setArrowVisible(page > 0, page < pageview->count() - 1);
}

void NoticeLayer::onPageTurn(int) {
    flagPage();
}

void NoticeLayer::onBtnArrow(bool is_left) {
    // Does no range check of its own and relies on flagPage() hiding the arrow that would lead
    // past an end.
    pageview->scrollToPage(pageview->page() + (is_left ? -1 : 1));
}

}  // namespace korvane
