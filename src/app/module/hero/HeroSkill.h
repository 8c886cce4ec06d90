#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/component/RecordView.h"
#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/helper/links/HeroArgs.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/widget/Button.h"

namespace korvane {

class PotentialRow;

/// The skills of a hero, or of a carrier, two to a row with their levels: a skill rises one level a request, and
/// from VIP 4 the batch raises whatever can rise, one request after the other. Read only for another player's.
class HeroSkill : public PopupLayer {
public:
    explicit HeroSkill(HeroSkillArgs args);

    /// One skill as its cell shows it.
    struct Cell {
        int skill_id = 0;
        int level = 0;
        bool active = true;
        int position = 0;
        /// A request could succeed by what the client knows.
        bool can_upgrade = false;
    };

protected:
    void onEnter() override;
    void onExit() override;
    void onPopClose() override { onBtnClose(); }

private:
    using Cells = RecordView<Cell>;

    /// The subject's skills and their levels, by skill id.
    std::map<int, int> levels() const;
    std::string subjectName() const;
    int subjectLevel() const;
    int subjectStar() const;

    void initSkillPanel();
    /// The cells in their first order, with the levels and prices as the subject's record and the items now have.
    std::vector<Cell> rows() const;
    void setSkillInfo(Widget& cell, const Cell& skill);
    void enterCell(Node& cell, int place);
    bool checkCanUpgrade(const Cell& skill) const;
    void notePassiveLayer(const PotentialRow& potential);
    /// A tap on a hero's locked passive tells the potential layer whose breakthrough opens it.
    void tellWhereItOpens(Widget& cell, int skill_id);

    void onBtnSkillLevelUp(int skill_id, bool from_batch);
    /// What a level-up request carries: the skill, and its level when it went.
    struct Sent {
        int skill_id = 0;
        int level = 0;
    };
    void onSkillLevelUpResp(const Reply& reply, const Sent& sent);
    void popGain(int skill_id, int old_level);
    void onBtnBatchUpgrade();
    void findToUpgrade();
    void stopAutoUpgrade();
    void onBtnClose();
    void guideCheck(Ref<Node> target);

    HeroSkillArgs args;
    Ref<Panel> root;
    Ref<Cells> list;
    Ref<Button> btn_auto;
    std::string auto_title;
    /// The cells in list order, as the opening found them.
    std::vector<Cell> skill_items;
    std::map<int, int> passive_quality;
    struct PassiveLayer {
        int number = 0;
        bool raises_quality = false;
    };
    /// By passive: the layer of the hero's potential that opens it.
    std::map<int, PassiveLayer> passive_layer;
    bool is_in_auto = false;
    /// Whether the cells of the opening have been made; those made later come in at once.
    bool cells_entered = false;
    Timer entrance;
    Request<Reply, Sent> level_up;
};

}  // namespace korvane
