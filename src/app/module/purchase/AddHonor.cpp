/*
 * Sells honour through the chained purchase box, on the coin box's layout with its title replaced.
 * It supplies just the goods and the terms, with a constant yield.
 */
#include "app/module/purchase/AddHonor.h"

#include "app/comm/Purchases.h"
#include "app/config/Lang.h"
#include "app/global/PlayerManager.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/widget/Text.h"

namespace korvane {

// As these goods are not mirrored, the introduction keeps its order in the right-to-left edition,
// and a multiplier is put last on its line.
AddHonor::AddHonor(AddHonorArgs args)
    : ChainPurchaseBox({.layout = "AddCoin.csb",
                        .cmd = GameCmd_pb::POINT_TO_PRESTIGE,
                        .item_id = ConfigMsg_pb::REWARD_TYPE_PRESITGE,
                        .picture = "ui/public/military.png",
                        .mirrored = false},
                       std::move(args.on_close)) {
    main_node->child<Text>("txt_title")->text(LANG("BUY_HONOR"));
    refresh();
}

PurchaseBox::Terms AddHonor::terms() const {
    const auto& player = state::player();
    const int fee = player.flag_point_to_prestige_fee();
    return {player.flag_point_to_prestige_times(), player.flag_max_point_to_prestige_times(), fee, kHonorPerPurchase,
            LANG("BUY_HONOR_INTRODUCE", {{"diamonds", fee}, {"honors", kHonorPerPurchase}})};
}

}  // namespace korvane
