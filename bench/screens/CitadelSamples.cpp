#include "app/helper/links/CitadelArgs.h"
#include "app/protobuf/logic/RemoteArena.pb.h"
#include "bench/screens/Samples.h"
#include "sandbox/Sandbox.h"
#include "sandbox/features/citadel/Citadel.h"
#include "sandbox/rules/Roles.h"

namespace bench {

using namespace LogicMsg_pb;

namespace {

/// A position that green holds when the war begins.
constexpr int kFoughtFor = 16;
/// Where the second team waits: the position right under position 14, whose number its marker must leave clear.
constexpr int kHeldBySecond = 19;

/// A few battles of the war, won and lost, as the server keeps them, the latest first.
void someReports(sandbox::Sandbox& server) {
    server.edit(sandbox::kVeteran, [](sandbox::Role& role) {
        auto& records = *role.get(sandbox::kCitadelRecords).mutable_list();
        records.Clear();
        const sandbox::Words names[] = {{"夜枭", "Night Owl"}, {"雷鸣", "Thunder"}, {"赤蝎", "Scorpion"}};
        for (int i = 0; i < 3; ++i) {
            auto& entry = *records.Add();
            entry.set_id(3 - i);
            entry.set_account_id(role.player().account_id());
            entry.set_time(static_cast<int>(role.world.now()) - 600 * (i + 1));
            entry.set_win(i == 1 ? 0 : 1);
            entry.set_vs_hero_id(10001);
            entry.set_vs_name(role.world.say(names[i]));
            entry.set_vs_power(24000 + 1500 * i);
            entry.set_vs_level(70 + i);
        }
    });
}

/// The veteran's first team fights green's garrison for a position; the second stands ready at a position of the
/// middle.
void fightingTeam(sandbox::Sandbox& server) {
    server.edit(sandbox::kVeteran, [](sandbox::Role& role) {
        role.get(sandbox::kCitadelTeams).Clear();
        auto& teams = *sandbox::citadelTeams(role).mutable_teams();
        auto& first = *teams.mutable_list(0);
        first.set_pos_index(kFoughtFor);
        first.set_status(RA_TEAM_STATUS_BATTLE);
        auto& second = *teams.mutable_list(1);
        second.set_pos_index(kHeldBySecond);
        second.set_status(RA_TEAM_STATUS_CAN_MARCH);
    });
}

/// What the position's report said before the detail opened.
RemoteArenaPosMsg reportsOf(int index) {
    RemoteArenaPosMsg msg;
    msg.set_index(index);
    const char* lines[][2] = {{"<w>红方部队抵达据点", "<w>A red team reached the position"},
                              {"<w>红方部队向绿方守军发起进攻", "<w>A red team attacked the green garrison"},
                              {"<w>绿方守军击退了一次进攻", "<w>The green garrison held off an attack"}};
    for (const auto& line : lines) msg.mutable_array()->add_array(inLanguage(line[0], line[1]));
    return msg;
}

}  // namespace

/// The war map with the veteran's two teams out, and the war's pop-ups as red opens them from the map: a position that
/// its first team fights for, with what was reported there; and the reports of its battles.
void addCitadelSamples(ScreenSamples& samples) {
    samples.scene<korvane::CitadelArgs>([] { return korvane::CitadelArgs{}; }, fightingTeam);
    samples.popup<korvane::CitadelPosArgs>(
        [] {
            return korvane::CitadelPosArgs{
                .group = RA_GROUP_RED, .index = kFoughtFor, .result = 1, .msg = reportsOf(kFoughtFor)};
        },
        fightingTeam);
    samples.popup<korvane::CitadelFormArgs>([] { return korvane::CitadelFormArgs{.group = RA_GROUP_RED}; });
    samples.popup<korvane::CitadelMarchArgs>([] { return korvane::CitadelMarchArgs{.index = 2}; });
    samples.popup<korvane::CitadelReportArgs>([] { return korvane::CitadelReportArgs{}; }, someReports);
}

}  // namespace bench
