// Finding a guild, founding one, applying, being invited, joining at once and leaving.

#include "app/comm/PlayerTexts.h"
#include "sandbox/features/league/GuildRules.h"
#include "sandbox/features/league/GuildWar.h"

namespace sandbox::guild_rules {
namespace {

constexpr int kFoundingCost = 300;  // diamonds

/// The id 0 asks for the role's own guild, and gets an empty record when it has none.
LeagueInfo leagueInfo(Role& role, const Int64ID& request) {
    // The id 0 stands for the role's own guild, and since a role without a guild has the league id
    // 0 too, both cases end at the test below.
    const auto id = request.id() != 0 ? request.id() : role.player().league_id();
    if (id == 0) return {};
    // A war whose time is up ends before its guild's record tells whether it is at war.
    settleGuildWarIfOver(role.world, id);
    // An id that no guild has is refused, unlike the 0 of a role without a guild, which gets the
    // empty record above.
    return *require(findBy(guildsOf(role.world).list(), &LeagueInfo::league_id, id), ERROR_LEAGUE_NOT_EXIST);
}

/// A member asks a player without a guild to join it; one invitation stands for each guild and player.
Int64ID inviteToGuild(Role& role, const Int64ID& request) {
    // Position is not checked here: a common member may invite as well as an officer.
    const auto league_id = role.player().league_id();
    require(league_id != 0, ERROR_LEAGUE_NOT_IN);
    auto& leagues = guildsOf(role.world);
    require(findBy(leagues.list(), &LeagueInfo::league_id, league_id), ERROR_LEAGUE_NOT_EXIST);
    auto& other = role.world.role(request.id());
    require(other.player().league_id() == 0, ERROR_LEAGUE_ALREADY_HAS);
    const auto invited = [&](const Invitation& invitation) {
        return invitation.league_id() == league_id && invitation.account_id() == request.id();
    };
    // A repeated invitation adds nothing and keeps the first inviter and time, yet the request is
    // answered as if it were new. The entry stays until applyToGuild uses it up.
    if (std::ranges::none_of(leagues.invitations(), invited)) {
        auto& invitation = *leagues.add_invitations();
        invitation.set_league_id(league_id);
        invitation.set_account_id(request.id());
        invitation.set_from_id(role.player().account_id());
        invitation.set_time(role.world.now());
    }
    return request;
}

LeagueSimpleInfoList listGuilds(Role& role, const PageRequest& request) {
    LeagueSimpleInfoList list;
    const auto& guilds = guildsOf(role.world).list();
    // The total counts all guilds, not those of the page, so the client can tell how many pages
    // there are.
    list.set_total_num(guilds.size());
    // Within the list before the two are added, so that no bound of an int overflows.
    const int begin = std::clamp(request.begin(), 0, guilds.size());
    // With 3 guilds, begin 2 and count 10 give the range 2 to 3, one guild. A begin of 5 is cut to
    // 3 and gives an empty page, and a negative begin or count is taken as 0.
    const int end = begin + std::clamp(request.count(), 0, guilds.size() - begin);
    for (int i = begin; i < end; ++i) *list.add_list() = simpleInfo(guilds[i]);
    return list;
}

// Applications are kept with the guild applied to and not with the player, so this walks the
// applicants of each guild.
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
    // The name must match exactly, while createGuild compares names more loosely.
    const auto* found = findBy(guilds, &LeagueInfo::name, request.key());
    return simpleInfo(*require(found, ERROR_LEAGUE_NOT_EXIST));
}

/// A guild that admits everyone, or that has invited the applicant, takes him at once.
Int64ID applyToGuild(Role& role, const Int64ID& request) {
    require(role.player().league_id() == 0, ERROR_LEAGUE_ALREADY_HAS);
    // The record is asked for first because guildRecord refuses an unknown id, whereas guildState
    // would add an empty state for it.
    auto& info = guildRecord(role.world, request.id());
    auto& guild = guildState(role.world, request.id());
    const auto id = role.player().account_id();
    require(!findBy(guild.applicants(), &LeagueApply::account_id, id), ERROR_LEAGUE_APPLY_EXISTS);
    require(hasRoom(info), ERROR_LEAGUE_MEMBER_MAX);
    auto& invitations = *guildsOf(role.world).mutable_invitations();
    const auto invited = [&](const Invitation& invitation) {
        return invitation.league_id() == info.league_id() && invitation.account_id() == id;
    };
    // Read before the removal on the next line, which would otherwise wipe out the answer. The
    // application uses the invitation up, whether the guild admits everyone or not.
    const bool was_invited = std::ranges::any_of(invitations, invited);
    removeIf(invitations, invited);
    if (info.auto_join() == 1 || was_invited) {
        enrol(role, info, LEAGUE_POS_COMMON);
        announce(role, info);
        // announce leaves the role itself out, and the reply only echoes the request, so the new
        // member gets the record by this push.
        role.push(LEAGUE_INFO_CHANGE_NOTIFY, info);
        return request;
    }
    const auto& player = role.player();
    // The applicant's figures are copied as they are now; a later change of level or power does
    // not reach this entry.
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
    require(player_texts::isValidName(name, player_texts::kLongestGuildName), ERROR_LEAGUE_CREATE_NAME);
    auto& leagues = guildsOf(role.world);
    // Names are compared by their keys through mistakable, so a name can count as taken without
    // being equal to another letter for letter.
    const auto key = player_texts::nameKey(name);
    const auto same = [&](const LeagueInfo& guild) {
        return player_texts::mistakable(player_texts::nameKey(guild.name()), key);
    };
    require(std::ranges::none_of(leagues.list(), same), ERROR_LEAGUE_CREATE_NAME_EXIST);
    // Paid after the checks of membership and name, so that a refusal by one of them costs
    // nothing.
    pay(role, REWARD_TYPE_POINT, kFoundingCost);
    std::int64_t id = 0;
    // The new id is the highest in the list plus 2, which keeps the spacing of the founded guilds:
    // after 2^53 + 5 comes 2^53 + 7.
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
    // The new id has no state yet, so this call creates it, and enrol below finds the same one.
    auto& guild = guildState(role.world, info.league_id());
    auto& tech = *guild.add_techs();
    tech.set_tech_id(1);
    tech.set_tech_lv(1);
    // Technology 2 is listed without a level being set, so it stands at 0.
    guild.add_techs()->set_tech_id(2);
    enrol(role, info, LEAGUE_POS_HEAD);
    return info;
}

// Takes the first guild in the list's order that has room, and refuses when none has. The joining
// role learns of its guild from the reply, the other members from announce.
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
    // Kept as a value, because release sets the role's own id to 0 and the record behind info is
    // erased further down.
    const auto league_id = info.league_id();
    if (positionOf(role) == LEAGUE_POS_HEAD) {
        // A copy, since release takes each member out of the very list this loop would be walking.
        const auto members = guildState(role.world, league_id).members();
        for (const auto member : members) {
            if (member == role.player().account_id()) continue;
            auto& other = role.world.role(member);
            release(other);
            other.push(LEAGUE_LEAVE_NOTIFY);
        }
        release(role);
        // Record and state go after the last release: release asks guildState, which would add an
        // empty state again if it were already gone. From here on info refers to an erased record
        // and must not be used.
        auto& leagues = guildsOf(role.world);
        removeIf(*leagues.mutable_list(), [&](const LeagueInfo& each) { return each.league_id() == league_id; });
        removeIf(*leagues.mutable_guilds(), [&](const Guild& each) { return each.league_id() == league_id; });
        return;
    }
    const auto name = role.player().name();
    release(role);
    auto& guild = guildState(role.world, league_id);
    // release leaves the count in the record alone, so it is taken anew from the member list
    // before the others are told.
    info.set_member_count(guild.members_size());
    addLog(role, guild, {"<y>" + name + "<w>离开了军团", "<y>" + name + "<w> left the guild"});
    announce(role, info);
}

}  // namespace

void addJoining(Rules& rules) {
    rules.on<Int64ID>(LEAGUE_INFO, leagueInfo);
    rules.on<Int64ID>(LEAGUE_INVITE, inviteToGuild);
    rules.on<PageRequest>(LEAGUE_LIST, listGuilds);
    rules.on(LEAGUE_MY_APPLY, myApplications);
    rules.on<StringKey>(LEAGUE_SEARCH, searchGuild);
    rules.on<Int64ID>(LEAGUE_APPLY, applyToGuild);
    rules.on<StringKey>(LEAGUE_CREATE, createGuild);
    rules.on(LEAGUE_AUTO_JOIN, quickJoin);
    rules.on(LEAGUE_LEAVE, leaveGuild);
}

}  // namespace sandbox::guild_rules
