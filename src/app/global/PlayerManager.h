#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "app/Prelude.h"
#include "app/comm/PassKind.h"
#include "app/config/Constants.h"
#include "app/global/Changed.h"
#include "app/global/PlayerFields.h"

namespace korvane {

class GlobalObj;

/// The player's record and flags, each one object for the whole session. Every field has a reader of its own name, with
/// `flag_` in front for the flags: `level()`, `flag_energy()`.
class PlayerManager : public PlayerFields {
public:
    explicit PlayerManager(GlobalObj& state) : state(state) {}

    /// Raised after a push or a reply has been merged into the player's record (level, power, currencies, VIP,
    /// avatar) and after one has been merged into the flags.
    Changed changed;
    Changed flags_changed;

    /// Every write below raises the signal of what it wrote, so the pushes' table raises neither.
    static constexpr bool kAnnouncesItself = true;

    const LogicMsg_pb::PlayerInfo& getPlayerInfo() const { return player_info; }
    const LogicMsg_pb::PlayerFlag& getPlayerFlag() const { return player_flag; }

    /// Takes the record of a login whole, and says so.
    void setPlayerInfo(const LogicMsg_pb::PlayerInfo& info) {
        player_info = info;
        changed.emit();
    }
    /// Applies a push: the fields that it carries replace the held ones, lists included, and the others stay.
    void mergePlayerInfo(const LogicMsg_pb::PlayerInfo& push);
    /// Changes fields of the record in place, as a push of one currency does, and says so.
    template <class Edit>
    void editPlayerInfo(Edit&& change) {
        std::forward<Edit>(change)(player_info);
        changed.emit();
    }

    void setPlayerFlag(const LogicMsg_pb::PlayerFlag& flags) {
        player_flag = flags;
        flags_changed.emit();
    }
    void mergePlayerFlag(const LogicMsg_pb::PlayerFlag& push) {
        player_flag.MergeFrom(push);
        flags_changed.emit();
    }
    template <class Edit>
    void editPlayerFlag(Edit&& change) {
        std::forward<Edit>(change)(player_flag);
        flags_changed.emit();
    }

    /// The flags that the VIP-times query answers at login, kept as they came until the next login.
    const LogicMsg_pb::PlayerFlagList& getVIPTimes() const { return vip_times; }
    /// Takes them whole, and says so as a write of the flags.
    void setVIPTimes(const LogicMsg_pb::PlayerFlagList& list) {
        vip_times = list;
        flags_changed.emit();
    }

    /// Takes the name that the server has accepted, and says so.
    void rename(const std::string& name) {
        player_info.set_name(name);
        changed.emit();
    }
    /// Takes the candidate whom the player has backed in the world boss's quiz, and says so.
    void setBossGuess(std::int64_t account_id) {
        player_flag.set_boss_guess(account_id);
        flags_changed.emit();
    }

    /// Whether the reward for sharing this occasion has been taken.
    bool isShared(ShareType type) const;
    /// Whether the occasion has come about.
    bool canShare(ShareType type) const;

    /// The last chapter that was announced as new.
    int getPassChapter(PassKind kind) const;
    /// Tells the server; the flag changes with its push.
    void setPassChapter(PassKind kind, int chapter) const;

    /// The number of the local calendar day, from 1 on the day on which the role was made. `now` defaults to the
    /// server's clock.
    int getLoginDays(std::optional<std::int64_t> now = {}) const;

    /// The honour grade has risen and the honour screen has yet to show it.
    bool isHonorRankUp() const { return honor_rank_up; }
    void noteHonorRankUp() { honor_rank_up = true; }
    /// Whether the rise was still to be shown; it is shown once.
    bool takeHonorRankUp() { return std::exchange(honor_rank_up, false); }

private:
    bool hasSharedGun() const;
    bool hasWonFirstTeamStage() const;

    GlobalObj& state;
    LogicMsg_pb::PlayerFlagList vip_times;
    bool honor_rank_up = false;
};

namespace state {

/// The session's player record and flags: `state::player().level()`. Throws before the first login.
PlayerManager& player();

}  // namespace state

}  // namespace korvane
