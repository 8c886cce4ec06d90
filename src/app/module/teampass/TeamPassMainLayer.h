#pragma once

#include <optional>
#include <vector>

#include "app/component/DockView.h"
#include "app/face/Request.h"
#include "app/protobuf/Base.pb.h"
#include "engine/scene/Layer.h"

namespace korvane {

/// The carousel of the co-op stages, each card growing and brightening as it nears the centre; the rewards of the
/// centre card, the day's runs, and the way into its rooms: the challenge hands an open stage to `open_room_list`.
class TeamPassMainLayer : public Layer {
public:
    using OpenRoomList = Answer<void(int stage)>;

    TeamPassMainLayer(OpenRoomList open_room_list, std::optional<int> stage);

    /// A place of the carousel: a stage, or a blank at either end (0), so that the end cards reach the centre.
    struct Card {
        int stage = 0;
    };

    /// The stage of the card in the centre; absent when no co-op stage is open.
    std::optional<int> currentStage() const { return current; }

protected:
    void onEnter() override;

private:
    using Cards = DockView<Card>;

    /// The carousel's places: a blank, the co-op stages by id, and a blank.
    static std::vector<Card> places();
    void fillCard(Widget& cell, const Card& card) const;
    /// The open stage with the highest level asked, the lowest id among equals.
    std::optional<int> lastOpenStage() const;
    /// Centres the card at that place of the carousel.
    void centre(int place, double seconds);
    void onRest(int first_place);
    void setCurrent(int stage);
    void shapeCards();
    void showArrows();
    void showRewards();
    void showCounters();
    void showDoubleBadge(std::int64_t server_time);
    void onBtnAdd();
    void onBtnChallenge();

    OpenRoomList open_room_list;
    Ref<Widget> root;
    Ref<Cards> cards;
    std::optional<int> asked;
    std::optional<int> current;
    Request<Base_pb::Int32ID> buy;
};

}  // namespace korvane
