#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/animation/Armature.h"
#include "engine/widget/Button.h"

namespace korvane {

/// The first-hero choice of an account without a role. It creates the role and then logs in again.
class RoleSelect : public PopupLayer {
public:
    RoleSelect(std::string account, int zone_id);

    /// True when the server has been asked for the role, and false when it has refused.
    Signal<bool> awaiting_server;

private:
    /// One hero's frame. Its door hides the portrait when it is down, and then carries the figure.
    struct Bay {
        int hero_type = 0;
        Ref<Widget> panel;
        Ref<Node> door;
        Ref<Image> dock;
        Ref<Node> name;
        Ref<Armature> figure;
        Vec2 lowered;

        Vec2 raised() const { return lowered + Vec2(0, door->size().height); }
    };

    void init();
    void onEnter() override;
    void initShow();
    void onRoleClick(std::size_t index);
    void onDoorDown(const Bay& bay);
    void onBtnStart();
    void onCreatePlayerResp();

    std::string account;
    int zone_id;
    Request<> create_player{this, GameCmd_pb::CREATE_PLAYER, &RoleSelect::onCreatePlayerResp, {.block = true}};
    Ref<Node> main_node;
    Ref<Button> btn_start;
    std::vector<Bay> bays;
    std::optional<std::size_t> cur_index;
};

}  // namespace korvane
