#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "app/comm/CostEntry.h"
#include "app/protobuf/logic/Hero.pb.h"

/// What a talent asks for and costs. The player's own standing, and the texts, are in "app/global/PlayerTalents.h".
namespace korvane::TalentUnit {

enum class Subject { Hero, Carrier, Pet, Gun, Skill };
enum class Measure { Star, Level, Quality, Enhancement };

/// Must hold for the activation and for every further level.
struct Condition {
    Subject subject = Subject::Hero;
    Measure measure = Measure::Level;
    /// Of the subject in its table; for a hero, the hero type.
    int id = 0;
    int needed = 0;
};

/// How far the subject of a condition has come; absent when it is not owned.
using Standing = std::function<std::optional<int>(const Condition&)>;

// For writing a `Standing`. A carrier's enhancement is its level, and so is a gun's.
int measureOf(const LogicMsg_pb::GunInfo& gun, Measure measure);
int measureOf(const auto& unit, Measure measure) {
    return measure == Measure::Star ? unit.star() : measure == Measure::Quality ? unit.quality() : unit.level();
}
/// 0 for a skill that the hero lacks.
int skillLevelOf(const LogicMsg_pb::MercenaryInfo& hero, int skill_id);

struct Readiness {
    bool operator==(const Readiness&) const = default;

    int step = 0;
    int max_lv = 0;
    /// The next level can be taken now, or the last has been reached. False when the tables lack the talent or level.
    bool ok = false;
};

std::vector<Condition> conditionsOf(int talent_id);
/// The price of reaching a level.
std::vector<CostEntry> getItemTable(int talent_id, int level, const Holdings& holdings);
/// `level` is the talent's present one, 0 before its activation.
Readiness checkCondition(int talent_id, int level, const Standing& standing, const Holdings& holdings);

}  // namespace korvane::TalentUnit
