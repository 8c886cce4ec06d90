/*
 * Collects the numbered columns of a mission row into vectors, resolving each column by its
 * formatted name through `Row::cell` on every call.
 */
#include "app/csv/MissionLists.h"

namespace korvane {
namespace {

constexpr int kMaxEntries = 5;

}  // namespace

std::vector<MissionLists::Condition> MissionLists::condition_list() const {
    std::vector<Condition> list;
    // The test is whether the column exists, so the table's header sets the length: `co_type_1` to
    // `co_type_3` give three entries, whatever the cells hold.
    for (int k = 1; k <= kMaxEntries && cell("co_type_{}", k); ++k) {
        list.push_back({cell("co_type_{}", k).text(), cell("co_type_id_{}", k).integer(),
                        cell("co_num_{}", k).integer(), cell("co_name_{}", k).text()});
    }
    return list;
}

std::vector<MissionLists::Reward> MissionLists::reward_list() const {
    std::vector<Reward> list;
    for (int k = 1; k <= kMaxEntries && cell("re_type_id_{}", k); ++k) {
        list.push_back({cell("re_type_id_{}", k).integer(), cell("re_num_{}", k).integer()});
    }
    return list;
}

}  // namespace korvane
