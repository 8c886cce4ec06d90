/*
 * Shows the lines of one chat channel and, on the private channel, a column of partners beside
 * them. A change in the channel reaches showRecords, which brings the partners up to date and
 * calls showLines. That measures lines not met before, gives the list its rows and marks a newly
 * arrived last line, which fillLine then slides in when it fills the cell. last_private says whose
 * lines are shown, seen holds the newest line already noticed for each partner, and heights keeps
 * measured lines from being built again just for their size.
 */
#include "app/module/chat/ChatContent.h"

#include "app/comm/PicturePaths.h"
#include "app/global/ChatManager.h"
#include "app/module/chat/ChatMessage.h"
#include "app/text/Markup.h"
#include "engine/action/Actions.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace LogicMsg_pb;

constexpr double kColumnLeft = 3;
constexpr double kColumnGap = 20;
constexpr double kPartnerGap = 15;
constexpr double kSlideExtra = 50;
constexpr double kSlideSeconds = 0.1;
constexpr double kFirstScrollDelay = 0.3;
constexpr double kScrollDelay = 0.03;
constexpr double kScrollSeconds = 0.1;
constexpr Color kUnselected{180, 180, 180};

}  // namespace

ChatContent::ChatContent(ChatChannels channel, Ref<Node> templates, ChatLinks given)
    : channel(channel), is_private(channel == CHAT_CHANNEL_PRIVATE), main_node(templates), links(std::move(given)) {
    name(fmt::format("chat_content_{}", static_cast<int>(channel)));
    // Cloned, because the templates stay in use: the partners' cells and the lines are made from
    // them too.
    panel_content = clone(templates->child<Widget>("panel_content"));
    panel_content->show().anchor(0, 0).pos(0, 0);
    size(panel_content->size());
    addChild(panel_content);
    const auto placeholder = panel_content->child<ListView>("listview");
    const auto holder = make<Widget>();
    // The height of 1 is only nominal, as the lengths callback below gives each row its measured
    // height.
    holder->size(placeholder->size().width, 1);
    listview =
        Lines::inPlaceOf(placeholder, holder, [this](Widget& cell, const Shown& shown, int) { fillLine(cell, shown); });
    listview->lengths([](const Shown& shown) { return shown.height; });
    follow(state::chat().channelChanged(channel), this, &ChatContent::showRecords);
    if (!is_private) {
        panel_content->removeChild("img_line");
        // The lines already kept at this point are not arrivals, so none of them slides in.
        showLines(false);
        return;
    }
    panel_content->child("img_line")->show();
    const auto list_box = listview->box();
    target_view = make<Partners>(
        templates->child<Widget>("private_template"), [this](Widget& cell, const PrivateTarget& partner, int) {
            const bool selected = last_private == partner.name;
            const auto newest = newestOf(partner.name);
            const auto read = seen.find(partner.name);
            cell.child<Image>("img_avator")
                ->texture(partner.pic.empty() ? "ui/chat/no_avator.png" : helper::logic::getHeroPath(partner.pic));
            cell.child<Text>("label_name")->setRich(literal(partner.name));
            cell.color(selected ? kWhite : kUnselected);
            cell.child("img_select")->visible(selected);
            // A partner with no entry in seen gets the hint as soon as one line exists. If the
            // entry holds line A, the hint is off while A is the newest and on once B follows it.
            cell.child("msg_hint")->visible(newest && (read == seen.end() || read->second != newest));
        });
    target_view->name("target_view");
    target_view->margin(kPartnerGap);
    target_view->size(ChatMessage::PRIVATE_VIEW_WIDTH, list_box.height)
        .anchor(0, 0)
        .pos(list_box.x + kColumnLeft, list_box.y);
    target_view->onTap([this](const PrivateTarget& partner, int) { changePrivateTarget(partner.name); });
    panel_content->addChild(target_view);
    const double shift = ChatMessage::PRIVATE_VIEW_WIDTH + kColumnGap;
    // The lines make room for the column: with a shift of 220, a list 600 wide at 10 becomes 380
    // wide at 230.
    listview->size(listview->size().width - shift, listview->size().height).px(listview->px() + shift);
    // Must follow the new width, since makeLine builds lines for the list's width and fillLine
    // centres them in the cell.
    listview->cellSize({listview->size().width, 1});
    // What came before the list was made is not news.
    for (const auto& partner : state::chat().getPrivateTargets()) seen[partner.name] = newestOf(partner.name);
    target_view->records(state::chat().getPrivateTargets());
}

void ChatContent::onEnter() {
    Widget::onEnter();
    scrollToBottom(kFirstScrollDelay, kScrollSeconds);
}

Record<ChatContent::Line> ChatContent::newestOf(const std::string& partner) {
    // A partner without a conversation and one with an empty conversation both give an empty
    // record, for which no hint is shown.
    const auto lines = state::chat().getPrivateMsgs(partner);
    return lines && !lines->empty() ? lines->back() : Record<Line>();
}

void ChatContent::showRecords() {
    if (target_view) {
        const auto& partners = state::chat().getPrivateTargets();
        // A partner that the session no longer lists has nobody's line left to hint at.
        std::erase_if(seen, [&](const auto& entry) {
            return std::ranges::find(partners, entry.first, &PrivateTarget::name) == partners.end();
        });
        // The open conversation counts as read. This comes before the column is given its records,
        // so that its cells compare against the updated entry.
        if (last_private) seen[*last_private] = newestOf(*last_private);
        target_view->records(partners);
    }
    showLines(true);
}

void ChatContent::showLines(bool slide_newest) {
    // Stays empty on the private channel until a partner is chosen, which leaves the list without
    // rows.
    Records<Line> kept;
    if (!is_private) {
        kept = state::chat().getChannelMsgs(channel);
    } else if (last_private) {
        kept = state::chat().getPrivateMsgs(*last_private).value_or(Records<Line>());
    }
    const auto& before = listview->records();
    // Taken before the rows are replaced below, to tell an arrival from a mere redraw.
    const auto shown_newest = before.empty() ? Record<Line>() : before.back().line;
    // The rows hold their lines, so a line is not dropped, nor its place taken, while its height is kept.
    std::map<const Line*, double> measured;
    std::vector<Shown> rows;
    for (const auto& line : kept) {
        // Measuring means building the whole line, so it is done once: of 50 kept lines with one
        // new, only that one is built here.
        const auto known = heights.find(&*line);
        const double height = known != heights.end() ? known->second : makeLine(*line)->size().height;
        measured.emplace(&*line, height);
        rows.push_back({line, height});
    }
    heights = std::move(measured);
    // Only the last line is compared, so old lines dropped from the front do not count as an
    // arrival, while the first line in an empty list does.
    const bool arrived = slide_newest && !rows.empty() && rows.back().line != shown_newest;
    // Set before the list gets its rows, because fillLine looks for it when it fills the cell.
    if (arrived) sliding = rows.back().line;
    listview->records(std::move(rows));
    if (arrived) scrollToBottom(kScrollDelay, kScrollSeconds);
}

void ChatContent::onTabShow() {
    const auto& partners = state::chat().getPrivateTargets();
    // The first partner is opened only if none has been chosen, so coming back to the tab keeps
    // the conversation that was open.
    if (is_private && !last_private && !partners.empty()) changePrivateTarget(partners.front().name);
}

void ChatContent::changePrivateTarget(std::string partner) {
    // Choosing the open partner again changes nothing and leaves the scroll position alone.
    if (last_private == partner) return;
    last_private = partner;
    // Both the choice and the entry in seen are set before the column is redrawn, so the cell
    // shows as selected and without its hint.
    seen[partner] = newestOf(partner);
    target_view->records(state::chat().getPrivateTargets());
    listview->records({});
    showLines(false);
    // With 0 seconds the list jumps to the end of the new conversation instead of gliding there.
    if (state::chat().getPrivateMsgs(partner)) scrollToBottom(kScrollDelay, 0);
}

void ChatContent::addPrivateTarget(int hero_id, const std::string& partner, bool select) {
    // Added to the session first, so that the column drawn by changePrivateTarget already lists
    // the partner.
    state::chat().addPrivateTarget(hero_id, partner);
    if (select) changePrivateTarget(partner);
}

Ref<ChatMessage> ChatContent::makeLine(const Line& message) const {
    // Used both for measuring and for drawing, with the same width, so a line fits the height kept
    // for its row.
    return make<ChatMessage>(main_node, message, links, listview->size().width);
}

void ChatContent::fillLine(Widget& cell, const Shown& shown) {
    // A cell can be filled more than once, so the line it held before is taken out first.
    cell.removeAllChildren();
    const auto line = makeLine(*shown.line);
    // Across the list each line stands in its middle, as the layout's list has them.
    line->anchor(0.5, 0).pos(cell.size().width / 2, 0);
    cell.addChild(line);
    if (sliding != shown.line) return;
    // Cleared at once, so the line slides in a single time and not again when its cell is
    // refilled.
    sliding = {};
    // Own lines come in from the left, the others' from the right.
    const double travel = (line->size().width + kSlideExtra) * (line->is_self ? -1 : 1);
    // Hidden until the delayed step has moved it aside; otherwise it would show at its final place
    // for a moment before sliding.
    line->hide();
    line->run(act::sequence({act::delay(0.01), act::call([travel](Node& node) {
                                 const auto home = node.pos();
                                 node.px(home.x + travel).show();
                                 node.run(act::moveTo(kSlideSeconds, home));
                             })}));
}

void ChatContent::scrollToBottom(double after, double seconds) {
    runtime().scheduler.after(this, after, [this, seconds] { listview->scrollToPercent(100, seconds); });
}

}  // namespace korvane
