#include "app/helper/links/CitadelArgs.h"
#include "app/protobuf/logic/RemoteArena.pb.h"
#include "bench/screens/Samples.h"
#include "sandbox/Sandbox.h"
#include "sandbox/features/citadel/Citadel.h"
#include "sandbox/rules/Roles.h"

namespace bench {

using namespace LogicMsg_pb;

namespace {

/// A few battles of the war, won and lost, as the server keeps them, the latest first.
void someReports(sandbox::Sandbox& server) {
    server.edit(sandbox::kVeteran, [](sandbox::Role& role) {
        auto& records = *role.get(sandbox::kCitadelRecords).mutable_list();
        records.Clear();
        const char* names[] = {"Night Owl", "Thunder", "Scorpion"};
        for (int i = 0; i < 3; ++i) {
            auto& entry = *records.Add();
            entry.set_id(3 - i);
            entry.set_account_id(role.player().account_id());
            entry.set_time(static_cast<int>(role.world.now()) - 600 * (i + 1));
            entry.set_win(i == 1 ? 0 : 1);
            entry.set_vs_hero_id(10001);
            entry.set_vs_name(names[i]);
            entry.set_vs_power(24000 + 1500 * i);
            entry.set_vs_level(70 + i);
        }
    });
}

}  // namespace

/// The war's pop-ups as red opens them from the map: the position next to its home, which its teams may reach; and
/// the reports of its battles.
void addCitadelSamples(ScreenSamples& samples) {
    samples.popup<korvane::CitadelPosArgs>(
        [] { return korvane::CitadelPosArgs{.group = RA_GROUP_RED, .index = 2, .result = 1}; });
    samples.popup<korvane::CitadelFormArgs>([] { return korvane::CitadelFormArgs{.group = RA_GROUP_RED}; });
    samples.popup<korvane::CitadelMarchArgs>([] { return korvane::CitadelMarchArgs{.index = 2}; });
    samples.popup<korvane::CitadelReportArgs>([] { return korvane::CitadelReportArgs{}; }, someReports);
}

}  // namespace bench
