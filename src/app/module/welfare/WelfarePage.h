#pragma once

#include <optional>

#include "app/component/RecordView.h"
#include "app/module/welfare/WelfareRules.h"
#include "engine/scene/Node.h"

namespace korvane {

class WelfareLayer;

/// One tab's page of the welfare screen, on its panel of the screen's layout. It lives as long as the screen, reads
/// the player's records when it is drawn, and credits each claim to the row of the request that was sent.
class WelfarePage : public Object {
public:
    WelfarePage(Ref<WelfareLayer> frame, Ref<Node> panel) : frame(std::move(frame)), panel(std::move(panel)) {}

    /// The screen has entered.
    virtual void enter() {}
    /// Its tab was tapped, and the panel shows: the page draws itself again.
    virtual void open() {}

protected:
    /// Whether the screen shows this page.
    bool shown(int page) const;

    /// Scrolls a list of claims to where it stands first.
    template <class Record>
    static void listviewWiseLocate(RecordView<Record>& list, std::optional<int> first_claimable,
                                   std::optional<int> first_locked) {
        const auto start = welfare::listStart(first_claimable, first_locked);
        switch (start.kind) {
            case welfare::ListStart::Kind::Top: list.scrollToPlace(0); break;
            case welfare::ListStart::Kind::Place: list.scrollToPlace(start.place, 0.1); break;
            case welfare::ListStart::Kind::Bottom: list.jumpToPercent(100); break;
        }
    }

    Ref<WelfareLayer> frame;
    Ref<Node> panel;
};

}  // namespace korvane
