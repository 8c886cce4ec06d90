#include "app/module/mail/MailContent.h"

#include "app/config/Colors.h"
#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/MailManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/ListHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/RichText.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/Base.pb.h"
#include "app/text/Markup.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr double kFontSize = 22;
constexpr double kWordsWidth = 400;
constexpr Color kClaimedTint{130, 130, 130};
/// Above the picture and the count of an item cell.
constexpr int kOverIcon = 100;

}  // namespace

MailContent::MailContent(std::int64_t mail_id, Through claim, Through remove)
    : PopupLayer({.closable = true}), mail_id(mail_id), claim(std::move(claim)), remove(std::move(remove)) {
    name("MailContent");
    root = Layouts::loadJson(*this, "MailContent.csb");
    const auto bg = root->child("img_bg");
    bg->child<Text>("textsender")->setRich(literal(mail().sender()));
    bg->child<Text>("text_name")->setRich(LANG("MAIL_RECEIVER_NAME", {{"name", literal(state::player().name())}}));
    bg->child<Text>("text_description")->setRich(mail().title());
    const RichTextOptions words{.font_size = kFontSize, .content_size = Size(kWordsWidth, 0)};
    bg->child<ListView>("list_content")->pushItem(make<RichText>(mail().description(), words));

    list_annex = bg->child<ListView>("list_annex");
    btn_receive = bg->child<Button>("btn_receive");
    btn_receive->onTouch(ClickServices::commClickHandler(this, &MailContent::onBtnReceive));
    bg->child<Widget>("btn_close")->onTouch(ClickServices::commCloseHandler(this));
    // What a mail carries never changes: one that carries nothing shows no place for it.
    for (const auto* part : {"label_annex", "img_annex", "list_annex"}) bg->child(part)->visible(hasAttachments());
    showAnnex();
    showButton();
    follow(state::mail().changed, this, &MailContent::onMailChanged);
    helper::action::scalePop(bg);
}

void MailContent::onEnter() {
    // Opening a mail that carries nothing reads it.
    if (!hasAttachments() && !isClaimed(mail())) sendClaim();
}

const Mail& MailContent::mail() const {
    const auto held = state::mail().mails().find(mail_id);
    if (!held) fail("the mail box holds no mail {}", mail_id);
    return *held;
}

void MailContent::showAnnex() {
    shows_claimed = isClaimed(mail());
    list_annex->removeAllItems();
    for (const auto& reward : mail().list()) {
        const auto icon =
            helper::component::createItemIcon(reward.type_id(), {.count = std::int64_t{reward.num()}, .tip = true});
        if (shows_claimed) {
            // The mark keeps its own colours, and the count its own so that it stays readable.
            icon->color(kClaimedTint);
            for (const auto& part : icon->children()) {
                if (part->name() != "label_num") part->color(kClaimedTint);
            }
            // Outlined as an icon's count, so that it reads on the brightest of the greyed pictures too.
            const auto mark = make<Text>();
            mark->fontSize(kFontSize).outline(Outline{COLOR_STROKE}).setRich(LANG("MAIL_ALREADY_RECEIVE"));
            helper::layout::addChildCenter(icon, mark->name("text_received").zOrder(kOverIcon));
        }
        list_annex->pushItem(icon);
    }
    list_annex->refreshView();
    helper::component::arrowListView(list_annex);
    helper::component::rightListView(list_annex);
}

void MailContent::showButton() {
    if (isClaimed(mail())) btn_receive->title(LANG("MAIL_DELETE"));
    // Such a mail cannot be removed by the player.
    if (!hasAttachments()) gray(btn_receive, true, {.touch = false});
}

void MailContent::onBtnReceive() {
    if (!hasAttachments()) return;
    if (isClaimed(mail())) {
        remove.send(PROTO<Base_pb::Int64ID>(mail_id), mail_id, btn_receive);
    } else {
        sendClaim(btn_receive);
    }
}

void MailContent::sendClaim(Ref<Widget> button) {
    claim.send(PROTO<Base_pb::Int64IDValue>(mail_id, 0), mail_id, std::move(button));
}

void MailContent::onMailChanged() {
    if (!state::mail().mails().find(mail_id)) return removeFromParent();
    if (shows_claimed || !isClaimed(mail())) return;
    // The box shows what a claim of all brings; the pop-up, what its own claim of the mail's goods does.
    if (state::mail().lastClaim() == mail_id && hasAttachments()) {
        helper::pop::item(mail());
        return removeFromParent();
    }
    showAnnex();
    showButton();
}

}  // namespace korvane
