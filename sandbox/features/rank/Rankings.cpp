// The leaderboards that rank roles by a field of the player record.

#include "sandbox/Feature.h"
#include "sandbox/features/gift/Gifts.h"

namespace sandbox {
namespace {

constexpr int kBoardLength = 50;

struct Board {
    TopTenTypes type;
    Words label;
    std::int32_t (PlayerInfo::*value)() const;
};

const Board kBoards[] = {
    {TopTenType_Level, {"等级", "Level"}, &PlayerInfo::level},
    {TopTenType_Power, {"战力", "Power"}, &PlayerInfo::power},
    {TopTenType_Honor, {"军功", "Merit"}, &PlayerInfo::military_contribution},
    {TopTenType_GiftSend, {"豪气", "Generosity"}, &PlayerInfo::gift_send_score},
    {TopTenType_GiftRecv, {"魅力", "Charm"}, &PlayerInfo::gift_recv_score},
};

TopTenSingleRcd rowOf(const PlayerInfo& player, const Board& board) {
    TopTenSingleRcd row;
    row.set_account_id(player.account_id());
    row.set_player_name(player.name());
    row.set_hero_id(player.hero_id());
    row.set_level(player.level());
    row.set_vip(player.vip());
    row.set_power(player.power());
    row.set_league_name(player.league_name());
    row.set_value_1((player.*board.value)());
    return row;
}

TopTenMsg leaderboard(Role& role, const Int32ID& request) {
    const auto* board = std::ranges::find(kBoards, request.id(), &Board::type);
    require(board != std::end(kBoards), ERROR_REQUEST_PARAM_ERROR);
    std::vector<TopTenSingleRcd> rows;
    for (const auto& account : role.world.accounts()) rows.push_back(rowOf(role.world.role(account).player(), *board));
    std::ranges::move(giftCrowd(role.world, board->type), std::back_inserter(rows));
    std::erase_if(rows, [](const TopTenSingleRcd& row) { return row.value_1() <= 0; });
    std::ranges::stable_sort(rows, std::greater(), &TopTenSingleRcd::value_1);

    TopTenMsg reply;
    reply.set_type(board->type);
    reply.set_value_name_1(role.world.say(board->label));
    *reply.mutable_my_info() = rowOf(role.player(), *board);
    // The role's place counts beyond the rows shown; without a score it has none.
    for (int place = 1; const auto& row : rows) {
        if (place <= kBoardLength) *reply.add_list() = row;
        if (row.account_id() == role.player().account_id()) reply.set_my_index(place);
        ++place;
    }
    return reply;
}

}  // namespace

void addRankings(Rules& rules) {
    rules.on<Int32ID>(TOPTEN_GET_LIST, leaderboard);
}

}  // namespace sandbox
