#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "app/config/Config.h"
#include "app/global/GlobalObj.h"
#include "engine/base/Object.h"
#include "tests/support/base/RuntimeTest.h"
#include "tests/support/state/FromText.h"
#include "tests/support/tables/TableFixture.h"

namespace korvane {

using support::msg;
using testing::ElementsAre;
using testing::IsEmpty;

/// One value of each record.
auto each(const auto& records, auto read) {
    std::vector<std::remove_cvref_t<decltype(std::invoke(read, **records.begin()))>> values;
    for (const auto& record : records) values.push_back(std::invoke(read, *record));
    return values;
}

/// A write to a manager's records, and how many times its change should be told.
struct ToldWrite {
    const char* what;
    std::function<void()> write;
    int told;
};

/// Makes each write in turn and expects its manager's change told as often as the write says.
void expectEachTold(auto& changed, std::span<const ToldWrite> writes) {
    for (const auto& write : writes) {
        int told = 0;
        const engine::Object listener;
        changed.connect(&listener, [&] { ++told; });
        write.write();
        EXPECT_EQ(told, write.told) << write.what;
    }
}

/// A fresh session over empty tables. A test adds rows and calls `tables.load()`.
class StateTest : public support::RuntimeTest {
protected:
    StateTest() {
        folder.write("lang/text.json", R"json({
            "HERO_POWER_CHANGE": "$name's power", "EQUIP_TAO_PROPERTY_2": " set: ", "PHY_ATK": "attack", "CRIT": "crit",
            "PASS_ELITE_NOT_OPEN": "no elite", "PASS_ELITE_NOT_OPEN_2": "not this elite", "PASS_EMENG_NOT_OPEN": "no nightmare",
            "PASS_CONDITION1": "with $name", "PASS_CONDITION3": "three", "PASS_CONDITION5": "five", "PASS_CONDITION51": "five $num",
            "PASS_CONDITION6": "six $num", "PASS_CONDITION61": "six", "PASS_CONDITION7": "$minute:$seconds", "PASS_CONDITION9": "nine $num"
        })json");
        configuration.emplace(Settings{.language = "zh", .resource_paths = {folder.path()}});
        // The store wants a body for every hero row, also for those that name none.
        tables.add("monster", {{"id", 0}});
        tables.load();
        session.emplace();
    }

    std::optional<Config> configuration;
    support::TableFixture tables;
    std::optional<GlobalObj> session;
};

}  // namespace korvane
