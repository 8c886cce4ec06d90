#pragma once

#include "app/Prelude.h"
#include "app/face/Request.h"
#include "app/protobuf/logic/Arena.pb.h"

/// The pop-ups of the evening tournament.
namespace korvane {

/// One seat: the player's line-up against its holder's, and the button that takes or challenges it.
struct ArenaSelectArgs {
    static constexpr auto kScreen = "ArenaSelect";
    LogicMsg_pb::TourPlayerInfo seat;
    /// The tournament's request, which shows the challenge's outcome after the pop-up has closed.
    SendThrough<> challenge;
    /// After a challenge has been sent.
    Answer<void()> on_challenge;
};

/// A bet on a seat's holder.
struct ArenaQuizArgs {
    static constexpr auto kScreen = "ArenaQuiz";
    LogicMsg_pb::TourPlayerInfo seat;
};

/// The ranking of the last tournament.
struct ArenaRankArgs {
    static constexpr auto kScreen = "ArenaRank";
};

}  // namespace korvane
