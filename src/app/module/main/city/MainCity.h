#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Prelude.h"
#include "app/face/Request.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/config/Reward.pb.h"
#include "engine/scene/Layer.h"
#include "engine/widget/Image.h"
#include "engine/widget/ScrollView.h"

namespace korvane {

class MainAnniversary;
class MainCityHen;
class MainCityHero;
class MainCityPigeon;
struct CityBuilding;

/// The scrolling picture of the player's base, with the buildings that lead to features and the life between them.
class MainCity : public Layer {
public:
    MainCity();
    ~MainCity() override;

    /// The heroes' figures that have come out so far.
    std::vector<Ref<Node>> getHeros() const;

    /// Holds "scrollview", and the buildings at paths such as "scrollview/parallax/panel_middle/img_shop".
    const Ref<Node> main_node;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void buildLayers();
    void buildBuildings();
    void liftSigns();
    /// With its sign.
    void showBuilding(std::string_view name, bool shown);
    void buildCritters();
    void pollBuildings();

    Ref<Image> nodeOf(const CityBuilding& building) const;
    static bool isBuildingOpen(const CityBuilding& building);
    static std::string buildingOpenImg(const Node& node);
    void showOpen(const CityBuilding& building);
    void onBtnClick(const CityBuilding& building);
    void playOpening(const CityBuilding& building);
    void sendBuildingFlags();
    void onClientFlagSetResp(int sent_flags);
    void onClientFlagSetEnd(RequestEnd end, int sent_flags);

    void onElementClick(Ref<Node> element);
    void onPointGetResp(const Base_pb::Int32IDValue& claim, const Vec2& place);
    void onActivityObjClick();
    void onCityRewardResp(const ConfigMsg_pb::MissionRewardList& rewards);

    const Ref<ScrollView> scroll_view;
    Ref<Node> panel_middle;
    /// The signs of the buildings of the middle layer, in front of what walks past them.
    Ref<Node> panel_signs;
    /// Holds the word that it sent.
    Request<void, int> client_flags{this, GameCmd_pb::CLIENT_FLAG_SET, &MainCity::onClientFlagSetResp};
    /// The bits that stay requested if that word is refused.
    int accepted_flags = 0;
    /// Holds where the find was made, in the middle layer.
    Request<Base_pb::Int32IDValue, Vec2> find{this, GameCmd_pb::CITY_POINT_GET, &MainCity::onPointGetResp};
    Request<ConfigMsg_pb::MissionRewardList> city_reward{this, GameCmd_pb::CITY_REWARD_GET,
                                                         &MainCity::onCityRewardResp};

    std::unique_ptr<MainCityPigeon> city_pigeon_manager;
    std::unique_ptr<MainCityHen> city_hen_manager;
    std::unique_ptr<MainCityHero> city_hero_manager;
    std::unique_ptr<MainAnniversary> anniversary_manager;
};

}  // namespace korvane
