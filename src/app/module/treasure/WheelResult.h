#pragma once

#include <functional>
#include <string>

#include "app/module/treasure/DrawResult.h"

namespace korvane {

/// The lucky wheel's ten spins: again closes it and has the wheel spin ten times more.
class WheelResult : public DrawResult {
public:
    explicit WheelResult(DrawResultArgs args);

private:
    void showTexts() override;
    void buyAgain() override;

    std::string title_name;
    Answer<void()> spin_again;
};

}  // namespace korvane
