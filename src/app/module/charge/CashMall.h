#pragma once

#include <map>
#include <optional>

#include "app/component/RecordView.h"
#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/helper/links/ShopArgs.h"
#include "app/module/charge/CashMallRules.h"
#include "app/protobuf/config/Shop.pb.h"
#include "app/protobuf/logic/Promotion.pb.h"
#include "app/system/sdk/SdkScreens.h"

namespace korvane {

/// The cash mall: packs that the server lists with the purchases left to the player, bought with real money, and,
/// where the edition sells them, the services that run for a number of days. While open it is the screen that the
/// kit reports payments to.
class CashMall : public PopupLayer, public ChargeScreen {
public:
    explicit CashMall(CashMallArgs args);

    /// Acted on a second later, on the newest result held by then.
    void onResult(PayResultCode code, const std::string& message, const HostTable& info) override;

    /// The services page is the edition's, and no phone store of the other kind sells it.
    static bool sellsServices();

protected:
    void onEnter() override;
    void onExit() override;

private:
    using Packs = RecordView<ConfigMsg_pb::ConfigCalVineShop>;
    using Services = RecordView<cashmall::Service>;
    enum class Page { Packs, Services };

    void showPage(Page page);
    void onPackList(const ConfigMsg_pb::ConfigCalVineShopList& list);
    void fillPack(Widget& cell, const ConfigMsg_pb::ConfigCalVineShop& pack) const;
    void choosePack(const ConfigMsg_pb::ConfigCalVineShop& pack);
    void showDetail();
    void onServiceList(const LogicMsg_pb::SubInfoList& running);
    void fillService(Widget& cell, const cashmall::Service& service);
    void chooseDays(int sub_id, int days);
    /// Asks first, naming what is bought.
    void confirmOrder(const cashmall::Offer& offer, const std::string& name);
    void order(const cashmall::Offer& offer);
    void askAgain();
    void actOnResult();

    Page page = Page::Packs;
    /// The pack whose contents show, by recharge id.
    std::optional<int> chosen_pack;
    /// The period chosen on each service, by `sub_id`; the shortest until the player picks another.
    std::map<int, int> chosen_days;
    PayResultCode newest_result{};

    Ref<Node> root;
    Ref<Button> btn_pack;
    Ref<Button> btn_service;
    Ref<Widget> panel_pack;
    Ref<Widget> panel_service;
    Ref<Widget> panel_detail;
    Ref<Packs> list_pack;
    Ref<Services> list_service;

    Request<ConfigMsg_pb::ConfigCalVineShopList> pack_query;
    Request<LogicMsg_pb::SubInfoList> service_query;
};

}  // namespace korvane
