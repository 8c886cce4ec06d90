#pragma once

#include "app/component/RecordView.h"
#include "app/csv/rows/TalentStoreRow.h"
#include "app/face/Request.h"
#include "app/helper/links/HeroArgs.h"
#include "app/module/talent/TalentMarket.h"

namespace ConfigMsg_pb {
class MissionRewardList;
}

namespace korvane {

/// The talent shop: a hero type's medal materials, bought with talent points after the player confirms.
class TalentShopScene : public TalentMarket {
public:
    explicit TalentShopScene(TalentShopArgs args);

private:
    using Goods = RecordView<TalentStoreRow>;

    void showGoods(const Head& head) override;
    void fillGoods(Widget& cell, const TalentStoreRow& row);
    void buy(int store_id, int item_id, int price);
    void onBuyResp(const ConfigMsg_pb::MissionRewardList& items);

    Ref<Goods> goods;
    Request<ConfigMsg_pb::MissionRewardList> request;
};

}  // namespace korvane
