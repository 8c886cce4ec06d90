#pragma once

#include "app/module/purchase/PurchaseBox.h"

namespace korvane {

/// Sells once or ten times in a row, each request after the reply to the last. The server may multiply what it gives.
class ChainPurchaseBox : public PurchaseBox {
protected:
    ChainPurchaseBox(const Goods& goods, Answer<void()> close_callback);

    virtual void onBtnUse() { buy(1); }
    void onBuyResp(const Reply& reply) override;

private:
    void buy(int times);
    void enableButtons(bool on);
    void showCrit(int multiplier);

    /// The purchases that are to follow the one under way.
    int to_continue = 0;
};

}  // namespace korvane
