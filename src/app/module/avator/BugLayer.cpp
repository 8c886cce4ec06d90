/*
 * Collects a feedback text and a phone number and posts them with the player's account data to the
 * web service. The constructor turns the layout's text fields into edit boxes and drops the phone
 * row for one channel. A submit checks the text, puts up the waiting sign and posts; onAnswer
 * takes the sign down and decides whether the form closes. Only an accepted post closes it, so the
 * player's text survives a failure or a refusal.
 */
#include "app/module/avator/BugLayer.h"

#include "app/config/Lang.h"
#include "app/config/Url.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/system/sdk/PlatformHelper.h"
#include "app/system/sdk/SdkHelper.h"
#include "app/system/web/HttpHelper.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace korvane {
namespace {

/// The publisher whose players are not asked for a phone number.
constexpr std::string_view kChannelWithoutPhone = "000255";
constexpr double kDropWithoutPhone = 33;

// Hides the phone widgets and lowers the content's background and input by the same amount, so
// that the two stay aligned. It shifts from the present position and so must run once per form.
void dropPhoneRow(const Node& form) {
    for (const auto* name : {"phone_icon", "txt_phone", "img_phone_bg", "input_phone"}) form.child(name)->hide();
    for (const auto* name : {"content_bg", "input_content"}) {
        const auto node = form.child(name);
        node->py(node->py() - kDropWithoutPhone);
    }
}

}  // namespace

BugLayer::BugLayer() : PopupLayer({.closable = true}) {
    name("BugLayer");
    const auto root = Layouts::loadJson(*this, "BugLayer.csb");
    const auto form = root->child("img_bg");
    input_content = EditBox::convertTextField(form->child<TextField>("input_content"));
    input_phone = EditBox::convertTextField(form->child<TextField>("input_phone"));
    if (helper::sdk::getMainChannel() == kChannelWithoutPhone) dropPhoneRow(*form);
    form->child<Widget>("btn_submit")->onTouch(ClickServices::commClickHandler(this, &BugLayer::onBtnSubmit));
    form->child<Widget>("btn_close")->onTouch(ClickServices::commCloseHandler(this));
    helper::action::scalePop(root);
}

void BugLayer::onBtnSubmit() {
    // Trimming comes before the check, so a text of nothing but blanks counts as empty and is not
    // posted.
    const std::string content(trim(input_content->text()));
    if (content.empty()) {
        helper::pop::message(LANG("INPUT_BUG_CONTENT"));
        return;
    }
    const auto& player = state::player();
    const auto form = helper::http::withAppSign({
        {"phone", std::string(trim(input_phone->text()))},
        {"content", content},
        {"account", player.account()},
        {"server_id", std::to_string(player.server_id())},
        {"role_id", std::to_string(player.account_id())},
        {"app_version", helper::platform::getVersion()},
    });
    helper::pop::waiting();
    helper::http::getURL(this, url::POST_BUG_SEND, handler(this, &BugLayer::onAnswer), {.form = form});
}

void BugLayer::onAnswer(const WebReply& reply) {
    // Comes before every return, so that no outcome leaves the waiting sign up.
    helper::pop::waiting(false);
    // A failed post has been told already, and a text that is no reply of the service counts as none: the form stays
    // filled to be sent again.
    if (!reply.code()) {
        if (reply.text()) log::warning("feedback: the answer is no reply of the service; the form stays");
        return;
    }
    // The service did answer but declined: its refusal is shown and the form stays open.
    if (!reply.ok()) {
        helper::http::showRefusal(reply);
        return;
    }
    helper::pop::message(LANG("BUG_SEND_SUCC"));
    removeFromParent();
}

}  // namespace korvane
