#pragma once

#include <functional>
#include <string>

#include "app/csv/rows/PetRow.h"
#include "app/protobuf/logic/Arsenal.pb.h"
#include "engine/scene/Node.h"

namespace korvane {

class PopupLayer;
class TopBar;

/// What the pet screens share: their frame, the pictures of a pet and its figure.
namespace pet_frame {

/// The full-screen background and the top bar of the pet pop-ups, and the pop of their panel. A pop-up with a
/// backdrop of its own goes without the background.
Ref<TopBar> dress(PopupLayer& layer, Ref<Node> panel, Answer<void()> on_back, bool background = true);

/// The player's pet of that instance id as the pet manager holds it now; an empty pet when it holds none.
const LogicMsg_pb::PetInfo& heldPet(std::int64_t id);
/// The pet's row at its star and quality; it tests false for a pet that the table does not know.
PetRow rowOf(const LogicMsg_pb::PetInfo& pet);
/// "icon/pet/..." of the row's icon.
std::string iconOf(const PetRow& row);
/// The picture of a pet of the player's, centred in the cell under the name "icon"; nothing for an unknown pet.
void showPetIcon(Ref<Node> cell, std::int64_t pet_id, double scale = 1);
/// The row's figure standing in a loop; empty when it has none.
Ref<Node> figure(const PetRow& row, std::string_view movement = "stand_090_01");

}  // namespace pet_frame
}  // namespace korvane
