// What the officers of a guild do: its notice and log, its members' ranks, expelling, the vote against the head and
// the applicants.

#include <utility>

#include "app/comm/PlayerTexts.h"
#include "sandbox/features/friend/Friends.h"
#include "sandbox/features/league/GuildRules.h"

namespace sandbox::guild_rules {
namespace {

// Checked in setPos when a member is raised to deputy.
constexpr int kMostDeputies = 2;
constexpr int kImpeachSeconds = 24 * 3600;
constexpr std::int64_t kEveryApplicant = -1;

LeagueSetNotice setNotice(Role& role, const LeagueSetNotice& request) {
    auto& info = ownGuild(role);
    requireOfficer(role);
    // A direction character would turn what the members read after it, so the notice is kept without them.
    auto notice = player_texts::withoutDirectionMarks(request.notice());
    // Checked after the marks are taken out, so that the text tested is the very text that is
    // kept.
    require(player_texts::isValidNotice(notice, player_texts::kLongestNotice), ERROR_REQUEST_PARAM_ERROR);
    info.set_notice(std::move(notice));
    announce(role, info);
    LeagueSetNotice reply;
    // The reply holds the notice as kept, which can differ from the one that was sent.
    reply.set_notice(info.notice());
    return reply;
}

void inviteAll(Role& role) {
    ownGuild(role);
    requireOfficer(role);
}

LeagueLogList logList(Role& role, const Int32ID&) {
    LeagueLogList list;
    const auto& guild = guildState(role.world, ownGuild(role).league_id());
    // Entries are appended as they happen, so walking backwards puts the newest first. The test
    // compares before it decrements, so an empty log gives no step.
    for (auto i = guild.logs_size(); i-- > 0;) *list.add_list() = guild.logs(i);
    return list;
}

LeagueMemberList memberList(Role& role, const Int64IDValue&) {
    LeagueMemberList list;
    // Position and card are read from each member's own role, so the list shows them as they are
    // now.
    for (const auto member : guildState(role.world, ownGuild(role).league_id()).members()) {
        auto& other = role.world.role(member);
        auto& entry = *list.add_list();
        *entry.mutable_member() = other.get(kMembership);
        *entry.mutable_info() = cardOf(other);
    }
    return list;
}

/// A member of the role's own guild, by account id.
Role& fellow(Role& role, std::int64_t account_id) {
    // Refuses an account outside the guild before its role is handed out, so a head or officer
    // cannot act on strangers.
    const auto& guild = guildState(role.world, ownGuild(role).league_id());
    require(std::ranges::find(guild.members(), account_id) != guild.members().end(), ERROR_LEAGUE_NOT_THE_SAME);
    return role.world.role(account_id);
}

// The position is held twice, in the membership record and in the player. The rules here read the
// first, so both are written together.
void setPosition(Role& member, LeaguePosTypes pos) {
    member.get(kMembership).set_pos(pos);
    member.player().set_league_pos(pos);
}

LeagueMemberInfo setPos(Role& role, const Int64IDValue& request) {
    auto& info = ownGuild(role);
    requireHead(role);
    // Head cannot be given here; that goes through transferHead, which also takes the position
    // from the old head.
    require(request.value() == LEAGUE_POS_COMMON || request.value() == LEAGUE_POS_VICE_HEAD, ERROR_LEAGUE_POS_ERROR);
    require(request.id() != role.player().account_id(), ERROR_LEAGUE_POS_ERROR);
    auto& member = fellow(role, request.id());
    // The limit counts just for someone who is not yet a deputy: with two deputies, naming one of
    // them again passes, while a third is refused.
    if (request.value() == LEAGUE_POS_VICE_HEAD && positionOf(member) != LEAGUE_POS_VICE_HEAD) {
        int deputies = 0;
        for (const auto id : guildState(role.world, info.league_id()).members()) {
            deputies += positionOf(role.world.role(id)) == LEAGUE_POS_VICE_HEAD ? 1 : 0;
        }
        require(deputies < kMostDeputies, ERROR_LEAGUE_POS_MEMBER_MAX);
    }
    setPosition(member, static_cast<LeaguePosTypes>(request.value()));
    member.push(LEAGUE_MEMBER_SELF, member.get(kMembership));
    return member.get(kMembership);
}

Int64ID transferHead(Role& role, const Int64ID& request) {
    auto& info = ownGuild(role);
    requireHead(role);
    // The next steps make the member head and then the role a common member. Were both the same,
    // the guild would end up without a head.
    require(request.id() != role.player().account_id(), ERROR_LEAGUE_POS_ERROR);
    auto& member = fellow(role, request.id());
    setPosition(member, LEAGUE_POS_HEAD);
    setPosition(role, LEAGUE_POS_COMMON);
    member.push(LEAGUE_MEMBER_SELF, member.get(kMembership));
    // The record carries its own copy of the head's id, name and hero, which must follow the
    // change of position.
    info.set_account_id(member.player().account_id());
    info.set_head_name(member.player().name());
    info.set_head_hero_id(member.player().hero_id());
    auto& guild = guildState(role.world, info.league_id());
    addLog(
        role, guild,
        {"<y>" + member.player().name() + "<w>成为了军团长", "<y>" + member.player().name() + "<w> became the head"});
    announce(role, info);
    return request;
}

Int64ID kick(Role& role, const Int64ID& request) {
    auto& info = ownGuild(role);
    requireOfficer(role);
    require(request.id() != role.player().account_id(), ERROR_LEAGUE_KICK_SELF);
    auto& member = fellow(role, request.id());
    // A deputy may expel common members only, while the head may expel deputies too.
    require(positionOf(member) == LEAGUE_POS_COMMON || positionOf(role) == LEAGUE_POS_HEAD, ERROR_LEAGUE_NO_PRIVILEGE);
    const auto name = member.player().name();
    release(member);
    member.push(LEAGUE_LEAVE_NOTIFY);
    auto& guild = guildState(role.world, info.league_id());
    // Must follow release, which shortens the member list but leaves the count in the record.
    info.set_member_count(guild.members_size());
    addLog(role, guild, {"<y>" + name + "<w>被请离了军团", "<y>" + name + "<w> was expelled"});
    announce(role, info);
    role.push(LEAGUE_INFO_CHANGE_NOTIFY, info);
    return request;
}

/// 0 starts a vote against the head; 1 and -1 are a member's vote for and against.
Int32Value impeach(Role& role, const Int32Value& request) {
    auto& info = ownGuild(role);
    auto& guild = guildState(role.world, info.league_id());
    const auto id = role.player().account_id();
    // The vote is over from the very second of its end: started at 1000, it runs until 87400, and
    // at 87400 a new one can begin.
    const bool running = info.impeach_end() > role.world.now();
    if (request.value() == 0) {
        require(positionOf(role) != LEAGUE_POS_HEAD, ERROR_LEAGUE_CANNOT_IMPEACH);
        require(!running, ERROR_LEAGUE_ALREADY_IN_IMPEACH);
        info.set_impeach_end(role.world.now() + kImpeachSeconds);
        // Whoever starts the vote has thereby voted for it, so the count begins at 1 and the
        // starter is put among the voters below.
        info.set_impeach_vote_yes(1);
        info.set_impeach_vote_no(0);
        // The list belongs to one vote; names left from the last one would keep those members from
        // voting now.
        guild.clear_voters();
        guild.add_voters(id);
        role.get(kMembership).set_impeach_vote(1);
    } else {
        require(running, ERROR_LEAGUE_NOT_IN_IMPEACH);
        require(request.value() == 1 || request.value() == -1, ERROR_REQUEST_PARAM_ERROR);
        // Refuses a second vote, also from the member who started it.
        require(std::ranges::find(guild.voters(), id) == guild.voters().end(), ERROR_LEAGUE_ALREADY_IN_IMPEACH);
        guild.add_voters(id);
        role.get(kMembership).set_impeach_vote(request.value());
        if (request.value() == 1) {
            info.set_impeach_vote_yes(info.impeach_vote_yes() + 1);
        } else {
            info.set_impeach_vote_no(info.impeach_vote_no() + 1);
        }
    }
    announce(role, info);
    // The reply only echoes the request and announce skips the role, so the new counts reach the
    // voter by this push.
    role.push(LEAGUE_INFO_CHANGE_NOTIFY, info);
    return request;
}

LeagueApplyList applyList(Role& role) {
    LeagueApplyList list;
    *list.mutable_list() = guildState(role.world, ownGuild(role).league_id()).applicants();
    return list;
}

Int64IDValue approve(Role& role, const Int64IDValue& request) {
    auto& info = ownGuild(role);
    requireOfficer(role);
    auto& guild = guildState(role.world, info.league_id());
    // The ids are gathered first, because removeIf and enrol below both shorten the list of
    // applicants that this loop walks.
    std::vector<std::int64_t> chosen;
    for (const auto& apply : guild.applicants()) {
        if (request.id() == kEveryApplicant || apply.account_id() == request.id()) chosen.push_back(apply.account_id());
    }
    // A single id must be among the applicants. The request for all of them passes with an empty
    // list too, and then admits nobody.
    require(!chosen.empty() || request.id() == kEveryApplicant, ERROR_REQUEST_PARAM_ERROR);
    bool admitted = false;
    for (const auto id : chosen) {
        auto& applicant = role.world.role(id);
        removeIf(*guild.mutable_applicants(), [&](const LeagueApply& apply) { return apply.account_id() == id; });
        // The application is gone by now in either case. A value other than 1 turns it down, and
        // an applicant who has found a guild meanwhile is passed over.
        if (request.value() != 1 || applicant.player().league_id() != 0) continue;
        require(hasRoom(info), ERROR_LEAGUE_MEMBER_MAX);
        enrol(applicant, info, LEAGUE_POS_COMMON);
        applicant.push(LEAGUE_INFO_CHANGE_NOTIFY, info);
        admitted = true;
    }
    announce(role, info);
    // The officer's own record counts the new members too.
    if (admitted) role.push(LEAGUE_INFO_CHANGE_NOTIFY, info);
    return request;
}

Int32Array setAutoJoin(Role& role, const Int32Array& request) {
    auto& info = ownGuild(role);
    requireOfficer(role);
    require(request.array_size() == 1, ERROR_REQUEST_PARAM_ERROR);
    // Anything but 1 is stored as 0, and the reply shows the stored value. applyToGuild tests for
    // exactly 1.
    info.set_auto_join(request.array(0) == 1 ? 1 : 0);
    announce(role, info);
    Int32Array reply;
    reply.add_array(info.auto_join());
    return reply;
}

}  // namespace

// Handlers registered without a request type take the role alone.
void addMembers(Rules& rules) {
    rules.on<LeagueSetNotice>(LEAGUE_SET_NOTICE, setNotice);
    rules.on(LEAGUE_INVITE_ALL, inviteAll);
    rules.on<Int32ID>(LEAGUE_LOG_LIST, logList);
    rules.on<Int64IDValue>(LEAGUE_MEMBER_LIST, memberList);
    rules.on<Int64IDValue>(LEAGUE_SET_POS, setPos);
    rules.on<Int64ID>(LEAGUE_TRANSFER_HEAD, transferHead);
    rules.on<Int64ID>(LEAGUE_KICK, kick);
    rules.on<Int32Value>(LEAGUE_IMPEACH, impeach);
    rules.on(LEAGUE_APPLY_LIST, applyList);
    rules.on<Int64IDValue>(LEAGUE_APPLY_APPROVE, approve);
    rules.on<Int32Array>(LEAGUE_SET_AUTO_JOIN, setAutoJoin);
}

}  // namespace sandbox::guild_rules
