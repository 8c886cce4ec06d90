#include "app/global/PetManager.h"
#include "app/helper/links/ArsenalArgs.h"
#include "bench/screens/Samples.h"

namespace bench {
namespace {

/// The veteran's first pet.
std::int64_t firstPet() {
    const auto& pets = korvane::state::pet().getPetList();
    return pets.empty() ? 0 : (*pets.begin())->id();
}

}  // namespace

/// The pet pop-ups show one of the player's pets.
void addPetSamples(ScreenSamples& samples) {
    using namespace korvane;
    samples.popup<PetPropertyArgs>([] { return PetPropertyArgs{{.id = firstPet()}}; });
    samples.popup<PetQualityArgs>([] { return PetQualityArgs{{firstPet()}}; });
    samples.popup<PetStarArgs>([] { return PetStarArgs{{firstPet()}}; });
    samples.popup<PetTalentArgs>([] { return PetTalentArgs{{firstPet()}}; });
}

}  // namespace bench
