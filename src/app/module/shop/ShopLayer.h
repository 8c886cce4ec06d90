#pragma once

#include <optional>

#include "app/component/RecordView.h"
#include "app/face/Request.h"
#include "app/helper/links/ShopArgs.h"
#include "app/protobuf/config/Shop.pb.h"
#include "engine/scene/Layer.h"
#include "engine/widget/Text.h"

namespace LogicMsg_pb {
class ItemBuyReq;
}  // namespace LogicMsg_pb

namespace korvane {

class RankButtonManager;
struct RankButton;
struct ShopTab;

/// One shop with the tab strip of all: its goods with price and stock, the balance of its currency, the countdown
/// to the server's renewal and, in four shops, a paid renewal. Goods, prices and stock are the server's.
class ShopLayer : public Layer {
public:
    using Goods = RecordView<ConfigMsg_pb::ConfigShop>;

    explicit ShopLayer(ShopArgs args);

    int shownType() const { return shop_type; }
    /// The last list shown, if any.
    const std::optional<ConfigMsg_pb::ConfigShopList>& shownList() const { return item_list; }

protected:
    void onEnter() override;

private:
    void createTabs();
    void onTabClick(const RankButton& button);
    bool tabCheck(const RankButton& button) const;
    void init(int type);
    void askList();
    void updateRefreshTimes();
    void updateToken();
    void showBalance();
    void startRefreshCountdown(int refresh_time);
    void onCountdownTick();
    bool answersItsShop(const ConfigMsg_pb::ConfigShopList& list) const;
    void showItemList(const ConfigMsg_pb::ConfigShopList& list);
    void fillCell(Widget& cell, const ConfigMsg_pb::ConfigShop& good);
    void onHandRefresh();
    void onBtnBuy(const ConfigMsg_pb::ConfigShop& good);
    void onItemShopListResp(const ConfigMsg_pb::ConfigShopList& list, const int& type);
    void onListFailed(RequestEnd end, const int& type);
    void onRefreshResp(const ConfigMsg_pb::ConfigShopList& list, const int& type);
    void onItemBuyResp(const LogicMsg_pb::ItemBuyReq& bought);
    void runGuide();

    int shop_type;
    bool single_open;
    bool show_only;
    std::optional<int> last_refresh_time;
    /// The time of renewal for which the renewed list was asked.
    std::optional<int> renewal_asked;
    std::optional<ConfigMsg_pb::ConfigShopList> item_list;
    Ref<Node> root;
    Ref<RankButtonManager> tabs;
    Ref<Goods> comm_goods;
    Ref<Goods> black_goods;
    Ref<Goods> cur_panel;
    Ref<Node> token_icon;
    Ref<Node> token_field;
    Ref<Text> token_label;
    Ref<Text> time_label;
    Ref<Widget> img_refresh;
    Ref<Text> refresh_times;
    Request<ConfigMsg_pb::ConfigShopList, int> list_request;
    Request<ConfigMsg_pb::ConfigShopList, int> refresh_request;
};

}  // namespace korvane
