#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "app/component/RecordView.h"
#include "app/face/PopupLayer.h"
#include "app/protobuf/config/Reward.pb.h"
#include "app/protobuf/logic/Arsenal.pb.h"

namespace korvane {

/// What a split or a reset gave back: a split's reply as it came, a reset's materials from the level that the gun had
/// before, since its record already stands at 0.
class BagFen : public PopupLayer {
public:
    struct Result {
        std::optional<LogicMsg_pb::GunInfo> gun;
        int level = 0;
        ConfigMsg_pb::MissionRewardList reply;
    };

    explicit BagFen(Result result);

private:
    using Total = std::pair<int, std::int64_t>;

    void initFen(const ConfigMsg_pb::MissionRewardList& reply);
    void initQiang(const LogicMsg_pb::GunInfo& gun, int level);
    void show(const std::map<int, std::int64_t>& totals);
    static Ref<RecordView<Total>> makeList(Ref<Node> root);

    Ref<RecordView<Total>> list;
};

}  // namespace korvane
