#pragma once

#include "app/Prelude.h"

namespace korvane {

class PropertyView;

/// What the talent pop-ups share.
namespace talent_parts {

/// The bonus texts of levels 1 to `max_level`; those above `level` are greyed.
void fillBonusList(PropertyView& view, int talent_id, int max_level, int level);
/// The items that reaching `level` costs, as icons in `panel`, which is then centred on `centre_on`.
void fillCostRow(Ref<Node> panel, Ref<Node> centre_on, int talent_id, int level);
/// Every one-letter colour tag of the markup turned grey.
std::string grayed(const std::string& markup);

}  // namespace talent_parts
}  // namespace korvane
