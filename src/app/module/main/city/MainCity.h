#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Prelude.h"
#include "engine/scene/Layer.h"
#include "engine/widget/Image.h"
#include "engine/widget/ScrollView.h"

namespace korvane {

class MainAnniversary;
class MainCityHen;
class MainCityHero;
class MainCityPigeon;
struct CityBuilding;
struct Reply;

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
    void onClientFlagSetResp(const Reply& reply);

    void onElementClick(Ref<Node> element);
    void onPointGetResp(const Reply& reply);
    void onActivityObjClick();
    void onCityRewardResp(const Reply& reply);

    const Ref<ScrollView> scroll_view;
    Ref<Node> panel_middle;
    /// The signs of the buildings of the middle layer, in front of what walks past them.
    Ref<Node> panel_signs;
    /// The word of the last `CLIENT_FLAG_SET` that went out.
    int sent_flags = 0;
    /// The bits that stay requested if that word is refused.
    int accepted_flags = 0;
    /// Where the find that awaits its reply was made, in the middle layer. The channel lets only one be under way.
    std::optional<Vec2> point_pop;

    std::unique_ptr<MainCityPigeon> city_pigeon_manager;
    std::unique_ptr<MainCityHen> city_hen_manager;
    std::unique_ptr<MainCityHero> city_hero_manager;
    std::unique_ptr<MainAnniversary> anniversary_manager;
};

}  // namespace korvane
