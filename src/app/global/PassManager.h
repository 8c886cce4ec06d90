#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Prelude.h"
#include "app/comm/PassKind.h"
#include "app/comm/PassRules.h"
#include "app/config/Module.h"
#include "app/csv/rows/EnemyTeamRow.h"
#include "app/global/Changed.h"
#include "app/global/RecordList.h"
#include "app/protobuf/logic/Mission.pb.h"

namespace korvane {

class GlobalObj;

/// The player's state of every stage (a "pass"), and what can be worked out from it.
class PassManager {
public:
    using Score = LogicMsg_pb::MapBattleScore;
    /// The stages that can drop something, by item or by equipment slot.
    using DropIndex = std::map<int, std::vector<int>>;

    /// Raised after the stages' scores have been taken or merged from a login's list, a push or a reply.
    Changed changed;
    /// Raised after a chapter's box has been claimed or has come to be earned or not: the boxes' own change, which
    /// leaves the map as it stands, so that the chest that claimed plays the claim on it to the end.
    Changed boxes_changed;
    /// Raised after the sweep target has been set, cleared or gathered towards.
    Changed wipe_changed;

    /// Every write below raises its signal itself, so the pushes' table raises it no second time.
    static constexpr bool kAnnouncesItself = true;

    /// Below this score a stage is locked; above 0 the score is its stars.
    static constexpr int kOpenScore = -1;

    struct ChapterPlaces {
        int count = 0;
        /// By stage, from 1.
        std::map<int, int> places;
    };

    /// The open chapters of a campaign, as the map shows them.
    struct Campaign {
        std::vector<Records<Score>> chapters;
        std::vector<int> map_ids;
        /// Each stage's place in its chapter, from 1.
        std::map<int, int> places;
        /// The first stage of the first locked chapter.
        Record<Score> first_locked;
    };

    /// What the player is sweeping for.
    struct WipeInfo {
        int item_id = 0;
        int item_num = 0;
        int done_num = 0;
    };

    explicit PassManager(GlobalObj& state) : state(state) {}

    using ScoreList = RecordList<Score, &Score::enemy_team_id>;

    /// Takes a login's list of every stage, and says so.
    void setData(const LogicMsg_pb::MapBattleScoreList& list);
    /// Merges a push into the stages that are held, field by field, and says so.
    void changeData(const LogicMsg_pb::MapBattleScoreList& list);
    /// Merges a reply into the stage that it names, field by field, and says so.
    void mergeScore(const Score& reply);
    /// Marks a box of the chapter whose first stage that is as claimed, and says so through `boxes_changed`.
    void claimBox(int first_team_id, int box);
    /// Marks an unclaimed box as the chapter's stars have earned it or not. The map marks them as it draws the
    /// scores, so this says so through `boxes_changed` only when a box's mark has moved.
    void markEarned(int first_team_id, int box, bool earned);
    /// The story and elite stages by `map_id`, counted in the server's order.
    const std::map<int, ChapterPlaces>& getDataIndex() const { return pos_array; }

    /// Builds the index of the elite stages: by equipment slot with `equips`, else by item.
    const DropIndex& setDropItems(bool equips);
    /// Builds the index of the team stages, which lists a stage once for each way in which it drops an item.
    const DropIndex& setDropTeamItems();
    /// Empty until it is built.
    const DropIndex& getDropItems(bool equips) const { return equips ? equips_drop : items_drop; }
    const DropIndex& getDropTeamItems() const { return items_drop_team; }

    /// Every stage, in the server's order.
    const ScoreList& getAllScores() const { return battle_score_list; }
    Record<Score> getScore(int team_id) const { return battle_score_list.find(team_id); }
    /// The stages of any of these `PassTypes`, in the server's order.
    Records<Score> getScoreList(const std::vector<int>& types) const;
    Records<Score> getStoryScores() const { return getScoreList(story_types); }
    Records<Score> getEliteScores() const { return getScoreList(elite_types); }
    Records<Score> getEmengScores() const { return getScoreList(emeng_types); }
    /// Any kind but story and elite gives the nightmare campaign.
    Campaign initScores(PassKind kind) const;

    static std::optional<PassKind> passType(int type) { return passKindOf(type); }
    static bool isBoss(int type);

    /// Whether the campaign, or one stage of it, is open. When it is not, the player is told why.
    bool isEliteOpen(std::optional<int> team_id = {}) const;
    bool isEmengOpen(std::optional<int> team_id = {}) const;

    static std::string makeStarCondition(int kind, int argument);
    static std::array<std::string, 3> getStarConditions(const EnemyTeamRow& stage);
    static std::array<std::string, 3> getStarConditions(int team_id);

    /// The sweep target, which lives until it is cleared or set again, or the next login.
    const std::optional<WipeInfo>& getWipeInfo() const { return wipe_info; }
    /// Sets the sweep target, and says so through `wipe_changed`; without an item it clears it.
    void setWipeInfo(int item_id, int num) {
        wipe_info = WipeInfo{item_id, num};
        wipe_changed.emit();
    }
    void setWipeInfo() {
        wipe_info.reset();
        wipe_changed.emit();
    }
    /// Counts what a sweep brought towards the target, when it is the target's item, and says so.
    void gatherWipe(int item_id, int amount);

private:
    Records<Score> scoresOf(PassKind kind) const;
    bool isOpen(Module gate, int team_id, std::string_view refusal_key) const;

    GlobalObj& state;
    ScoreList battle_score_list;
    std::optional<WipeInfo> wipe_info;
    std::map<int, ChapterPlaces> pos_array;
    DropIndex items_drop;
    DropIndex equips_drop;
    DropIndex items_drop_team;
};

namespace state {

/// The session's campaign passes. Throws before the first login.
PassManager& pass();

}  // namespace state

}  // namespace korvane
