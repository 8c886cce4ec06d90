#pragma once

#include <string_view>

#include "app/Prelude.h"
#include "app/face/Request.h"
#include "app/helper/links/ResourceWaysPopup.h"
#include "app/helper/links/WaysArgs.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/widget/ListView.h"

namespace korvane {

class FunctionGuideRow;

/// Tells where a missing resource comes from: the features, and the items of the bag, that yield it.
class GetResourcseWays : public ResourceWaysPopup {
public:
    explicit GetResourcseWays(const ResourceWaysArgs& args);

    void addPointBuy(const std::vector<cells::Reward>& missing, Answer<void()> callback) override;

private:
    void addWay(const FunctionGuideRow& way);
    void onBtnPointBuy(Ref<Widget> card);
    void onPointBuyResp();

    Ref<ListView> list_ways;
    Base_pb::Int32IDValueArray request;
    Request<> point_buy{this, GameCmd_pb::ITEM_BUY_USE_POINT, &GetResourcseWays::onPointBuyResp};
    Answer<void()> on_bought;
};

}  // namespace korvane
