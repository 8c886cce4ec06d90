#pragma once

#include "app/helper/ui/PopHelper.h"
#include "app/module/alert/ShiningPop.h"

namespace korvane {

/// Shows what the player has just been given.
class ItemPop : public ShiningPop {
public:
    ItemPop(const ConfigMsg_pb::MissionRewardList& rewards, ItemPopOptions options);

private:
    /// Returns how many icons there are.
    int fillList(const ConfigMsg_pb::MissionRewardList& rewards);
    void runCallback();
    void onBtnClose() override;

    Answer<void()> callback;
    /// How many icons of the first view have slid in.
    int slid_in = 0;
};

}  // namespace korvane
