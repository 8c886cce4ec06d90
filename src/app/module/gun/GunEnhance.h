#pragma once

#include <map>
#include <optional>

#include "app/comm/GunGrowth.h"
#include "app/comm/GunUtil.h"
#include "app/component/DrawnRecord.h"
#include "app/face/Request.h"
#include "app/global/Record.h"
#include "app/protobuf/logic/Arsenal.pb.h"
#include "engine/scene/Node.h"

namespace korvane {

class PropertyView;

/// The enhance tab: the gun's values now and one level on, that level's price, one enhance per tap, and from VIP 2
/// an automatic run that sends the next request half a second after each good reply, until something stops it. It
/// follows the gun, and its price the coins and items that pay for it.
class GunEnhance : public Node {
public:
    explicit GunEnhance(Record<LogicMsg_pb::GunInfo> gun);

protected:
    void onEnter() override;
    void onExit() override;

private:
    GunRow row() const;
    GunUtil::Expend price() const;
    /// Follows the weapon manager: the price and the values again once a write has changed the gun.
    void redraw();
    void drawCost(bool animate = false);
    void drawAttributes();
    void enhanceOnce();
    void onAuto();
    void startAuto();
    void stopAuto();
    void onEnhanceResp(const LogicMsg_pb::GunInfo& reply);
    void onEnhanceFailure(RequestEnd end);
    void afterShortage();
    void checkGuide();

    Record<LogicMsg_pb::GunInfo> gun;
    DrawnRecord drawn;
    Ref<Panel> root;
    Ref<PropertyView> left;
    Ref<PropertyView> right;
    bool is_in_auto = false;
    /// By attribute type, as last drawn.
    std::optional<std::map<int, double>> properties;
    Request<LogicMsg_pb::GunInfo> enhance;
};

}  // namespace korvane
