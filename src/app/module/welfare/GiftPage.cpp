/*
 * Sends a typed gift code and dresses the page with a light and a glowing button. The constructor
 * wires the button, and enter() swaps the layout's text field for an edit box, which the click
 * handler reads; enter() must therefore have run before a press.
 */
#include "app/module/welfare/GiftPage.h"

#include "app/component/EditBox.h"
#include "app/face/Click.h"
#include "app/helper/ui/AnimationHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/module/welfare/WelfareLayer.h"
#include "app/module/welfare/WelfareParts.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/base/Runtime.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using welfare::addGlow;

}  // namespace

GiftPage::GiftPage(Ref<WelfareLayer> frame, Ref<Node> page)
    : WelfarePage(std::move(frame), std::move(page)),
      gift_code(this, CARD_REARD_GET, &GiftPage::onCardReardGetResp, {.block = true}) {
    panel->child<Widget>("btn")->onTouch(ClickServices::commClickHandler(this, &GiftPage::onGetGiftBtnClick));
}

void GiftPage::enter() {
    input_text = EditBox::convertTextField(panel->child<TextField>("input_text"));
    // The decorations come a second after entry. showGetGiftPanel adds a new banner light without
    // removing an earlier one, so it is called once for each entry.
    runtime().scheduler.after(this, 1, [this] { showGetGiftPanel(); });
}

void GiftPage::showGetGiftPanel() {
    const auto banner = helper::animation::createByName("welfare_banner_light");
    helper::layout::addChildCenter(panel->child("img_banner"), banner);
    addGlow(panel->child("btn"));
}

// What the code gave arrives by mail or push; the page itself shows nothing more.
void GiftPage::onCardReardGetResp() {}

void GiftPage::onGetGiftBtnClick(Ref<Widget> button) {
    const auto code = input_text->getString();
    // An empty field sends nothing and gives no message.
    if (code.empty()) return;
    gift_code.send(PROTO<Base_pb::StringKey>(code), {}, button);
}

}  // namespace korvane
