#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/component/RecordView.h"
#include "app/face/Request.h"
#include "app/helper/links/AuctionArgs.h"
#include "app/module/auction/AuctionBook.h"
#include "engine/scene/Layer.h"

namespace korvane {

class AuctionLayer;
class TopBar;

/// The auction house: the listings sorted by a column, own bids on top, the chosen listing's detail, and one button
/// that bids on it or buys it. The server pushes every change while the scene is open; leaving tells it.
class AuctionScene : public Layer {
public:
    explicit AuctionScene(AuctionArgs args);

    /// One line of the list: a listing, or the separator after the own bids.
    struct Line {
        std::optional<AuctionListing> listing;
    };

protected:
    void onEnter() override;
    void onExit() override;

private:
    using Rows = RecordView<Line>;

    bool medalKind() const { return args.auction_type == AuctionArgs::Kind::Medal; }
    void onList(const LogicMsg_pb::AuctionInfoList& list);
    void onChange(const LogicMsg_pb::AuctionInfo& change);
    void onBuy(const std::int64_t& id);
    void onSort(const std::string& key);
    /// Shows the book again, keeping the chosen listing while it is listed.
    struct Flash {
        std::int64_t id;
        /// A new listing flashes whole, a changed one its price.
        bool whole_row;
    };
    void rebuild(std::optional<Flash> flashing = {});
    void popRowsIn(int count);
    void fillRow(Widget& row, const Line& line, int place) const;
    void select(std::optional<std::int64_t> id, bool tapped);
    void showDetail();
    /// The common kind's auctioneer beside the detail.
    void showAuctioneer();
    void tickTimes();
    void onAction();
    void onBack();
    void runGuide();

    AuctionArgs args;
    /// The listings in display order.
    AuctionBook auction_list;
    std::int64_t my_account = 0;
    Ref<Widget> root;
    Ref<Rows> list;
    Ref<Node> label_none;
    Ref<TopBar> bar;
    /// The listing of the selected row.
    std::optional<std::int64_t> cur_auction_row;
    std::optional<std::int64_t> default_show_id;
    bool first_fill = true;
    /// The player has tapped a row; the tutorial follows it.
    bool buy = false;
    bool bought = false;
    Request<LogicMsg_pb::AuctionInfoList> list_request;
    Request<void, std::int64_t> buy_request;
    Ref<AuctionLayer> bid_popup;
};

}  // namespace korvane
