#pragma once

#include <functional>
#include <string>

#include "app/Prelude.h"
#include "engine/widget/Button.h"

namespace korvane {

struct BubbleButtonOptions {
    std::string image;
    /// Called when the bounce has ended.
    std::function<void()> listener;
    /// Called when it starts.
    std::function<void()> prepare;
};

/// A button that squashes and springs back before it acts, and takes no click meanwhile.
class BubbleButton : public Button {
public:
    explicit BubbleButton(BubbleButtonOptions options);

protected:
    void react(const TouchEvent& event) override;

private:
    BubbleButtonOptions options;
};

}  // namespace korvane
