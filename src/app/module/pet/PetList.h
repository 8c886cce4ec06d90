#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/component/UnitCarousel.h"
#include "app/face/Request.h"
#include "app/global/UnitElements.h"
#include "app/helper/links/ArsenalArgs.h"
#include "app/protobuf/logic/Arsenal.pb.h"
#include "engine/scene/Layer.h"

namespace korvane {

struct Reply;

/// Every pet of the table, owned or not, one to a page of a carousel. An owned pet's page leads to its growth
/// pop-ups, the fight slots and the adventures; another's shows its pieces or the pet it waits for, and makes it.
class PetList : public Layer {
public:
    PetList();

    /// Whether the fight button's badge shows for these slots and so many owned pets. A short list counts its missing
    /// slots as empty.
    static bool fightBadge(const Base_pb::Int64Array& slots, int owned);

protected:
    void onEnter() override;

private:
    void createPages();
    void updatePageItem(int place);
    /// Asks again for what the badges read, and redraws what stands outside the pages for the page in the middle.
    void syncCurrentItem();
    void drawCurrentItem();
    void syncOwned(const PetElement& page);
    void syncUnowned(const PetElement& page);
    /// Makes every page anew from the player's pets and items, as it follows both.
    void updatePages();
    const PetElement* current() const;

    void onPetClick(int place);
    void onBtnOk(Ref<Widget> button);
    void onPetMakeResp(const LogicMsg_pb::PetInfo& pet);
    void onPetBattleListResp(const Base_pb::Int64Array& slots);
    void onAdventureResp(const LogicMsg_pb::AdventureInfoEventList& list);

    UnitGrowth growthOfCurrent();

    Ref<Node> root;
    std::optional<UnitCarousel> roster;
    /// By place in the roster.
    std::vector<PetElement> pages;
    Request<LogicMsg_pb::PetInfo> make_request;
    // Their replies are heard with those that others asked for.
    Request<> battle_list;
    Request<> adventure_list;
    Request<> piece_list;
    /// The slots chosen in the slot pop-up, which has closed by the time the reply comes.
    Request<Base_pb::Int64Array> to_battle;
};

}  // namespace korvane
