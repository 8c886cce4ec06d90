#include "app/face/Router.h"
#include "app/helper/links/SocialArgs.h"
#include "app/protobuf/GameCmd.pb.h"
#include "bench/screens/Samples.h"
#include "sandbox/features/league/Leagues.h"
#include "sandbox/rules/Roles.h"
#include "tests/support/journey/Game.h"

namespace bench {

namespace {

using korvane::LeagueArgs;

/// A state of the guild hub, opened at its first tab as the city's guild button opens it. The veteran is the first
/// guild's deputy, who may manage it and impeach its head; a state that joined him again would undo the war that the
/// war map's sample signs the guild up for.
void hubState(ScreenSamples& samples, std::string name, std::vector<std::string> taps, std::string part = {}) {
    samples.state(tapped(
        LeagueArgs::kScreen, std::move(name), [] { korvane::Router::enterScene(LeagueArgs{}); }, std::move(taps),
        std::move(part)));
}

/// A state of the hub as a role without a guild sees it: the veteran leaves his guild, as if expelled, and once the
/// state is pictured he is taken back at the same place and rank, as if admitted, so that the screens after it find him
/// a member.
void guildlessState(ScreenSamples& samples, std::string name, std::vector<std::string> taps, std::string part = {}) {
    auto membership = std::make_shared<LogicMsg_pb::LeagueMemberInfo>();
    samples.state({.screen = std::string(LeagueArgs::kScreen),
                   .name = std::move(name),
                   .play =
                       [membership, taps = std::move(taps), part](support::Game& game) {
                           game.sandbox.edit(sandbox::kVeteran, [&](sandbox::Role& role) {
                               *membership = role.get(sandbox::kMembership);
                               sandbox::leaveAnyGuild(role);
                               role.push(GameCmd_pb::LEAGUE_LEAVE_NOTIFY);
                           });
                           game.player.wait(0.5);
                           korvane::Router::enterScene(LeagueArgs{});
                           game.player.expectShown("apply_view").wait(1);
                           for (const auto& target : taps) game.player.tap(target).wait(1);
                           if (!part.empty()) game.player.expectShown(part);
                       },
                   .part = std::move(part),
                   .undo =
                       [membership](support::Game& game) {
                           game.sandbox.edit(sandbox::kVeteran, [&](sandbox::Role& role) {
                               const auto& guilds = sandbox::guildsOf(role.world).list();
                               const auto place = std::ranges::find(guilds, membership->league_id(),
                                                                    &LogicMsg_pb::LeagueInfo::league_id);
                               if (place == guilds.end()) return;
                               sandbox::joinGuild(role, static_cast<int>(place - guilds.begin()), membership->pos());
                               role.push(GameCmd_pb::LEAGUE_INFO_CHANGE_NOTIFY, *place);
                           });
                           game.player.wait(0.5);
                       }});
}

}  // namespace

/// The activities need a guild: the veteran is a member of the first. Their feast, and the hub's tabs, the member menu,
/// the notice's editor, the log, the donations and the impeachment's question are reached by the tabs' buttons.
void addLeagueSamples(ScreenSamples& samples) {
    const auto member = [](sandbox::Sandbox& server) {
        server.edit(sandbox::kVeteran,
                    [](sandbox::Role& role) { sandbox::joinGuild(role, 0, LogicMsg_pb::LEAGUE_POS_COMMON); });
    };
    samples.scene<korvane::LeagueActivityArgs>([] { return korvane::LeagueActivityArgs{}; }, member);
    // The boss's tab is a page of the activities, not a scene of its own.
    samples.inside<korvane::LeagueActivityArgs>(
        korvane::LeagueBossTabArgs::kScreen,
        [] { return korvane::LeagueActivityArgs{.tab = korvane::LeagueActivityArgs::Tab::Boss}; }, member);

    samples.tapping(korvane::LeagueActivityArgs::kScreen, "feast", {"activity_tabs/btn2"});

    hubState(samples, "notice", {"btn_change"}, "LeagueChange");
    hubState(samples, "log", {"btn/log"}, "LeagueLog");
    hubState(samples, "members", {"btn2"});
    hubState(samples, "member", {"btn2", "LeagueStaff/list/#1"}, "MemberDetail");
    hubState(samples, "activities", {"btn3"});
    hubState(samples, "technology", {"btn4"});
    hubState(samples, "donations", {"btn4", "tech_1/btn"}, "LeagueScienceUp");
    hubState(samples, "manage", {"btn5"});
    hubState(samples, "impeach", {"btn5", "LeagueManage/btn_accuse"}, "LeagueAccuse");
    // A guild chosen in the list, whose notice shows beside it.
    guildlessState(samples, "guildless", {"apply_view/bg/list/#0"});
    guildlessState(samples, "create", {"apply_view/bg/btn_create"}, "LeagueCreate");
}

}  // namespace bench
