#pragma once

#include "app/component/RecordView.h"
#include "app/csv/rows/TalentLotteryRow.h"
#include "app/face/Request.h"
#include "app/helper/links/HeroArgs.h"
#include "app/module/talent/TalentMarket.h"

namespace ConfigMsg_pb {
class MissionRewardList;
}

namespace korvane {

/// The talent lottery: the prizes of a hero type's lottery, drawn once or ten times for diamonds, each draw with
/// talent points besides.
class TalentBoxScene : public TalentMarket {
public:
    explicit TalentBoxScene(TalentBoxArgs args);

private:
    using Prizes = RecordView<TalentLotteryRow>;

    void showGoods(const Head& head) override;
    void draw(int draws, Ref<Widget> button);
    void onLotteryResp(const ConfigMsg_pb::MissionRewardList& prizes);

    Request<ConfigMsg_pb::MissionRewardList> request;
    Ref<Prizes> prizes;
};

}  // namespace korvane
