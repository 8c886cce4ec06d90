#pragma once

#include <functional>

#include "app/face/Request.h"
#include "app/module/treasure/DrawResult.h"

namespace Base_pb {
class Int32IDValueArray;
}

namespace korvane {

/// A weapon chest's draw: the price line says what another draw of the same size costs, free or with tickets, and
/// again opens the chest once more.
class ChestResult : public DrawResult {
public:
    /// The name under which the chest screen keeps it.
    static constexpr auto kName = "treasure_layer";

    explicit ChestResult(DrawResultArgs args);

private:
    void showTexts() override;
    void buyAgain() override;
    void onOk() override;
    void onReply(const Base_pb::Int32IDValueArray& reply);

    /// The chest's type, 1 to 3.
    int type;
    Answer<void()> on_redraw;
    Answer<void()> on_sure;
    Answer<void()> on_guide_back;
    Request<Base_pb::Int32IDValueArray> chest_draw;
};

}  // namespace korvane
