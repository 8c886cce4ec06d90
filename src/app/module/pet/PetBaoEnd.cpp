/*
 * Lists one adventure's events and rewards from the data passed in, without asking the server for
 * them. Only the button sends the request that ends the adventure, and the view stays open until
 * the reply arrives.
 */
#include "app/module/pet/PetBaoEnd.h"

#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/helper/ui/PopHelper.h"
#include "app/module/pet/AdventureLists.h"
#include "app/module/pet/PetFrame.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/widget/ListView.h"

namespace korvane {

PetBaoEnd::PetBaoEnd(PetBaoEndArgs args)
    : PopupLayer({.opacity = 100}),
      map_index(args.map_index),
      end(this, GameCmd_pb::PET_ADVENTURE_END, &PetBaoEnd::onEndResp) {
    const auto root = Layouts::loadJson(*this, "PetBaoEnd.csb");
    pet_frame::dress(*this, root, owned(this, [this] { removeFromParent(); }));
    root->child("event")->visible(false);
    adventure::fillEvents(root->child<ScrollView>("event_list"), args.event, false);
    adventure::fillRewards(root->child<ScrollView>("reward_list"), args.event);
    root->child<Widget>("btn_get")->onTouch(ClickServices::commClickHandler(this, &PetBaoEnd::onBtnGet));
}

void PetBaoEnd::onBtnGet(Ref<Widget> button) {
    end.send(PROTO<Base_pb::Int32ID>(map_index), {}, button);
}

void PetBaoEnd::onEndResp(const ConfigMsg_pb::MissionRewardList& rewards) {
    // A reply without rewards skips the item pop-up, and the view just closes.
    if (rewards.list_size() > 0) helper::pop::item(rewards, {.keep_split = true});
    removeFromParent();
}

}  // namespace korvane
