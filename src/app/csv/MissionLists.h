#pragma once

#include <string>
#include <vector>

#include "app/csv/Row.h"

namespace korvane {

/// The base of `MissionRow`: its numbered columns as lists, with an entry for every column, even an empty one.
class MissionLists : public Row {
public:
    struct Condition {
        std::string type;
        int type_id = 0;
        int num = 0;
        std::string name;
        bool operator==(const Condition&) const = default;
    };

    struct Reward {
        int type_id = 0;
        int num = 0;
        bool operator==(const Reward&) const = default;
    };

    MissionLists() = default;

    std::vector<Condition> condition_list() const;
    std::vector<Reward> reward_list() const;

protected:
    explicit MissionLists(Row row) : Row(std::move(row)) {}
};

}  // namespace korvane
