/*
 * Builds the shop chooser from a table that ties each named button of the layout to a shop type. A
 * tap passes its type to on_chosen only after shopTabOf finds the shop and shopTabCheck lets it
 * through. On entering, the layer spotlights the button that the current guide step calls for.
 */
#include "app/module/shop/ShopListLayer.h"

#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/ParticleHelper.h"
#include "app/hints/guide/GuideManager.h"
#include "app/hints/guide/GuideRules.h"
#include "app/module/shop/ShopTabs.h"
#include "engine/widget/Button.h"

namespace korvane {
namespace {

using namespace ConfigMsg_pb;

struct Choice {
    const char* button;
    ShopTypes type;
};

/// "black_shop" has long opened the remote arena's shop.
constexpr Choice kChoices[] = {
    {"nice_shop", SHOP_TYPE_NICE},     {"equip_shop", SHOP_TYPE_EQUIP}, {"black_shop", SHOP_TYPE_REMOTE_ARENA},
    {"league_shop", SHOP_TYPE_LEAGUE}, {"honor_shop", SHOP_TYPE_HONOR}, {"tower_shop", SHOP_TYPE_TOWER},
};

constexpr int kGuideNice = 118;
constexpr int kGuideEquip = 114;
constexpr int kGuideHonor = 138;

}  // namespace

ShopListLayer::ShopListLayer(Answer<void(int)> chosen) : on_chosen(std::move(chosen)) {
    name("ShopListLayer");
    root = Layouts::loadJson(*this, "ShopList.csb");
    for (const auto& [button_name, type] : kChoices) {
        const auto button = root->child<Button>(button_name);
        helper::layout::addChildCenter(button, helper::particle::create("particle/ui/shop_icon_star2"), {0, -60});
        // The type is copied into the handler, which runs long after the loop's own variables are
        // gone.
        button->onTouch(ClickServices::commClickHandler(this, [this, type = type] {
            // A refusal is explained by shopTabCheck, so nothing more is done here.
            if (const auto* tab = shopTabOf(type); tab && shopTabCheck(*tab)) on_chosen(type);
        }));
    }
}

void ShopListLayer::onEnter() {
    Layer::onEnter();
    // An empty step equals none of the constants, so no spotlight is made then.
    const auto step = state::guide().checkGuide({kGuideNice, kGuideEquip, kGuideHonor});
    if (step == kGuideNice) {
        state::guide().makeMask(*this, root->child("nice_shop"), {.delay = 0.5});
    } else if (step == kGuideEquip) {
        state::guide().makeMask(*this, root->child("equip_shop"), {.delay = 0.5});
    } else if (step == kGuideHonor && guide::honourHeroToBuy()) {
        state::guide().makeMask(*this, root->child("honor_shop"), {.delay = 0.5});
    }
}

}  // namespace korvane
