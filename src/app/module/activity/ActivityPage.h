#pragma once

#include <string>

#include "app/comm/PromotionRules.h"
#include "engine/scene/Layer.h"
#include "engine/widget/Panel.h"

namespace engine {
class ListView;
class Text;
}  // namespace engine

namespace korvane {

class ActivityLayer;

/// One page of the events hub, built for the event of one key as the session holds it, which it follows. It lives
/// until the hub shows another page; what must outlast it (a claim's reply, a delayed reward) belongs to the hub.
class ActivityPage : public Layer {
public:
    ActivityPage(Ref<ActivityLayer> hub, std::string key);

    const std::string& key() const { return event_key; }
    /// The city counted a purchase that the event's record does not show yet.
    virtual void onPurchaseCounted(CityPurchase /*kind*/) {}

protected:
    void onEnter() override;
    /// The session's events have changed while the page shows one that is still held: shows it again where the page
    /// follows it.
    virtual void onRecord() {}
    /// The event as the session has it now.
    const Promotion& event() const;
    /// The layout of the page, in the hub's page area.
    Ref<Panel> load(std::string_view file);

    /// Keeps the label counting down to the event's end, every second until it has passed.
    void endCountdown(Ref<Text> label) const;
    /// The assistant in place of the hub's figure, in the page's "panel_cat/panel_xiaozhushou".
    void showXiaoZhuShou();
    /// Appends an icon with its count to the strip for each reward.
    static void addRewardIcons(Ref<ListView> list, const ConfigMsg_pb::MissionRewardList& rewards, double scale = 0.8);
    /// Fits a strip of fewer than four icons to them, or gives it the kit's overflow arrow.
    static void fitIcons(Ref<ListView> list, bool centre = false);

    Ref<ActivityLayer> hub;
    Ref<Panel> root;

private:
    /// Shows the event again whenever the session's events change, while the page's own is still among them.
    void getActivityChangeResp();

    std::string event_key;
};

}  // namespace korvane
