#include "app/module/mail/MailLayer.h"

#include <algorithm>

#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/module/mail/MailContent.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/text/Markup.h"
#include "app/text/Time.h"
#include "engine/action/Actions.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr double kIconScale = 0.7;
constexpr Color kClaimedTitle{184, 165, 141};
/// The icon of a mail without attachments is item 1's cell with an envelope in it.
constexpr int kEnvelopeCell = 1;
/// Rows grow one after another as the list is built, from their top centre.
constexpr double kRowDelay = 0.03;
constexpr double kRowGrowth = 0.1;
constexpr Vec2 kRowAnchor{0.5, 1};
/// A removed row slides out to the right while the claimed rows below it rise; the list is built again after.
constexpr double kSlide = 0.5;
constexpr Vec2 kSlideOut{520, 0};
constexpr Vec2 kRise{0, 110};

}  // namespace

MailLayer::MailLayer(MailArgs)
    : PopupLayer({.closable = true}),
      query(this, GameCmd_pb::REWARDS_QUERY, &MailLayer::onRewardsQueryResp),
      claim_request(this, GameCmd_pb::REWARD_GET, &MailLayer::onRewardGetResp),
      remove_request(this, GameCmd_pb::REWARD_LOG_REMOVE, &MailLayer::onRewardLogRemoveResp) {
    const auto root = Layouts::loadJson(*this, "MailLayer.csb");
    const auto placeholder = root->child<ListView>("list_mail");
    const auto model = placeholder->child<Widget>("panel_mail");
    title_color = model->child("text_theme")->color();
    model->anchor(kRowAnchor);
    list_mail = Rows::inPlaceOf(placeholder, model, [this](Widget& row, const Mail& mail, int) { fillRow(row, mail); });
    list_mail->records(state::mail().changed, [this] { return rows(); });
    list_mail->onTap([this](const Mail& mail, int) { onRow(mail); });
    // After the list, which has its new cells by then.
    follow(state::mail().changed, this, &MailLayer::growRows);
    root->child<Widget>("img_bg/btn_receiveall")
        ->onTouch(ClickServices::commClickHandler(this, &MailLayer::onBtnReceiveAll));
    root->child<Widget>("img_bg/btn_close")->onTouch(ClickServices::commCloseHandler(this));
}

void MailLayer::onEnter() {
    query.send();
}

void MailLayer::growRows() {
    if (leaving) return;
    for (int place = 0; place < static_cast<int>(list_mail->records().size()); ++place) {
        const auto row = list_mail->cellAt(place);
        if (!row) continue;
        row->stop();
        row->scale(0);
        row->run(act::sequence({act::delay(place * kRowDelay), act::scaleTo(kRowGrowth, 1)}));
    }
}

void MailLayer::onRewardsQueryResp(const LogicMsg_pb::RewardQueryList& mails) {
    answered = true;
    state::mail().setMails(mails);
    list_mail->jumpToPercent(0);
}

std::vector<Mail> MailLayer::rows() const {
    std::vector<Mail> shown;
    if (!answered) return shown;
    for (const auto* mail : sortedMails(state::mail().mails())) shown.push_back(*mail);
    // The removed mail stays in its place while its row slides out.
    if (leaving) shown.insert(std::ranges::upper_bound(shown, *leaving, sortfunction), *leaving);
    return shown;
}

void MailLayer::fillRow(Widget& row, const Mail& mail) const {
    const bool claimed = isClaimed(mail);
    row.child<Text>("text_time")->text(helper::time::intToDate(mail.reward_time()));
    row.child<Text>("text_sender")->setRich(LANG("MAIL_SENDER_NAME", {{"name", literal(mail.sender())}}));
    const auto theme = row.child<Text>("text_theme");
    // Before the markup, whose untagged text takes the label's colour.
    theme->color(claimed ? kClaimedTitle : title_color);
    theme->setRich(mail.title());
    row.child("image_new")->visible(!claimed);

    const auto cell = row.child("icon_bg");
    cell->removeAllChildren();
    const bool has_attachments = mail.list_size() > 0;
    const int item_id = has_attachments ? mail.list(0).type_id() : kEnvelopeCell;
    const auto icon = helper::component::createItemIcon(item_id, {.tip = has_attachments});
    if (!has_attachments) {
        icon->child<Image>("img_icon")->texture(claimed ? "#ui/mail/mail_open.png" : "#ui/mail/mail.png");
    }
    helper::layout::addChildCenter(cell, icon->scale(kIconScale));
    if (claimed) gray(icon);
}

void MailLayer::onRow(const Mail& mail) {
    // The row of a mail that has left the box, as one sliding out, opens nothing.
    if (!state::mail().mails().find(mail.id())) return;
    Router::openPopup<MailContent>(mail.id(), claim_request.through(), remove_request.through());
}

void MailLayer::onBtnReceiveAll(Ref<Widget> button) {
    if (!answered) return;
    if (std::ranges::none_of(state::mail().mails(), [](const Record<Mail>& mail) { return !isClaimed(*mail); })) {
        return helper::pop::message(LANG("MAIL_NIL"));
    }
    claim_request.send(PROTO<Base_pb::Int64IDValue>(kEveryMail, 0), kEveryMail, button);
}

void MailLayer::onRewardGetResp(const std::int64_t& id) {
    if (!answered) return;
    if (id == kEveryMail) return creditAll();
    const auto mail = state::mail().mails().find(id);
    if (!mail || isClaimed(*mail)) return;
    state::mail().markClaimed(id);
}

void MailLayer::creditAll() {
    Mail rewards;
    for (const auto* mail : sortedMails(state::mail().mails())) {
        if (!isClaimed(*mail)) rewards.mutable_list()->MergeFrom(mail->list());
    }
    state::mail().markClaimed(kEveryMail);
    if (rewards.list_size() > 0) helper::pop::item(rewards);
}

void MailLayer::onRewardLogRemoveResp(const std::int64_t& id) {
    if (!answered || leaving) return;
    const auto removed = state::mail().mails().find(id);
    if (!removed) return;
    // The row stays while it slides out, and the pop-up of the mail closes with the removal.
    leaving = removed;
    state::mail().remove(id);
    slideOut(id);
    helper::pop::message(LANG("MAIL_ALREADY_DELETE"));
}

void MailLayer::slideOut(std::int64_t id) {
    const auto place = list_mail->find([id](const Mail& mail) { return mail.id() == id; });
    if (!place) return endSlide();
    // The rows take no taps while they move.
    list_mail->touchable(false);
    for (int below = *place; below < static_cast<int>(list_mail->records().size()); ++below) {
        const auto row = list_mail->cellAt(below);
        if (!row) continue;
        if (below == *place) {
            row->run(act::moveBy(kSlide, kSlideOut));
        } else if (isClaimed(list_mail->record(below))) {
            row->run(act::moveBy(kSlide, kRise));
        }
    }
    run(act::sequence({act::delay(kSlide), act::call([this] {
                           list_mail->touchable(true);
                           endSlide();
                       })}));
}

void MailLayer::endSlide() {
    leaving = {};
    list_mail->records(rows());
    growRows();
}

}  // namespace korvane
