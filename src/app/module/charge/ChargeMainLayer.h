#pragma once

#include <optional>
#include <vector>

#include "app/component/RecordView.h"
#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/helper/links/ShopArgs.h"
#include "app/protobuf/config/Shop.pb.h"
#include "app/system/sdk/SdkScreens.h"

namespace korvane {

class PageArrow;
class PropertyView;

/// The top-up screen: the player's VIP progress over either the products, bought with real money through the
/// publisher's kit, or the VIP page, with each level's privileges and its gift for diamonds. While open it is the
/// screen that the kit reports payments to.
class ChargeMainLayer : public PopupLayer, public ChargeScreen {
public:
    explicit ChargeMainLayer(ChargeArgs args);

    /// Acted on a second later, on the newest result held by then.
    void onResult(PayResultCode code, const std::string& message, const HostTable& info) override;

    using View = ChargeArgs::View;

protected:
    void onEnter() override;
    void onExit() override;

private:
    using Products = RecordView<ConfigMsg_pb::ConfigRecharge>;

    /// Shows the panel of the view and draws the header again.
    void initView(View view);
    void drawHeader();
    void onBtnView();

    void onRechargeList(const ConfigMsg_pb::ConfigRechargeList& list);
    /// Lays the cell's band, where its product takes taps, and its card within it.
    void placeBand(Widget& cell, int place);
    void fillProduct(Widget& cell, const ConfigMsg_pb::ConfigRecharge& product) const;
    void onProduct(const ConfigMsg_pb::ConfigRecharge& product);
    /// The line of products at the top of the list.
    int topLine() const;
    void stepProducts(bool down);
    void showProductArrows();

    void showVipSpecial(int level);
    void showGift(const ConfigMsg_pb::ConfigShop* gift);
    void onVipArrow(bool is_left);
    void onShopList(const ConfigMsg_pb::ConfigShopList& shop);
    void onBtnBuyGift(Ref<Widget> button);
    void onGiftBought();

    void actOnResult();

    View type;
    int special_vip;
    bool show_frist = true;
    std::vector<ConfigMsg_pb::ConfigShop> item_list;
    std::optional<ConfigMsg_pb::ConfigRechargeList> recharge_list;
    /// The gift whose page is shown, if it has one.
    std::optional<ConfigMsg_pb::ConfigShop> gift_shown;
    PayResultCode newest_result{};

    Ref<Node> root;
    Ref<Widget> panel_charge;
    Ref<Widget> panel_vip;
    Ref<Button> btn_view;
    Ref<Products> list_charge;
    Ref<PageArrow> product_arrows;
    Ref<PageArrow> vip_arrows;
    Ref<PropertyView> property;
    Ref<ListView> list_gift;
    Ref<Button> btn_buy;

    Request<ConfigMsg_pb::ConfigRechargeList> recharge_query;
    /// Its reply is heard with the lists that others ask for.
    Request<void> shop_query;
    Request<void> gift_buy;
};

}  // namespace korvane
