#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/net/Reply.h"
#include "engine/widget/ListView.h"

namespace korvane {

/// What the pop-ups share that trade diamonds for a resource: the terms of the next purchase, and a line for each one
/// made. The server keeps the counts and the price, in the player's flags.
class PurchaseBox : public PopupLayer {
protected:
    struct Goods {
        std::string_view layout;
        int cmd = 0;
        int item_id = 0;
        /// The small one, for the lines of results.
        std::string_view picture;

        // Where the layout has them.
        std::string_view panel = "panel_coin";
        std::string_view price_label = "img_bg/text_diamond";
        std::string_view yield_label = "img_bg/text_coin";
        std::string_view exclamation = "img_bg/img_exclamation";
        std::string_view introduction = "img_bg/text_introduce";

        /// Whether the right-to-left edition turns the introduction round, and aligns the results to the right.
        bool mirrored = true;
    };

    struct Terms {
        int used = 0;
        int maximum = 0;
        int fee = 0;
        int yield = 0;
        std::string introduction;
    };

    /// The derived class calls `refresh` when it has been built.
    PurchaseBox(const Goods& goods, Answer<void()> close_callback);

    virtual Terms terms() const = 0;
    /// For a good reply.
    virtual void onBuyResp(const Reply& reply) = 0;

    void onPopClose() override;

    void refresh();
    void addEventTip(int activity, std::string_view text_key);
    void sendPurchase();
    /// "Spent 20 diamonds, got 100 energy", from left to right, at the price that the player was shown.
    std::vector<Ref<Node>> describeResult(int amount) const;
    /// Counts a purchase, lists it, and shows the terms of the next.
    void addResult(const std::vector<Ref<Node>>& parts);

    const Goods goods;
    Ref<Panel> main_node;
    Request<Reply> purchase;

private:
    Ref<ListView> list_result;
    Answer<void()> close_callback;
    int buy_times = 0;
    int cost = 0;
};

}  // namespace korvane
