#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/Prelude.h"
#include "app/component/RecordView.h"
#include "app/global/HeroManager.h"
#include "app/helper/links/OtherArgs.h"
#include "app/protobuf/logic/Arena.pb.h"
#include "app/protobuf/logic/Arsenal.pb.h"
#include "app/system/Request.h"
#include "engine/scene/Layer.h"

namespace korvane {

/// Another player's heroes and carriers, read-only. His records go into the managers' copies for a viewed player,
/// which leave the player's own alone; a hero opens his sheet, and back closes it before it leaves the scene.
class OtherScene : public Layer {
public:
    enum Tab { Heroes = 1, Carriers = 2 };

    explicit OtherScene(OtherArgs args);

protected:
    void onEnter() override;

private:
    using HeroCards = RecordView<HeroListRow>;
    using CarrierCards = RecordView<LogicMsg_pb::CarrierInfo>;

    void onFullInfoResp(const LogicMsg_pb::PlayerFullInfo& info);
    void initTab(int tab);
    void fillHero(Widget& card, const HeroListRow& row) const;
    void fillCarrier(Widget& card, const LogicMsg_pb::CarrierInfo& carrier) const;
    void onHeroClick(const HeroListRow& row);
    void closeSheet();
    void onBack();

    std::int64_t account_id;
    std::string back_scene;
    int tab = 0;
    Ref<Panel> root;
    Ref<Node> tab_bar;
    Ref<HeroCards> hero_list;
    Ref<CarrierCards> carrier_list;
    Ref<Node> sheet;
    Request<LogicMsg_pb::PlayerFullInfo> request;
};

}  // namespace korvane
