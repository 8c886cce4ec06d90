#pragma once

#include <map>
#include <optional>
#include <string>

#include "app/comm/GunUtil.h"
#include "app/component/DrawnRecord.h"
#include "app/face/Request.h"
#include "app/global/Record.h"
#include "app/protobuf/logic/Arsenal.pb.h"
#include "engine/scene/Node.h"

namespace korvane {

/// What the star-up tab remembers until the next login.
struct GunMemory {
    /// How many tabs have shown the hint on the segments; it shows in no more than three.
    int segment_hints = 0;
};

/// The star-up tab: a gun's pieces go in by segments of the next star, each of which raises its values a share of the
/// way. It shows the bar with its segments, what is held, and the values now and after; a tap on a segment ahead
/// shows the values there. It follows the gun, and its counts the pieces held.
class GunUpstar : public Node {
public:
    explicit GunUpstar(Record<LogicMsg_pb::GunInfo> gun);

    /// The picture of segment `k` (from 1) of the gun's next star; empty for 0.
    static std::string segmentStar(const LogicMsg_pb::GunInfo& gun, int k);
    std::string getSegStar(int k) const { return segmentStar(*gun, k); }

protected:
    void onEnter() override;
    void onExit() override;

private:
    /// Follows the weapon manager: all again once a write has changed the gun, the stars rising when it took one.
    void redraw();
    void readRows();
    GunRow barRow() const { return next_csv ? next_csv : csv_row; }
    void drawAll(bool star_risen, bool pop_in);
    void drawBigStars(bool star_risen);
    void drawSmallStars(Node& panel) const;
    void drawPieces();
    void drawBar();
    void drawValues(bool pop_in);
    void preview(int segment);

    void onBtnUp();
    void send();
    void onStarUpResp(const LogicMsg_pb::GunInfo& reply);
    void onStarUpFailure(RequestEnd end);
    void openDetail();

    Record<LogicMsg_pb::GunInfo> gun;
    DrawnRecord drawn;
    Ref<Panel> root;
    Kept<Node> star_model;
    int now_star = 0;
    GunRow csv_row;
    GunRow next_csv;
    std::optional<int> next_segment;
    /// The bag's counts of the gun's own piece and of the common piece, as last drawn.
    std::int64_t item_num = 0;
    std::int64_t comm_num = 0;
    std::map<std::string, double> property_values;
    bool hint_showed = false;
    Request<LogicMsg_pb::GunInfo> star_up;
};

}  // namespace korvane
