/*
 * Decides which team and which action a position offers, which row a leaving team takes along, and
 * how ranks and percentages are shown, from the arguments alone. FactoryLayer passes the status
 * that chooseTeam finds on to partFor.
 */
#include "app/module/citadel/CitadelRules.h"

#include <fmt/format.h>

namespace korvane::citadel {

using namespace LogicMsg_pb;

// A team marching to this position or fighting there beats a free one, and a free one beats one
// preparing there, whatever their order. Of two free teams the first counts, of two marching here
// the later.
Chosen chooseTeam(const RemoteArenaTeamList& teams, int pos) {
    Chosen chosen;
    for (const auto& team : teams.list()) {
        const int status = team.status();
        bool take = false;
        if (status == RA_TEAM_STATUS_EMPTY || status == RA_TEAM_STATUS_CAN_MARCH) {
            take = chosen.status == 0 || chosen.status == RA_TEAM_STATUS_PREPARE;
        } else if (team.pos_index() == pos) {
            if (status == RA_TEAM_STATUS_PREPARE) {
                take = chosen.status == 0;
            } else if (status == RA_TEAM_STATUS_MARCHING || status == RA_TEAM_STATUS_BATTLE) {
                take = true;
            }
        }
        if (!take) continue;
        chosen.status = status;
        chosen.team = team;
    }
    return chosen;
}

// No chosen team (0) still offers the march, while a preparing team shows nothing.
ActionPart partFor(int status) {
    switch (status) {
        case 0:
        case RA_TEAM_STATUS_EMPTY:
        case RA_TEAM_STATUS_CAN_MARCH: return ActionPart::Run;
        case RA_TEAM_STATUS_MARCHING: return ActionPart::March;
        case RA_TEAM_STATUS_BATTLE: return ActionPart::Battle;
        default: return ActionPart::Nothing;
    }
}

bool listedForMarch(const RemoteArenaTeam& team, int pos) {
    const int status = team.status();
    return status == RA_TEAM_STATUS_EMPTY || status == RA_TEAM_STATUS_CAN_MARCH || team.pos_index() == pos ||
           status == RA_TEAM_STATUS_BATTLE;
}

std::optional<std::size_t> leavingRow(const std::vector<Occupant>& rows, const RemoteArenaTeam& team) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].account_id == team.account_id() && rows[i].no == team.no()) return i;
    }
    return std::nullopt;
}

std::pair<int, int> exploitRanks(int military_rank, int highest, const std::function<bool(int rank)>& has_row) {
    // The server's rank may be any int: the walk down starts within the table.
    int rank = std::min(military_rank, highest);
    while (rank > 1 && !has_row(rank)) --rank;
    // Zero and negative ranks end here. With rows 1 to 10, rank 12 gives {10, 10} and rank 0 gives
    // {1, 2}.
    if (rank < 1 || !has_row(rank)) rank = 1;
    return {rank, has_row(rank + 1) ? rank + 1 : rank};
}

std::string percentOf(int hundredths) {
    if (hundredths % 100 == 0) return fmt::format("{}%", hundredths / 100);
    // Whole values have returned above, so the trimming stops before the point: 10250 becomes
    // 102.50, then 102.5%.
    auto text = fmt::format("{:.2f}", hundredths / 100.0);
    while (text.back() == '0') text.pop_back();
    return text + "%";
}

}  // namespace korvane::citadel
