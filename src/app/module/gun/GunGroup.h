#pragma once

#include <vector>

#include "app/component/DockView.h"
#include "app/csv/rows/GunGroupRow.h"
#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/helper/links/ArsenalArgs.h"

namespace LogicMsg_pb {
class PlayerFullInfo;
}

namespace korvane {

/// A gun set: its guns with their stars and its bonus at each star, marking those that hold because every gun of
/// it is owned at that star or above. The player's own view shows the sets of a gun and shares one to chat; a shared
/// set opened from chat shows the sharer's guns.
class GunGroup : public PopupLayer {
public:
    explicit GunGroup(GunGroupArgs args);

protected:
    void onEnter() override;

private:
    void buildOwnView();
    /// The sets of guns, a card to each, in a dock.
    using Sets = DockView<std::vector<GunGroupRow>>;

    void buildSeveral(const std::vector<std::vector<GunGroupRow>>& sets);
    void drawSet(const std::vector<GunGroupRow>& rows, Ref<Node> panel, bool other);
    void onShare(int group_id, Ref<Widget> button);
    void onPlayerFullInfoResp(const LogicMsg_pb::PlayerFullInfo& info);

    std::int64_t id = 0;
    std::int64_t account_id = 0;
    /// Opened from chat on a set that another player shared.
    bool share_in = false;
    Ref<Panel> root;
    Request<void> share;
    Request<LogicMsg_pb::PlayerFullInfo> full_info;
};

}  // namespace korvane
