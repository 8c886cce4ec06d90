#pragma once

#include <cstdint>

#include "app/face/PopupLayer.h"

namespace korvane {

/// The result of a break: the quality before and after, the power before the request and after the hero's push, and
/// the passive skill it gave. Its close leads the board on to the next layer, and the tutorial's step with it. The
/// carrier's quality result uses its layout too.
class PotentialBreak : public PopupLayer {
public:
    struct Args {
        Answer<void()> on_break;
        std::int64_t hero_id = 0;
        int potential_id = 0;
        double power_before = 0;
    };

    explicit PotentialBreak(Args args);

protected:
    void onEnter() override;

private:
    void close();

    Args args;
    Ref<Panel> root;
};

}  // namespace korvane
