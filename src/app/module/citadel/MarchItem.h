#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "app/protobuf/logic/RemoteArena.pb.h"
#include "engine/base/Scheduler.h"
#include "engine/widget/Button.h"
#include "engine/widget/Panel.h"
#include "engine/widget/Text.h"

namespace korvane {

class IconText;

/// One war team: its three heroes and its carrier, which can be changed while it waits at home or stands ready,
/// its state with a live countdown, and the one button that acts on it in that state.
class MarchItem : public Panel {
public:
    /// The line-up kind, the team's number, position and start.
    using TeamCall = Answer<void(int kind, int no, int pos, int start)>;
    struct Callbacks {
        Answer<void(int kind, std::int64_t hero_id, int slot)> select_hero;
        Answer<void(int kind, std::int64_t carrier_id, int slot)> select_carrier;
        TeamCall march;
        TeamCall speed_up;
        Answer<void(int kind, int no, int pos)> recover;
        TeamCall battle_to_march;
        /// A march has arrived or a recovery has ended by the clock: the team's new state is the server's to tell.
        Answer<void()> ended;
    };

    static constexpr Size kSize{700, 125};
    static constexpr int kHeroSlots = 3;

    MarchItem(int battle_list_type, Callbacks callbacks);

    /// Draws the saved line-up of the row's kind; a kind without one keeps what the row shows.
    void battleAllListInfo();
    void loadHeroInfo(int slot, std::int64_t hero_id);
    void loadCarrierInfo(std::int64_t carrier_id);
    /// The line-up's state, before the team's is known.
    void updateState(int hero_entries);
    void resetState();
    /// The team's state; in the team panel the march and the battle get no button.
    void onLoadMatchData(const LogicMsg_pb::RemoteArenaTeam& team, bool in_panel);

    std::optional<int> status() const { return team_status; }
    int kind() const { return battle_list_type; }

private:
    void onBtnClickSpace();
    void onSlot(int slot);
    /// The march's countdown to its arrival, and the recovery's to its end.
    void timeTicker(std::int64_t arrive_time);
    void timeRecoverTicker(std::int64_t cd);
    void startCountdown(std::int64_t end, int period, const char* key);
    /// False once nothing is left.
    bool paintCountdown();

    int battle_list_type;
    Callbacks callbacks;
    Ref<Panel> root;
    Ref<Button> button;
    Ref<IconText> cost;
    Ref<Text> info;
    std::optional<int> team_status;
    int no = 0;
    int pos_index = 0;
    int start_pos = 0;
    std::array<std::int64_t, kHeroSlots> heroes{};
    std::int64_t carrier = 0;
    std::int64_t countdown_end = 0;
    int countdown_period = 0;
    const char* countdown_key = "";
    Timer timer;
};

}  // namespace korvane
