#pragma once

#include "app/helper/links/PurchaseArgs.h"
#include "app/module/purchase/PurchaseBox.h"

namespace korvane {

/// Sells energy for diamonds, one purchase at a time.
class AddEnergy : public PurchaseBox {
public:
    explicit AddEnergy(AddEnergyArgs args);

protected:
    Terms terms() const override;
    void onBuyResp(const Reply& reply) override;

private:
    void onBtnUse();
};

}  // namespace korvane
