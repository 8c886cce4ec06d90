/*
 * Builds two popups that each send one request at a press. The first sends through an object its
 * opener hands in and stays open; in its inspire form it also keeps a count up to date. The second
 * owns its request and closes itself on success.
 */
#include "app/module/worldboss/BossInspire.h"

#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/PopHelper.h"
#include "app/module/worldboss/WorldBossRules.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/system/Hear.h"
#include "engine/widget/Button.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {

using namespace GameCmd_pb;

BossInspire::BossInspire(Kind chosen, SendThrough<> through) : kind(chosen), send(std::move(through)) {
    name("BossInspire");
    root = Layouts::loadJson(*this, "BossInspire.csb");
    const bool inspire = kind == Kind::Inspire;
    root->child<Text>("bg/txt")->setRich(LANG(inspire ? "WORLD_BOSS_INSPIRE" : "WORLD_BOSS_REPLY"));
    root->child("bg/txt_count")->visible(inspire);
    // The count starts from the player's stored flag, and each pushed value then redraws it. The
    // recover form hides the count, so it needs no listener and changes the texts instead.
    if (inspire) {
        showCount(state::player().flag_boss_buff());
        hear<Base_pb::Int32Value>(WORLD_BOSS_GET_BUFF, this, [this](const auto& buff) { showCount(buff.value()); });
    } else {
        root->child<Button>("bg/btn_inspire")->title(LANG("WORLD_BOSS_REPLY_BTN"));
        root->child<Image>("bg")->title(LANG("WORLD_BOSS_REPLY_BTN"));
    }
    // The pressed button goes along with the request. No result is handled here, and the popup
    // closes by its cancel button.
    root->child<Widget>("bg/btn_inspire")->onTouch(ClickServices::commClickHandler(this, [this](Ref<Widget> button) {
        send.send(button);
    }));
    root->child<Widget>("bg/btn_cancel")->onTouch(ClickServices::commCloseHandler(this));
}

void BossInspire::showCount(int buff) {
    root->child<Text>("bg/txt_count")
        ->text(LANG("WORLD_BOSS_INSPIRE_COUNT", {{"times", worldboss::inspiresLeft(buff)}}));
}

BossRevive::BossRevive()
    : clean(this, WORLD_BOSS_CLEAN_CD, [this] {
          // Runs once the request has succeeded: the message is shown first, then the popup
          // leaves.
          helper::pop::message(LANG("WORLD_REVEVE_SUCCESS"));
          removeFromParent();
      }) {
    name(kName);
    const auto root = Layouts::loadJson(*this, "BossRevive.csb");
    root->child<Text>("bg/txt")->setRich(LANG("WORLD_BOSS_REVIVE"));
    root->child<Widget>("bg/btn_inspire")->onTouch(ClickServices::commClickHandler(this, [this](Ref<Widget> button) {
        clean.send(button);
    }));
    root->child<Widget>("bg/btn_cancel")->onTouch(ClickServices::commCloseHandler(this));
}

}  // namespace korvane
