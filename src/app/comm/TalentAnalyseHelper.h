#pragma once

#include <vector>

#include "app/protobuf/logic/Hero.pb.h"

namespace korvane::TalentAnalyseHelper {

/// What all of a hero's talents add to one attribute.
struct BonusTotal {
    bool operator==(const BonusTotal&) const = default;

    int sub_type = 0;
    /// In percent.
    double per = 0;
    double value = 0;
};

/// By rising attribute type.
std::vector<BonusTotal> HeroPropertyData(const LogicMsg_pb::MercenaryInfo& hero);

}  // namespace korvane::TalentAnalyseHelper
