#pragma once

#include "app/component/CommProperty.h"
#include "app/global/Record.h"
#include "app/protobuf/logic/Hero.pb.h"

namespace korvane {

/// What a hero's whole potential tree adds: the power and the seven attributes.
class PotentialDetail : public CommProperty {
public:
    explicit PotentialDetail(const LogicMsg_pb::MercenaryInfo& hero);
    static Ref<PotentialDetail> open(const Record<LogicMsg_pb::MercenaryInfo>& hero);
};

}  // namespace korvane
