/*
 * Builds the node of one chat line from cloned template panels, and takes its own size from the
 * content. The constructor chooses by channel: a system line is time and text over a divider,
 * while any other line fills a player panel. In a player line the link is made before the text,
 * because it takes words out of the text and narrows the room left for it. Once the text is laid
 * out, the panel grows by the height that the label lacks, and the link is set beside the text.
 * Taps go out through the ChatLinks answers, which may be empty.
 */
#include "app/module/chat/ChatMessage.h"

#include "app/comm/PicturePaths.h"
#include "app/component/ChatText.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/face/Click.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/module/chat/ChatVoice.h"
#include "app/text/Markup.h"
#include "engine/base/Runtime.h"
#include "engine/widget/Image.h"
#include "engine/widget/RichFlow.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace LogicMsg_pb;

constexpr double kSystemFont = 20;
constexpr double kSystemMargin = 15;
constexpr double kSystemPadding = 16;
constexpr double kLinkFont = 20;
constexpr double kLinkInset = 10;
// This is 178.5, which the cast to int in textLink cuts to 178.
constexpr double kUnderlineOpacity = 0.7 * 255;
constexpr double kVipGap = 5;
constexpr double kLinkGap = 6;

std::string clockOf(std::int64_t moment) {
    const auto time = runtime().zone.calendar(moment);
    return fmt::format("{:02}:{:02}", time.tm_hour, time.tm_min);
}

/// Moves a right-anchored or left-anchored node by the width of another, keeping the other beside it.
double rightOf(const Node& node) {
    // The right edge in the parent's coordinates, whatever the anchor: at x 100 with width 40, an
    // anchor of 0 gives 140 and an anchor of 1 gives 100.
    return node.px() + node.size().width * (1 - node.anchor().x);
}

double leftOf(const Node& node) {
    return node.px() - node.size().width * node.anchor().x;
}

}  // namespace

ChatMessage::ChatMessage(Ref<Node> templates, Line message, const ChatLinks& links, double width)
    : msg(std::move(message)) {
    name("chat_line");
    if (msg.channel() == CHAT_CHANNEL_SYSTEM) {
        buildSystem(templates, width);
    } else {
        buildPlayer(templates, links);
    }
}

void ChatMessage::buildSystem(Ref<Node> templates, double width) {
    // The server writes system lines: their markup stands, and a slash is no face there.
    const auto markup = fmt::format("<go>{} <=>{}", clockOf(msg.send_time()), msg.msg());
    auto text = make<RichText>(markup, RichTextOptions{.font_size = kSystemFont});
    // The text is first laid out freely to learn its width. Only when it is too wide is it built
    // again with a fixed width: a list 600 wide leaves 570 between the margins.
    if (text->size().width > width - 2 * kSystemMargin) {
        text = make<RichText>(
            markup, RichTextOptions{.font_size = kSystemFont, .content_size = Size(width - 2 * kSystemMargin, 0)});
    }
    text->name("label_say");
    const auto line = clone(templates->child<Node>("img_line"));
    line->show();
    // Half the padding lies above the text and half between the text and the divider: a text 40
    // high over a divider 2 high makes a line of 58.
    const double height = text->size().height + line->size().height + kSystemPadding;
    size(width, height);
    const bool left = ISLEFT();
    text->anchor(left ? 0 : 1, 1).pos(left ? kSystemMargin : width - kSystemMargin, height - kSystemPadding / 2);
    line->anchor(0.5, 0).pos(width / 2, 0);
    addChild(text);
    addChild(line);
}

void ChatMessage::buildPlayer(Ref<Node> templates, const ChatLinks& links) {
    // This must be known before the panel is chosen and before createOtherLink hands it to the
    // voice bubble.
    is_self = msg.from_id() == state::player().account_id();
    const bool is_private = msg.channel() == CHAT_CHANNEL_PRIVATE;
    // The player's own line on the private channel, for instance, uses panel_self_p.
    const auto panel = clone(
        templates->child<Widget>(fmt::format("{}{}", is_self ? "panel_self" : "panel_other", is_private ? "_p" : "")));
    panel->name("content").show();
    panel->pos(0, 0).anchor(0, 0);
    size(panel->size());

    const auto avatar = panel->child<Image>("img_avator");
    // The portrait stays hidden unless the hero has a row in the table and that row names a
    // picture.
    avatar->hide();
    if (msg.hero_id() > 0) {
        if (const auto hero = csv<MercenaryRow>(msg.hero_id()); hero && !hero->pic().empty()) {
            avatar->texture(helper::logic::getHeroPath(hero->pic()));
            avatar->show();
        }
    }
    // The player's own portrait gets no touch handler, and neither does a line without a sender
    // id.
    if (!is_self && msg.from_id() > 0) {
        // The menu opens where the finger left the portrait.
        const auto portrait = panel->child<Widget>("img_avator_bg");
        portrait->onTouch([this, links, portrait](const TouchEvent& event) {
            ClickServices::tintClickEffect(event);
            // A finger that slides off the portrait before it lifts opens nothing.
            if (event.phase == TouchPhase::Ended && portrait->hitTest(event.pos) && links.onSender) {
                links.onSender(event.pos, msg);
            }
        });
    }

    const auto name_label = panel->child<Text>("label_name");
    name_label->setRich(
        fmt::format("<{}>{} <g>Lv.{}", msg.medal_title() == 1 ? "j" : "w", literal(msg.from_name()), msg.from_level()));
    // The VIP tag stands beside the name as it is written, not beside the label's box.
    const double name_width = name_label->rich().as<RichFlow>()->textSize().width;
    // This is the end of the written name that faces the VIP tag: the left end in the player's own
    // line, the right end in others. With the label's right edge at 300 and a name 80 wide, an own
    // line gives 220.
    const double name_near = is_self ? rightOf(*name_label) - name_width : leftOf(*name_label) + name_width;
    panel->child<Text>("label_time")->text(clockOf(msg.send_time()));

    const auto vip = panel->child<Widget>("img_vip");
    const auto vip_level = panel->child<Text>("atlas_vip");
    if (msg.vip() > 0) {
        vip_level->text(std::to_string(msg.vip()));
        // Each part is placed from the edge of the one before it, so the order differs by side.
        // From 220 in an own line, the level ends at 215; if it is 30 wide, it starts at 185 and
        // the badge ends at 180. In other lines the badge comes first and the level follows it.
        if (is_self) {
            vip_level->anchor(1, 0.5).px(name_near - kVipGap);
            vip->anchor(1, 0.5).px(leftOf(*vip_level) - kVipGap);
        } else {
            vip->anchor(0, 0.5).px(name_near + kVipGap);
            vip_level->anchor(0, 0.5).px(rightOf(*vip) + kVipGap);
        }
    } else {
        vip->hide();
        vip_level->hide();
    }

    auto text = msg.msg();
    // An item link comes first, and only without one is a voice bubble or another link tried, so a
    // line shows at most one.
    auto link = createItemLink(text, links);
    if (!link) link = createOtherLink(links);
    const auto say = panel->child<Text>("label_say");
    // A label 300 wide beside a link 80 wide leaves 214 for the text.
    const double room = say->size().width - (link ? link->size().width + kLinkGap : 0);
    auto rich = chat::createRich(text, {}, {.font_size = say->fontSize()}, chat::writerOf(msg));
    // As with system lines, the first layout measures and the second wraps. The floor of 1 keeps
    // the width positive when the link takes up the whole label.
    if (rich->size().width > room) {
        rich = chat::createRich(text, {}, {.font_size = say->fontSize(), .content_size = Size(std::max(room, 1.0), 0)},
                                chat::writerOf(msg));
    }
    rich->name("rich");
    say->setRich(rich);

    // A long text makes the line higher: everything but the bubble rises, and the bubble grows downwards.
    const double extra = std::max(0.0, rich->size().height - say->size().height);
    if (extra > 0) {
        // With a label 30 high and a text of 75, the extra is 45 and every child first rises by
        // 45. The bubble then comes back down by 45 and is made 45 higher, while the label comes
        // back by half, 22.5, to stay centred in the added height.
        for (const auto& child : panel->ownChildren()) child->py(child->py() + extra);
        const auto bubble = panel->child<Node>("img_bubble");
        bubble->size(bubble->size().width, bubble->size().height + extra).py(bubble->py() - extra);
        say->py(say->py() - extra / 2);
        panel->size(panel->size().width, panel->size().height + extra);
        // The line's own size must follow the panel's, or its height would miss the added lines of
        // text.
        size(panel->size());
    }

    if (link) {
        // A link that brings its own name keeps it.
        if (link->name().empty()) link->name("link");
        const double text_width = rich->size().width;
        if (is_self) {
            // The right edge is read before the label moves, because the link takes that place.
            // With the edge at 500 and a link 80 wide, the label moves left by 86 and ends at 414.
            const double right = rightOf(*say);
            say->px(say->px() - link->size().width - kLinkGap);
            link->anchor(1, 0.5).pos(right, say->py());
        } else {
            // Here the label stays, and the link follows the width of the laid-out text, so a
            // short text has its link close by.
            link->anchor(0, 0.5).pos(leftOf(*say) + text_width + kLinkGap, say->py());
        }
        panel->addChild(link);
    }
    addChild(panel);
}

Ref<Widget> ChatMessage::createItemLink(std::string& text, const ChatLinks& links) const {
    auto linked = chat::itemLinkOf(msg);
    if (!linked) return nullptr;
    // The caller's text is cut down to the words that go with the link, and stays untouched when
    // there is no link.
    text = std::move(linked->words);
    const auto owner = msg.from_id();
    // The first entry is read only after itemLinkOf has found a link. Owner and stack id are
    // copied into the handler, which runs long after this call.
    const auto stack = msg.id_items().array(0).id();
    return textLink(linked->link, [links, owner, stack] {
        if (links.onShowItem) links.onShowItem(owner, stack);
    });
}

Ref<Widget> ChatMessage::createOtherLink(const ChatLinks& links) const {
    if (msg.has_voice_msg()) {
        const auto bubble = make<ChatVoice>(msg, is_self);
        // A bubble without width counts as no link, and the link type is then not tried either.
        return bubble->size().width > 0 ? Ref<Widget>(bubble) : nullptr;
    }
    // The handlers hold this copy of the message, so they do not depend on the node's own.
    const auto line = msg;
    switch (msg.link_type()) {
        case CHAT_LINK_LEAGUE_MEET_CALL:
            return textLink(LANG("CHAT_LEAGUE_MEET_JOIN"), [links] {
                if (links.onLeagueMeet) links.onLeagueMeet();
            });
        case CHAT_LINK_TABLE_INVITE:
            return textLink(LANG("CHAT_TEAM_JOIN"), [links, line] {
                if (links.onTeamInvite) links.onTeamInvite(line);
            });
        case CHAT_LINK_LEAGUE_INVITE:
        case CHAT_LINK_LEAGUE_INVITE_ALL:
            return textLink(LANG("CHAT_LEAGUE_JOIN"), [links, line] {
                if (links.onLeagueInvite) links.onLeagueInvite(line);
            });
        case CHAT_LINK_GUN_GROUP:
            return textLink(LANG("CHAT_GUN_GROUP_VIEW"), [links, line] {
                if (links.onGunGroupView) links.onGunGroupView(line);
            });
        default: return nullptr;
    }
}

Ref<Widget> ChatMessage::textLink(const std::string& markup, std::function<void()> on_tap) {
    const auto text = make<RichText>(markup, RichTextOptions{.font_size = kLinkFont});
    const auto link = make<Widget>();
    // The tappable area is exactly the size of the text, which sits centred in it.
    link->size(text->size());
    text->anchor(0.5, 0.5).pos(link->size().width / 2, link->size().height / 2);
    link->addChild(text);
    underline(
        link,
        {.color = kWhite.withAlpha(static_cast<int>(kUnderlineOpacity)), .width = 1, .inset = kLinkInset, .y = -1});
    link->onTouch(ClickServices::tintClickHandler(link.get(), [on_tap = std::move(on_tap)](Ref<Widget>) { on_tap(); }));
    return link;
}

}  // namespace korvane
