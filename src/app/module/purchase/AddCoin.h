#pragma once

#include "app/helper/links/PurchaseArgs.h"
#include "app/module/purchase/ChainPurchaseBox.h"

namespace korvane {

/// Sells coins for diamonds.
class AddCoin : public ChainPurchaseBox {
public:
    explicit AddCoin(AddCoinArgs args);

protected:
    Terms terms() const override;
    void onEnter() override;
    void onBtnUse() override;
    void onPopClose() override;

private:
    /// Whether the tutorial points at the button.
    bool checkGuide(std::string_view button);
};

}  // namespace korvane
