#pragma once

#include <optional>
#include <vector>

#include "app/comm/GunGrowth.h"
#include "app/component/DrawnRecord.h"
#include "app/face/Request.h"
#include "app/global/Record.h"
#include "app/protobuf/logic/Arsenal.pb.h"
#include "engine/scene/Node.h"

namespace korvane {

/// The remodel tab: a gun's parts, each raising one or two values towards caps that can be raised in turn. It shows
/// the parts on the gun with a hint on those worth working on, the chosen part's values and caps, and the price of
/// what the part offers; the server decides the new values. It follows the gun, and its price and hints the items.
class GunRemodel : public Node {
public:
    explicit GunRemodel(Record<LogicMsg_pb::GunInfo> gun);

protected:
    void onEnter() override;
    void onExit() override;

private:
    struct Part {
        int position = 0;
        GunRemodelRow row;
        std::vector<int> attr_types;
        std::vector<int> values;
        std::vector<int> limits;
        GunGrowth::Position offer;
    };

    std::optional<Part> partAt(int position) const;
    std::vector<Part> parts() const;
    /// 1 a remodel that can be paid, 2 a cap raise, 3 a remodel that cannot, 4 complete.
    static int rankOf(const Part& part);
    /// Follows the weapon manager: the parts, the chosen part's values, rolling up, and its price once a write has
    /// changed the gun.
    void redraw();
    void drawPanel(const Part& part, bool opening);
    void growPanel(Ref<Node> panel);
    void setHints();
    void select(int position);
    void drawEffect(bool roll);
    void drawCost();
    void onBtnRemodel(Ref<Widget> button);
    void onRemodelResp(const LogicMsg_pb::GunInfo& reply);
    void onRemodelFailure(RequestEnd end, int error);

    Record<LogicMsg_pb::GunInfo> gun;
    DrawnRecord drawn;
    Ref<Panel> root;
    int update_pos = 0;
    /// The first selection, 0.8 s after opening, has been made; the cost and its button show from then on.
    bool init_showed = false;
    /// The item of the price last shown, and what is missing of it.
    std::optional<std::pair<int, int>> current_cost_item;
    std::vector<Size> full_sizes;
    Request<LogicMsg_pb::GunInfo, int> remodel;
    Request<LogicMsg_pb::GunInfo, int> raise_caps;
};

}  // namespace korvane
