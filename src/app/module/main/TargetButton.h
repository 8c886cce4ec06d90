#pragma once

#include <optional>
#include <string>

#include "app/Prelude.h"
#include "app/csv/rows/ShortrunContentRow.h"
#include "app/net/Reply.h"
#include "engine/scene/Node.h"

namespace korvane {

/// The city's button that shows the next short-term target. It moves the server's flag past those that are reached.
class TargetButton : public Object {
public:
    explicit TargetButton(Ref<Node> img_target);

    void shortTargetCheck();

private:
    void moveOnTo(int target_id);
    void shortTargetResp(const Reply& reply);
    void draw(const ShortrunContentRow& target) const;

    Ref<Node> img_target;
    std::optional<int> last_sent;
    /// The reply has come ahead of the flag's push.
    bool awaits_flag = false;
};

}  // namespace korvane
