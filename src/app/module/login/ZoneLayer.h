#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/component/RecordView.h"
#include "app/module/login/Zone.h"
#include "engine/scene/Layer.h"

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
    /// An entry of the column of big zones.
    struct BigZone {
        int page = 0;
        std::string name;
    };
    using BigZones = RecordView<BigZone>;
    struct Section {
        std::vector<LoginZone> zones;
        /// A picture, or empty.
        std::string title;
    };

    void onEnter() override;
    void onBigZoneResp(const WebReply& reply);
    void addPage(int page, const std::string& name);
    void showBigZone(Widget& entry, const BigZone& big_zone);
    /// Empty when the entry is off screen.
    Ref<Node> entryOf(int page);
    void onBigZoneClick(int page);
    void getZoneList(int page);
    void onZoneResp(int page, const WebReply& reply);
    void showZones(int page);
    void doShowZones(const std::vector<LoginZone>& list, double top);
    double rowsHeight(const Section& section) const;
    void onZoneClick(const LoginZone& zone);
    void leave(const std::optional<LoginZone>& zone);

    std::string account;
    std::map<int, std::vector<Section>> pages;
    Ref<Node> main_node;
    Ref<BigZones> listview_zone;
    std::vector<BigZone> entries;
    Ref<ScrollView> scroll_zone;
    Kept<Widget> zone_template;
    /// The page whose entry is lit; absent before the first choice.
    std::optional<int> chosen_page;
};

}  // namespace korvane
