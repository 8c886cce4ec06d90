/*
 * Shows drawn items through the base draw result, under the caller's title and without the money
 * line, and hands the again button to the caller's callback.
 */
#include "app/module/treasure/WheelResult.h"

namespace korvane {

WheelResult::WheelResult(DrawResultArgs args)
    : DrawResult(
          {.name = DrawResultArgs::kScreen, .drawn = std::move(args.drawn), .owned_guns = std::move(args.owned_guns)}),
      title_name(std::move(args.title)),
      spin_again(std::move(args.call_back)) {}

void WheelResult::showTexts() {
    title->setRich(title_name);
    money->hide();
}

void WheelResult::buyAgain() {
    if (spin_again) spin_again();
    removeFromParent();
}

}  // namespace korvane
