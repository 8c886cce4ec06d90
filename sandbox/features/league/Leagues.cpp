#include "sandbox/features/league/Leagues.h"

#include "app/csv/rows/LeagueTechRow.h"
#include "engine/base/Strings.h"
#include "sandbox/Feature.h"
#include "sandbox/features/friend/Friends.h"

namespace sandbox {
namespace {

constexpr std::int64_t kFirstGuildId = (std::int64_t{1} << 53) + 1;

struct Founding {
    Words name;
    int level;
    int exp;
    Words notice;
    int members;  // beside the head
    bool auto_join;
};

const Founding kFoundings[] = {
    {{"钢铁兄弟会", "Iron Brotherhood"},
     6,
     4200,
     {"欢迎新人，自动通过。每天捐献，周末一起打首领。",
      "Newcomers welcome. Donate every day; we fight the boss at weekends."},
     4,
     true},
    {{"北风", "North Wind"}, 4, 1800, {"申请请写明战力。", "Say your power when you apply."}, 2, false},
    {{"夜鹰", "Night Hawks"}, 4, 900, {"", ""}, 1, false},
};

/// The bots from this number on are the guilds' members and applicants; those before it head them.
constexpr int kMembersFrom = 10;

/// The id 0 asks for the role's own guild, and gets an empty record when it has none.
LeagueInfo leagueInfo(Role& role, const Int64ID& request) {
    const auto id = request.id() != 0 ? request.id() : role.player().league_id();
    if (id == 0) return {};
    return *require(findBy(guildsOf(role.world).list(), &LeagueInfo::league_id, id), ERROR_LEAGUE_NOT_EXIST);
}

/// A member asks a player without a guild to join it; one invitation stands for each guild and player.
Int64ID inviteToGuild(Role& role, const Int64ID& request) {
    const auto league_id = role.player().league_id();
    require(league_id != 0, ERROR_LEAGUE_NOT_IN);
    auto& leagues = guildsOf(role.world);
    require(findBy(leagues.list(), &LeagueInfo::league_id, league_id), ERROR_LEAGUE_NOT_EXIST);
    auto& other = role.world.role(request.id());
    require(other.player().league_id() == 0, ERROR_LEAGUE_ALREADY_HAS);
    const auto invited = [&](const Invitation& invitation) {
        return invitation.league_id() == league_id && invitation.account_id() == request.id();
    };
    if (std::ranges::none_of(leagues.invitations(), invited)) {
        auto& invitation = *leagues.add_invitations();
        invitation.set_league_id(league_id);
        invitation.set_account_id(request.id());
        invitation.set_from_id(role.player().account_id());
        invitation.set_time(role.world.now());
    }
    return request;
}

constexpr int kMostDeputies = 2;
constexpr int kNoticeLength = 120;
constexpr int kNameLength = 16;
constexpr int kFoundingCost = 300;  // diamonds
constexpr int kLogsKept = 30;
constexpr int kImpeachSeconds = 24 * 3600;
constexpr int kDonationsPerDay = 5;
constexpr std::int64_t kEveryApplicant = -1;

/// The donation kinds: what each costs, and the experience and contribution it brings.
struct Donation {
    int item_id;
    int cost;
    int exp;
    int contribution;
};

const Donation kDonations[] = {
    {REWARD_TYPE_MONEY, 5000, 1, 20},
    {REWARD_TYPE_MONEY, 25000, 7, 140},
    {REWARD_TYPE_POINT, 40, 35, 800},
    {REWARD_TYPE_POINT, 100, 35, 800},
};

LeagueInfo& guildRecord(World& world, std::int64_t id) {
    return *require(findBy(*guildsOf(world).mutable_list(), &LeagueInfo::league_id, id), ERROR_LEAGUE_NOT_EXIST);
}

Guild& guildState(World& world, std::int64_t id) {
    auto& leagues = guildsOf(world);
    if (auto* found = findBy(*leagues.mutable_guilds(), &Guild::league_id, id)) return *found;
    auto& guild = *leagues.add_guilds();
    guild.set_league_id(id);
    return guild;
}

LeaguePosTypes positionOf(Role& role) {
    return role.get(kMembership).pos();
}

void requireOfficer(Role& role) {
    require(positionOf(role) != LEAGUE_POS_COMMON, ERROR_LEAGUE_NO_PRIVILEGE);
}

void requireHead(Role& role) {
    require(positionOf(role) == LEAGUE_POS_HEAD, ERROR_LEAGUE_NO_PRIVILEGE);
}

int techLevel(const Guild& guild, int tech_id) {
    const auto* tech = findBy(guild.techs(), &LeagueTech::tech_id, tech_id);
    return tech ? tech->tech_lv() : 0;
}

int memberMax(int guild_level) {
    const auto row = csv<LeagueTechRow>(1, std::max(guild_level, 1));
    return 10 + (row ? row->up_value() : 0);
}

void addLog(Role& role, Guild& guild, const Words& words) {
    auto& log = *guild.add_logs();
    log.set_log_id(guild.logs_size());
    log.set_msg(role.world.say(words));
    log.set_log_time(role.world.now());
    while (guild.logs_size() > kLogsKept) guild.mutable_logs()->DeleteSubrange(0, 1);
}

LeagueSimpleInfo simpleInfo(const LeagueInfo& info) {
    LeagueSimpleInfo simple;
    simple.set_league_id(info.league_id());
    simple.set_name(info.name());
    simple.set_level(info.level());
    simple.set_rank(info.rank());
    simple.set_head_name(info.head_name());
    simple.set_member_count(info.member_count());
    simple.set_member_max(info.member_max());
    simple.set_notice(info.notice());
    return simple;
}

/// Tells every other member's client of the changed record.
void announce(Role& role, const LeagueInfo& info) {
    const auto& guild = guildState(role.world, info.league_id());
    for (const auto member : guild.members()) {
        if (member != role.player().account_id()) role.world.role(member).push(LEAGUE_INFO_CHANGE_NOTIFY, info);
    }
}

void enrol(Role& member, LeagueInfo& info, LeaguePosTypes pos) {
    auto& guild = guildState(member.world, info.league_id());
    const auto id = member.player().account_id();
    if (std::ranges::find(guild.members(), id) == guild.members().end()) guild.add_members(id);
    removeIf(*guild.mutable_applicants(), [&](const LeagueApply& apply) { return apply.account_id() == id; });
    // An application elsewhere ends with joining.
    for (auto& other : *guildsOf(member.world).mutable_guilds()) {
        removeIf(*other.mutable_applicants(), [&](const LeagueApply& apply) { return apply.account_id() == id; });
    }
    info.set_member_count(guild.members_size());
    auto& membership = member.get(kMembership);
    membership.Clear();
    membership.set_league_id(info.league_id());
    membership.set_account_id(id);
    membership.set_pos(pos);
    membership.set_join_time(member.world.now());
    member.player().set_league_id(info.league_id());
    member.player().set_league_name(info.name());
    member.player().set_league_pos(pos);
    addLog(member, guild,
           {"<y>" + member.player().name() + "<w>加入了军团", "<y>" + member.player().name() + "<w> joined the guild"});
}

void release(Role& member) {
    auto& membership = member.get(kMembership);
    const auto league_id = membership.league_id();
    membership.Clear();
    membership.set_account_id(member.player().account_id());
    member.player().set_league_id(0);
    member.player().set_league_name("");
    member.player().set_league_pos(LEAGUE_POS_COMMON);
    member.player().set_leave_league_time(member.world.now());
    if (league_id != 0) {
        auto& guild = guildState(member.world, league_id);
        auto& members = *guild.mutable_members();
        const auto gone = std::ranges::remove(members, member.player().account_id());
        members.Truncate(members.size() - static_cast<int>(gone.size()));
        // A member who leaves gives up his seat at the meeting too.
        removeIf(*guild.mutable_seats(), [&](const PlayerOrRobot& seat) {
            return seat.has_player_info() && seat.player_info().account_id() == member.player().account_id();
        });
    }
}

bool hasRoom(const LeagueInfo& info) {
    return info.member_count() < info.member_max();
}

LeagueSimpleInfoList listGuilds(Role& role, const PageRequest& request) {
    LeagueSimpleInfoList list;
    const auto& guilds = guildsOf(role.world).list();
    list.set_total_num(guilds.size());
    const int begin = std::max(request.begin(), 0);
    const int end = std::min<int>(guilds.size(), begin + std::max(request.count(), 0));
    for (int i = begin; i < end; ++i) *list.add_list() = simpleInfo(guilds[i]);
    return list;
}

LeagueSimpleInfoList myApplications(Role& role) {
    LeagueSimpleInfoList list;
    const auto id = role.player().account_id();
    for (const auto& guild : guildsOf(role.world).guilds()) {
        if (findBy(guild.applicants(), &LeagueApply::account_id, id)) {
            *list.add_list() = simpleInfo(guildRecord(role.world, guild.league_id()));
        }
    }
    return list;
}

LeagueSimpleInfo searchGuild(Role& role, const StringKey& request) {
    const auto& guilds = guildsOf(role.world).list();
    const auto* found = findBy(guilds, &LeagueInfo::name, request.key());
    return simpleInfo(*require(found, ERROR_LEAGUE_NOT_EXIST));
}

/// A guild that admits everyone, or that has invited the applicant, takes him at once.
Int64ID applyToGuild(Role& role, const Int64ID& request) {
    require(role.player().league_id() == 0, ERROR_LEAGUE_ALREADY_HAS);
    auto& info = guildRecord(role.world, request.id());
    auto& guild = guildState(role.world, request.id());
    const auto id = role.player().account_id();
    require(!findBy(guild.applicants(), &LeagueApply::account_id, id), ERROR_LEAGUE_APPLY_EXISTS);
    require(hasRoom(info), ERROR_LEAGUE_MEMBER_MAX);
    auto& invitations = *guildsOf(role.world).mutable_invitations();
    const auto invited = [&](const Invitation& invitation) {
        return invitation.league_id() == info.league_id() && invitation.account_id() == id;
    };
    const bool was_invited = std::ranges::any_of(invitations, invited);
    removeIf(invitations, invited);
    if (info.auto_join() == 1 || was_invited) {
        enrol(role, info, LEAGUE_POS_COMMON);
        announce(role, info);
        role.push(LEAGUE_INFO_CHANGE_NOTIFY, info);
        return request;
    }
    const auto& player = role.player();
    auto& apply = *guild.add_applicants();
    apply.set_league_id(info.league_id());
    apply.set_account_id(id);
    apply.set_name(player.name());
    apply.set_level(player.level());
    apply.set_hero_id(player.hero_id());
    apply.set_power(player.power());
    apply.set_vip(player.vip());
    apply.set_apply_at(role.world.now());
    return request;
}

LeagueInfo createGuild(Role& role, const StringKey& request) {
    require(role.player().league_id() == 0, ERROR_LEAGUE_ALREADY_HAS);
    const auto& name = request.key();
    require(!trim(name).empty() && decodeUtf8(name).size() <= kNameLength, ERROR_LEAGUE_CREATE_NAME);
    auto& leagues = guildsOf(role.world);
    require(!findBy(leagues.list(), &LeagueInfo::name, name), ERROR_LEAGUE_CREATE_NAME_EXIST);
    pay(role, REWARD_TYPE_POINT, kFoundingCost);
    std::int64_t id = 0;
    for (const auto& guild : leagues.list()) id = std::max(id, guild.league_id());
    auto& info = *leagues.add_list();
    info.set_league_id(id + 2);
    info.set_name(name);
    info.set_level(1);
    info.set_create_at(role.world.now());
    info.set_account_id(role.player().account_id());
    info.set_head_name(role.player().name());
    info.set_head_hero_id(role.player().hero_id());
    info.set_member_max(memberMax(1));
    auto& guild = guildState(role.world, info.league_id());
    auto& tech = *guild.add_techs();
    tech.set_tech_id(1);
    tech.set_tech_lv(1);
    guild.add_techs()->set_tech_id(2);
    enrol(role, info, LEAGUE_POS_HEAD);
    return info;
}

LeagueInfo quickJoin(Role& role) {
    require(role.player().league_id() == 0, ERROR_LEAGUE_ALREADY_HAS);
    for (auto& info : *guildsOf(role.world).mutable_list()) {
        if (!hasRoom(info)) continue;
        enrol(role, info, LEAGUE_POS_COMMON);
        announce(role, info);
        return info;
    }
    refuse(ERROR_LEAGUE_NOT_EXIST);
}

/// The head's leaving dissolves the guild; every member is told.
void leaveGuild(Role& role) {
    auto& info = ownGuild(role);
    const auto league_id = info.league_id();
    if (positionOf(role) == LEAGUE_POS_HEAD) {
        const auto members = guildState(role.world, league_id).members();
        for (const auto member : members) {
            if (member == role.player().account_id()) continue;
            auto& other = role.world.role(member);
            release(other);
            other.push(LEAGUE_LEAVE_NOTIFY);
        }
        release(role);
        auto& leagues = guildsOf(role.world);
        removeIf(*leagues.mutable_list(), [&](const LeagueInfo& each) { return each.league_id() == league_id; });
        removeIf(*leagues.mutable_guilds(), [&](const Guild& each) { return each.league_id() == league_id; });
        return;
    }
    const auto name = role.player().name();
    release(role);
    auto& guild = guildState(role.world, league_id);
    info.set_member_count(guild.members_size());
    addLog(role, guild, {"<y>" + name + "<w>离开了军团", "<y>" + name + "<w> left the guild"});
    announce(role, info);
}

LeagueSetNotice setNotice(Role& role, const LeagueSetNotice& request) {
    auto& info = ownGuild(role);
    requireOfficer(role);
    require(decodeUtf8(request.notice()).size() <= kNoticeLength, ERROR_REQUEST_PARAM_ERROR);
    info.set_notice(request.notice());
    announce(role, info);
    LeagueSetNotice reply;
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
    for (auto i = guild.logs_size(); i-- > 0;) *list.add_list() = guild.logs(i);
    return list;
}

LeagueMemberList memberList(Role& role, const Int64IDValue&) {
    LeagueMemberList list;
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
    const auto& guild = guildState(role.world, ownGuild(role).league_id());
    require(std::ranges::find(guild.members(), account_id) != guild.members().end(), ERROR_LEAGUE_NOT_THE_SAME);
    return role.world.role(account_id);
}

void setPosition(Role& member, LeaguePosTypes pos) {
    member.get(kMembership).set_pos(pos);
    member.player().set_league_pos(pos);
}

LeagueMemberInfo setPos(Role& role, const Int64IDValue& request) {
    auto& info = ownGuild(role);
    requireHead(role);
    require(request.value() == LEAGUE_POS_COMMON || request.value() == LEAGUE_POS_VICE_HEAD, ERROR_LEAGUE_POS_ERROR);
    require(request.id() != role.player().account_id(), ERROR_LEAGUE_POS_ERROR);
    auto& member = fellow(role, request.id());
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
    require(request.id() != role.player().account_id(), ERROR_LEAGUE_POS_ERROR);
    auto& member = fellow(role, request.id());
    setPosition(member, LEAGUE_POS_HEAD);
    setPosition(role, LEAGUE_POS_COMMON);
    member.push(LEAGUE_MEMBER_SELF, member.get(kMembership));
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
    require(positionOf(member) == LEAGUE_POS_COMMON || positionOf(role) == LEAGUE_POS_HEAD, ERROR_LEAGUE_NO_PRIVILEGE);
    const auto name = member.player().name();
    release(member);
    member.push(LEAGUE_LEAVE_NOTIFY);
    auto& guild = guildState(role.world, info.league_id());
    info.set_member_count(guild.members_size());
    addLog(role, guild, {"<y>" + name + "<w>被请离了军团", "<y>" + name + "<w> was expelled"});
    announce(role, info);
    return request;
}

/// 0 starts a vote against the head; 1 and -1 are a member's vote for and against.
Int32Value impeach(Role& role, const Int32Value& request) {
    auto& info = ownGuild(role);
    auto& guild = guildState(role.world, info.league_id());
    const auto id = role.player().account_id();
    const bool running = info.impeach_end() > role.world.now();
    if (request.value() == 0) {
        require(positionOf(role) != LEAGUE_POS_HEAD, ERROR_LEAGUE_CANNOT_IMPEACH);
        require(!running, ERROR_LEAGUE_ALREADY_IN_IMPEACH);
        info.set_impeach_end(role.world.now() + kImpeachSeconds);
        info.set_impeach_vote_yes(1);
        info.set_impeach_vote_no(0);
        guild.clear_voters();
        guild.add_voters(id);
        role.get(kMembership).set_impeach_vote(1);
    } else {
        require(running, ERROR_LEAGUE_NOT_IN_IMPEACH);
        require(request.value() == 1 || request.value() == -1, ERROR_REQUEST_PARAM_ERROR);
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
    std::vector<std::int64_t> chosen;
    for (const auto& apply : guild.applicants()) {
        if (request.id() == kEveryApplicant || apply.account_id() == request.id()) chosen.push_back(apply.account_id());
    }
    require(!chosen.empty() || request.id() == kEveryApplicant, ERROR_REQUEST_PARAM_ERROR);
    for (const auto id : chosen) {
        auto& applicant = role.world.role(id);
        removeIf(*guild.mutable_applicants(), [&](const LeagueApply& apply) { return apply.account_id() == id; });
        if (request.value() != 1 || applicant.player().league_id() != 0) continue;
        require(hasRoom(info), ERROR_LEAGUE_MEMBER_MAX);
        enrol(applicant, info, LEAGUE_POS_COMMON);
        applicant.push(LEAGUE_INFO_CHANGE_NOTIFY, info);
    }
    announce(role, info);
    return request;
}

Int32Array setAutoJoin(Role& role, const Int32Array& request) {
    auto& info = ownGuild(role);
    requireOfficer(role);
    require(request.array_size() == 1, ERROR_REQUEST_PARAM_ERROR);
    info.set_auto_join(request.array(0) == 1 ? 1 : 0);
    announce(role, info);
    Int32Array reply;
    reply.add_array(info.auto_join());
    return reply;
}

LeagueTechList techList(Role& role) {
    LeagueTechList list;
    *list.mutable_list() = guildState(role.world, ownGuild(role).league_id()).techs();
    return list;
}

/// A donation: the money goes, the technology gains experience and may rise, the donor gains contribution.
LeagueTech techUp(Role& role, const Int32IDValue& request) {
    auto& info = ownGuild(role);
    auto& guild = guildState(role.world, info.league_id());
    require(request.value() >= 1 && request.value() <= 4, ERROR_REQUEST_PARAM_ERROR);
    auto* tech = require(findBy(*guild.mutable_techs(), &LeagueTech::tech_id, request.id()), ERROR_REQUEST_PARAM_ERROR);
    auto& flags = role.flags();
    const int open = std::max(flags.tech_up_type(), 1);
    require(request.value() != 2 || open >= 2, ERROR_REQUEST_PARAM_ERROR);
    require(request.value() != 3 || open >= 3, ERROR_REQUEST_PARAM_ERROR);
    require(flags.tech_up_times() < flags.tech_up_times_max(), ERROR_LEAGUE_ACTIVE_TIMES);
    const auto next = csv<LeagueTechRow>(tech->tech_id(), tech->tech_lv() + 1);
    require(next, ERROR_LEAGUE_TECH_FULL);
    require(tech->tech_id() == 1 || techLevel(guild, 1) >= next->need_lv(), ERROR_LEAGUE_TECH_NOT_OPEN);
    const auto& kind = kDonations[request.value() - 1];
    pay(role, kind.item_id, kind.cost);
    flags.set_tech_up_times(flags.tech_up_times() + 1);
    auto& membership = role.get(kMembership);
    membership.set_contribution(membership.contribution() + kind.contribution);
    membership.set_donation_week(membership.donation_week() + kind.contribution);
    membership.set_donation_today(membership.donation_today() + kind.contribution);
    tech->set_exp(tech->exp() + kind.exp);
    for (auto row = csv<LeagueTechRow>(tech->tech_id(), tech->tech_lv() + 1); row && tech->exp() >= row->next_exp();
         row = csv<LeagueTechRow>(tech->tech_id(), tech->tech_lv() + 1)) {
        tech->set_exp(tech->exp() - row->next_exp());
        tech->set_tech_lv(tech->tech_lv() + 1);
    }
    if (tech->tech_id() == 1) {
        info.set_level(tech->tech_lv());
        info.set_member_max(memberMax(tech->tech_lv()));
    }
    info.set_tech_ups(info.tech_ups() + 1);
    announce(role, info);
    return *tech;
}

}  // namespace

Leagues& guildsOf(World& world) {
    auto& leagues = world.get(kLeagues);
    if (leagues.founded()) return leagues;
    leagues.set_founded(true);
    int number = 0;
    int member = 0;
    for (const auto& founding : kFoundings) {
        auto& head = bot(world, ++number);
        auto& guild = *leagues.add_list();
        // Two apart, so that a client that keeps ids as doubles would merge neighbours.
        guild.set_league_id(kFirstGuildId + 2 * (number - 1));
        guild.set_name(world.say(founding.name));
        guild.set_level(founding.level);
        guild.set_rank(number);
        guild.set_exp(founding.exp);
        guild.set_create_at(world.now());
        guild.set_account_id(head.player().account_id());
        guild.set_head_name(head.player().name());
        guild.set_head_hero_id(head.player().hero_id());
        guild.set_member_count(1);
        guild.set_notice(world.say(founding.notice));
        guild.set_auto_join(founding.auto_join ? 1 : 0);
        guild.set_member_max(memberMax(founding.level));
        auto& state = *leagues.add_guilds();
        state.set_league_id(guild.league_id());
        for (const auto& [tech_id, level] : {std::pair{1, founding.level}, {2, 3}, {3, 1}, {4, 0}, {5, 0}}) {
            auto& tech = *state.add_techs();
            tech.set_tech_id(tech_id);
            tech.set_tech_lv(level);
        }
        enrol(head, guild, LEAGUE_POS_HEAD);
        // Each guild takes a few of the bots that follow as members, the first a deputy, and one more applies.
        for (int i = 0; i < founding.members; ++i) {
            enrol(bot(world, kMembersFrom + member++), guild, i == 0 ? LEAGUE_POS_VICE_HEAD : LEAGUE_POS_COMMON);
        }
        auto& applicant = bot(world, kMembersFrom + member++).player();
        auto& apply = *state.add_applicants();
        apply.set_league_id(guild.league_id());
        apply.set_account_id(applicant.account_id());
        apply.set_name(applicant.name());
        apply.set_level(applicant.level());
        apply.set_hero_id(applicant.hero_id());
        apply.set_power(applicant.power());
        apply.set_vip(applicant.vip());
        apply.set_apply_at(world.now());
    }
    return leagues;
}

LeagueInfo& ownGuild(Role& role) {
    const auto id = role.player().league_id();
    require(id != 0, ERROR_LEAGUE_NOT_IN);
    return guildRecord(role.world, id);
}

int guildTechLevel(World& world, std::int64_t league_id, int tech_id) {
    return techLevel(guildState(world, league_id), tech_id);
}

std::vector<std::int64_t> guildMembers(World& world, std::int64_t league_id) {
    const auto& members = guildState(world, league_id).members();
    return {members.begin(), members.end()};
}

void announceGuild(Role& role, const LeagueInfo& info) {
    announce(role, info);
}

void leaveAnyGuild(Role& role) {
    const auto left = role.player().league_id();
    if (left == 0) return;
    release(role);
    guildRecord(role.world, left).set_member_count(guildState(role.world, left).members_size());
}

void joinGuild(Role& role, int place, LeaguePosTypes pos) {
    leaveAnyGuild(role);
    auto& guild = guildsOf(role.world).mutable_list()->at(place);
    enrol(role, guild, pos);
}

Guild& guildStateOf(World& world, std::int64_t league_id) {
    return guildState(world, league_id);
}

void addLeagues(Rules& rules) {
    rules.on<Int64ID>(LEAGUE_INFO, leagueInfo);
    rules.on<Int64ID>(LEAGUE_INVITE, inviteToGuild);
    rules.serve(LEAGUE_MEMBER_SELF, kMembership);
    rules.on<PageRequest>(LEAGUE_LIST, listGuilds);
    rules.on(LEAGUE_MY_APPLY, myApplications);
    rules.on<StringKey>(LEAGUE_SEARCH, searchGuild);
    rules.on<Int64ID>(LEAGUE_APPLY, applyToGuild);
    rules.on<StringKey>(LEAGUE_CREATE, createGuild);
    rules.on(LEAGUE_AUTO_JOIN, quickJoin);
    rules.on(LEAGUE_LEAVE, leaveGuild);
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
    rules.on(LEAGUE_TECH_LIST, techList);
    rules.on<Int32IDValue>(LEAGUE_TECH_UP, techUp);
    rules.on_new_day.push_back([](Role& role) {
        role.flags().set_tech_up_times(0);
        role.flags().set_tech_up_times_max(kDonationsPerDay);
    });
    rules.on_new_role.push_back([](Role& role) {
        role.flags().set_tech_up_times_max(kDonationsPerDay);
        role.flags().set_tech_up_type(1);
    });
    // A deputy of the first guild, whose boss and war are open to him.
    rules.on_veteran.push_back([](Role& role) {
        if (role.account != kLoner) joinGuild(role, 0, LEAGUE_POS_VICE_HEAD);
    });
}

}  // namespace sandbox
