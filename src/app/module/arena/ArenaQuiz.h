#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/helper/links/PushArgs.h"
#include "app/helper/links/TournamentArgs.h"
#include "app/protobuf/logic/Arena.pb.h"

namespace korvane {

class EditBox;

/// What the stake field says of a typed stake: the messages to show, what the field holds after, and the stake
/// when it may be sent as it stands.
struct StakeCheck {
    std::vector<std::string> messages;
    std::string field;
    std::optional<std::int64_t> stake;
};

/// Stakes are whole coins in steps of 10000, at least one step and at most one step a level, within the coins held.
StakeCheck checkStake(std::string_view text, int level, std::int64_t coins);

/// A bet on one holder of a seat: coins typed by the player, or a fixed stake of diamonds.
class ArenaQuiz : public PopupLayer {
public:
    explicit ArenaQuiz(ArenaQuizArgs args);

    static constexpr std::int64_t kDiamondStake = 100;

protected:
    void onEnter() override;

private:
    void setLeizhu();
    void onQuizDiamond();
    void onQuiz();
    /// A bet taken: thanks, and the pop-up closes. A refused one leaves it open.
    void onQuizResp();
    /// Shows what the check says and puts its text into the field.
    StakeCheck checkField();

    ArenaQuizArgs args;
    Ref<Panel> root;
    Ref<EditBox> input;
    Request<Base_pb::Int64IDValue> guess_request;
};

}  // namespace korvane
