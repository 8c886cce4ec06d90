#pragma once

#include <cstdint>
#include <string>

#include "app/Prelude.h"
#include "app/face/Request.h"
#include "app/helper/links/OtherArgs.h"
#include "app/protobuf/logic/Arena.pb.h"
#include "engine/scene/Layer.h"

namespace korvane {

/// Another player's heroes and carriers, read-only. His records go into the managers' copies for a viewed player,
/// which leave the player's own alone, and the roster, the hero sheet and the carrier list show them in their
/// read-only forms; a hero opens his sheet, and back closes it before it leaves the scene.
class OtherScene : public Layer {
public:
    enum Tab { Heroes = 1, Carriers = 2 };

    explicit OtherScene(OtherArgs args);

protected:
    void onEnter() override;

private:
    void getFullInfor(const LogicMsg_pb::PlayerFullInfo& info);
    void initTab(int tab);
    void onHeroClick(std::int64_t hero_id);
    void closeSheet();
    void onBack();

    std::int64_t account_id;
    std::string back_scene;
    int tab = 0;
    Ref<Panel> root;
    Ref<Node> tab_bar;
    Ref<Node> background;
    Ref<Node> hero_list;
    Ref<Node> carrier_list;
    Ref<Node> sheet;
    Request<LogicMsg_pb::PlayerFullInfo> request;
};

}  // namespace korvane
