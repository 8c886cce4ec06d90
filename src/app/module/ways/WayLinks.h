#pragma once

namespace korvane {

class FunctionGuideRow;

/// Opens the feature that a way stands for, or the bag at its item, or says why it cannot.
void goToWay(const FunctionGuideRow& way);

}  // namespace korvane
