#pragma once

#include <optional>
#include <string>

#include "app/csv/rows/LeagueTechRow.h"
#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/logic/League.pb.h"
#include "engine/widget/Widget.h"

namespace korvane {

namespace league_tech {

/// The effect of a technology's level, as two slots of the level texts.
struct Effect {
    std::string desc;
    std::string adds;
};

Effect effectOf(const LeagueTechRow& row);
/// The row of the technology's level, if it has one.
std::optional<LeagueTechRow> currentRow(const LogicMsg_pb::LeagueTech& tech);
/// The row of the next level, or of level 1 for a technology without a level; none at the highest level.
std::optional<LeagueTechRow> targetRow(const LogicMsg_pb::LeagueTech& tech);

/// The donation kinds: the currency's icon number, the cost, and the experience and contribution shown.
struct Donation {
    int type_id;
    int cost;
    int exp;
    int contribution;
};
inline constexpr Donation kDonations[4] = {{2, 5000, 1, 20}, {2, 25000, 7, 140}, {1, 40, 35, 800}, {1, 100, 35, 800}};

}  // namespace league_tech

/// A technology's row of the technology tab.
struct LeagueScienceRow {
    static void fill(Widget& row, const LogicMsg_pb::LeagueTech& tech, int guild_level);
};

/// Donating coins or diamonds to a technology.
class LeagueScienceUp : public PopupLayer {
public:
    explicit LeagueScienceUp(LogicMsg_pb::LeagueTech tech);

private:
    void draw();
    void donate(int kind);
    void onTechUp(const LogicMsg_pb::LeagueTech& reply);
    void drawButtons();

    LogicMsg_pb::LeagueTech tech;
    Ref<Node> root;
    Request<LogicMsg_pb::LeagueTech> up;
};

}  // namespace korvane
