#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/component/LongToucher.h"
#include "app/component/RecordView.h"
#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/helper/links/AuctionArgs.h"
#include "app/module/auction/AuctionBook.h"

namespace korvane {

/// The bid on one auctioned listing: its price, leader and countdown, the player's bid in steps of the raise, the fee
/// and the bids grouped by round. It keeps its own copy of the listing, which pushes and its bid replies change.
class AuctionLayer : public PopupLayer {
public:
    AuctionLayer(AuctionArgs::Kind kind, AuctionListing listing);

    /// A line of the log: a round's header or a bid.
    struct LogLine {
        int round = 0;
        std::optional<LogicMsg_pb::AuctionLog> bid;
        /// Of the bids in its round, from 0.
        int place = 0;
    };

protected:
    void onEnter() override;

private:
    using Log = RecordView<LogLine>;

    void onLog(const LogicMsg_pb::AuctionLogList& log);
    void onOffer(const LogicMsg_pb::AuctionInfo& reply);
    void onChange(const LogicMsg_pb::AuctionInfo& change);
    void appendBid(const LogicMsg_pb::AuctionLog& bid);
    void showStatus();
    void showBid();
    void scrollLogDown();
    void fillLogLine(Widget& row, const LogLine& line) const;
    bool step(bool up);

    AuctionArgs::Kind kind;
    /// The pop-up's own copy of the listing, which pushes and bid replies change.
    AuctionListing auction_info;
    BidPrice my_price;
    std::int64_t my_account = 0;
    bool closed = false;
    Ref<Widget> root;
    /// The widest that the bid's amount grows.
    double bid_width = 0;
    Ref<Log> log_list;
    std::vector<LogLine> lines;
    Request<LogicMsg_pb::AuctionLogList> log_request;
    Request<LogicMsg_pb::AuctionInfo> offer_request;
    LongToucher plus;
    LongToucher minus;
};

}  // namespace korvane
