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
    // An adventure on the first map that has come home with three finds.
    samples.popup<PetBaoEndArgs>([] {
        PetBaoEndArgs args;
        auto& info = *args.event.mutable_info();
        info.set_map_id(1);
        info.set_cost_time(1);
        info.set_id_pet1(firstPet());
        info.set_base_money(12000);
        for (const int id : {10001, 10002, 10003}) {
            auto& event = *args.event.add_events();
            event.set_map_id(1);
            event.set_id(id);
            event.set_result_id(1);
            event.set_type(1);
            auto& reward = *event.add_rewards();
            reward.set_id(id == 10001 ? 1 : 30003);
            reward.set_value(id == 10001 ? 3000 : 2);
        }
        return args;
    });
}

}  // namespace bench
