#pragma once

#include <vector>

#include "app/component/RecordView.h"
#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/helper/links/ItemArgs.h"
#include "app/module/ways/AccGetStages.h"
#include "engine/widget/ListView.h"

namespace korvane {

/// Where a missing item, or a piece for an empty slot, can be had: a purchase with diamonds, shops, the treasure draw,
/// the dice board and the nightmare stages above, and the campaign stages that drop it, with their stars, below.
class AccGet : public PopupLayer {
public:
    explicit AccGet(AccGetArgs args);

    const std::vector<ways::Candidate>& candidates() const { return list_pass->records(); }

protected:
    void onEnter() override;
    /// Beside the potential tree's panel only the pop-up's own box keeps touches, so that the panel stays usable.
    TouchClaim claimTouch(const Touch& touch) override;
    bool blocksTouch(Vec2 world) const override;

private:
    enum class Shortcut { Buy, Money, Treasure, Richman, EquipShop, Honor, Nightmare, Nice, Black, League };

    bool isMaterial() const { return args.item_id.has_value(); }
    /// The candidates that are stages of a known kind, for an accessory's slot or for a material.
    std::vector<ways::Candidate> story_list() const;
    /// The material's stages, a row a frame, so that a long list does not stall the opening.
    void initMaterial();
    /// The stages at once: the slot's at the opening, and either's after a change of the campaign's records.
    void showStages();
    void showEmpty(bool empty);
    std::vector<ways::Candidate> getTeamId() const;
    std::vector<ways::Candidate> getTeamId_Id() const;
    void initTop();
    void fillStage(Widget& row, const ways::Candidate& candidate) const;
    void onBtnScene(Shortcut shortcut);
    void onBtnOpen(int index);
    void buy();
    void onItemBuyResp();

    AccGetArgs args;
    Ref<ListView> list_top;
    Ref<RecordView<ways::Candidate>> list_pass;
    Ref<Node> root;
    Request<void> purchase;
};

}  // namespace korvane
