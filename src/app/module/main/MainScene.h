#pragma once

#include <memory>
#include <optional>

#include "app/Prelude.h"
#include "app/face/Request.h"
#include "app/helper/links/CityScreen.h"
#include "app/net/Reply.h"
#include "app/protobuf/config/Shop.pb.h"

namespace LogicMsg_pb {
class FactoryInfo;
}

namespace korvane {

class CityGuide;
class MainLayout;
class MainMessage;
class TargetButton;
class TopBar;

/// The city: the player stands here after each login, and comes back from every feature. The scene joins the map, the
/// screen of buttons and the tutorial, whose classes are in "app/module/main/".
class MainScene : public CityScreen {
public:
    MainScene();
    ~MainScene() override;

    void checkGuide() override;
    void checkRed();
    void onReflashVip();

protected:
    void onEnter() override;
    void onTransitionEnd() override;
    void onExit() override;

private:
    void addListens();
    void askForName();
    void onNamed(const std::string& name);
    void onIdle();
    void onLevelRose();
    void greet();
    void onItemShopList(const ConfigMsg_pb::ConfigShopList& shop);
    void getFactoryInfoResp(const LogicMsg_pb::FactoryInfo& info);

    Ref<Node> main_node;
    Ref<Node> main_map;
    Ref<TopBar> top_bar;
    std::unique_ptr<MainLayout> main_layout;
    std::unique_ptr<MainMessage> messages;
    std::unique_ptr<CityGuide> city_guide;
    std::unique_ptr<TargetButton> target_button;
    std::optional<ConfigMsg_pb::ConfigShopList> vip_list;
    // Their replies are heard with those that others asked for.
    Request<> vip_shop;
    Request<> factory_info;
};

}  // namespace korvane
