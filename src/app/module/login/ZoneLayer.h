#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/module/login/Zone.h"
#include "engine/scene/Layer.h"
#include "engine/widget/ListView.h"

namespace korvane {

/// The zone list: a column of pages, and the zones of the selected page beside it.
class ZoneLayer : public Layer {
public:
    explicit ZoneLayer(std::string account);

    /// Raised just before the layer goes: with the zone that was picked, or without one when it is closed.
    Signal<const std::optional<LoginZone>&> zone_select;

private:
    /// Big zones are the pages from 1 on.
    enum Page { kTestPage = -1, kRecommendedPage = 0 };
    struct Section {
        std::vector<LoginZone> zones;
        /// A picture, or empty.
        std::string title;
    };

    void onEnter() override;
    void onBigZoneResp(const WebReply& reply);
    void addPage(int page, const std::string& name);
    void onBigZoneClick(Ref<Node> entry, int page);
    void getZoneList(int page);
    void onZoneResp(int page, const WebReply& reply);
    void showZones(int page);
    void doShowZones(const std::vector<LoginZone>& list, double top);
    double rowsHeight(const Section& section) const;
    void leave(const std::optional<LoginZone>& zone);

    std::string account;
    std::map<int, std::vector<Section>> pages;
    Ref<Node> main_node;
    Ref<ListView> listview_zone;
    Ref<ScrollView> scroll_zone;
    Kept<Widget> zone_template;
    Ref<Node> last_bigzone;
};

}  // namespace korvane
