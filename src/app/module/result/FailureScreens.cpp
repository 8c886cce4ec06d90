// The defeats, each with shortcuts to where the player can grow stronger.

#include "app/MyApp.h"
#include "app/config/Lang.h"
#include "app/csv/rows/EnemyTeamRow.h"
#include "app/global/CommManager.h"
#include "app/global/PlayerManager.h"
#include "app/global/red/RedManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/links/ResultArgs.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/module/result/Install.h"
#include "app/module/result/ResultScreen.h"
#include "native/BattleEngine.h"

namespace korvane {
namespace {

// Common base of the defeats below. It binds five growth shortcuts and the replay button, so a
// derived page adds only its own texts and hides the replay where it is not offered.
class FailureScreen : public ResultScreen {
protected:
    // The names passed here must exist in every layout a derived page chooses, as the shortcuts
    // are looked up without a check for null.
    FailureScreen(std::string_view layout, int pass_id) : ResultScreen(layout) {
        dropIn();
        showStageName("txt_tittle", pass_id);
        addShortcut("btn_qiangxie", RedTypes::GunUpBattle, onBtnQiangXie);
        addShortcut("btn_junxian", RedTypes::HeroUp, onBtnJunXian);
        addShortcut("btn_zaiju", RedTypes::CarrierUp, onBtnZaiJu);
        addShortcut("btn_zhuangbei", RedTypes::EquipUp, onBtnZhuangBei);
        addShortcut("btn_qianneng", RedTypes::PotentialBattle, onBtnQianNeng);
        get<Widget>("btn_rechanllenge")->onTouch(app().commClickHandler(this, onBtnRechanllenge));
    }

    // Moves the remaining button to the middle, since its place in the layout leaves room for two.
    void hideRechanllege() {
        get("btn_rechanllenge")->hide();
        get("btn_ok")->px(main_node->size().width / 2);
    }

private:
    static void onBtnQiangXie() {
        // The gate is asked at the click and not when the page is built; while the module is
        // closed, nothing happens.
        if (app().isModuleOpen(Module::GUN_ENHANCE)) backToScene(GunListArgs::kScreen);
    }
    static void onBtnJunXian() { helper::links::toHeroUpgrade(); }
    static void onBtnZaiJu() {
        if (app().isModuleOpen(Module::CARRIER)) helper::links::toCarrierUpgrade();
    }
    /// Through the battle engine, which would not learn of a direct change of scene.
    static void onBtnZhuangBei() { backToScene(HeroListArgs::kScreen); }
    // Shares its target with the equipment shortcut: both open the hero list.
    static void onBtnQianNeng() { backToScene(HeroListArgs::kScreen); }
    // The battle is started again by the engine, not by a change of screen from here.
    static void onBtnRechanllenge() { battleEngine().cpp_Rechanllenge(); }

    // Takes a plain function pointer, so a handler cannot capture the page; this is why the ones
    // above are static.
    void addShortcut(std::string_view name, const RedQuery& growth, void (*open)()) {
        const auto button = get<Widget>(name);
        button->onTouch(app().tintClickHandler(this, open, {.protect = 0}));
        // The arrow is added only when the hint is lit at this moment, and it belongs to the
        // button, so its position is relative to that.
        if (isLit(growth)) button->add<Image>("#ui/public/next_small.png")->name("arrow").pos(87, 87).rotation(270);
    }
};

/// The defeat on a campaign, resource or team stage.
class BattleFaildComm : public FailureScreen {
public:
    explicit BattleFaildComm(const BattleFaildCommArgs& args) : FailureScreen("BattleFaildComm.csb", args.pass_id) {
        // A stage without a table row keeps the text from the layout.
        if (const auto stage = csv<EnemyTeamRow>(args.pass_id)) setText(get("txt_recommend"), stage->power());
        // A resource stage replaces the recommended power and its caption with another label, so
        // the number written above is not seen there.
        if (args.resource_stage) {
            get("txt_recommend")->hide();
            get("txt_recommend_t")->hide();
            get("txt_recommend_zjzl")->show();
        }
        if (args.hide_replay) hideRechanllege();
        // From this level on, the page also leads to the first-payment offer. The call waits 0.2
        // seconds and so runs after the constructor has finished.
        if (global().player().level() >= GameConfig::LEVEL_FIRST_PAY) {
            perform([] { helper::links::toFirstPay({}, true); }, 0.2);
        }
    }
};

/// A defeat that cannot be replayed, told in up to two lines: the gains, and the powers or a tip.
class ContestFailure : public FailureScreen {
protected:
    // What a derived page wants told. An unset optional hides its figure, while a value of 0 that
    // is set is shown as 0, so a page that wants no zeros must leave the field unset.
    struct Report {
        std::optional<int> coins;
        std::optional<int> merit;
        // Has an effect only together with coins or merit; without either the caption is hidden
        // anyway.
        bool gains_caption = true;
        /// The player's, to be shown beside the recommended one.
        std::optional<std::int64_t> power;
        // Empty hides the tip.
        std::string tip;
    };

    // Reads the recommended power before the derived constructor's body runs, so that body can
    // already decide by it.
    explicit ContestFailure(int pass_id) : FailureScreen("BattleFaildLeiTaiSai.csb", pass_id) {
        hideRechanllege();
        if (const auto stage = csv<EnemyTeamRow>(pass_id)) recommended = stage->power();
    }

    // Gathers the nodes of each line first and positions them last, since centring a line depends
    // on which nodes are in it and on whether the other line is empty.
    void showReport(const Report& report) {
        const bool gained = report.coins || report.merit;
        std::vector<Ref<Node>> gains;
        get("txt_recommend1")->visible(gained && report.gains_caption);
        // A hidden caption must stay out of the line, or it would take up room and push the
        // figures off centre.
        if (get("txt_recommend1")->visible()) gains.push_back(get("txt_recommend1"));
        addFigure(gains, "zhangong", "txt_gongxun", report.merit);
        addFigure(gains, "coin_small", "txt_jinbi", report.coins);

        std::vector<Ref<Node>> advice;
        // The recommended power is tied to the player's: with power set to 5000 and recommended at
        // 6000, both captions and both numbers join the line; without power, none of the four
        // does.
        addFigure(advice, "txt_recommend2", "txt_tuijianzhanli",
                  report.power ? std::optional(recommended) : std::nullopt);
        addFigure(advice, "txt_recommend3", "txt_curzhanli", report.power);
        get<Text>("txt_tips")->text(report.tip).visible(!report.tip.empty());
        if (!report.tip.empty()) advice.push_back(get("txt_tips"));

        // Each line is told whether the other is empty. With coins and no advice, gains is the
        // only line and moves to the middle height; with both present, neither moves.
        centre(gains, advice.empty());
        centre(advice, gains.empty());
    }

    // Power from the stage's table row, or 0 when there is no row.
    int recommended = 0;

private:
    // Shows or hides a caption and its number together and adds them to the line in that order,
    // which is also their order on the page.
    void addFigure(std::vector<Ref<Node>>& line, std::string_view caption, std::string_view label,
                   std::optional<std::int64_t> value) {
        // An absent value writes 0 into a label that the loop then hides.
        setText(get(label), value.value_or(0));
        for (const auto name : {caption, label}) {
            get(name)->visible(value.has_value());
            if (value) line.push_back(get(name));
        }
    }

    // An empty line returns at once, so link always gets at least one node.
    void centre(const std::vector<Ref<Node>>& line, bool only_line) {
        if (line.empty()) return;
        helper::layout::link(helper::layout::LinkMode::Center, 0, 18, line);
        if (!only_line) return;
        // Only the height changes here; the horizontal places set by link remain.
        for (const auto& node : line) node->py(get("img_well")->py());
    }
};

/// The defeat in the tower, a raid, the arena or the tournament.
class BattleFaildLeiTaiSai : public ContestFailure {
public:
    // Turns the result row into a Report. Which squad's power and which tip apply comes from
    // contestOf, and the tower is treated apart because it shows its tip and never the powers.
    explicit BattleFaildLeiTaiSai(const BattleFaildLeiTaiSaiArgs& args) : ContestFailure(args.pass_id) {
        const auto contest = contestOf(args.pass_type);
        const bool tower = args.pass_type == ConfigMsg_pb::PASS_TYPE_TOWER;
        Report report;
        // Zero stays unset, so a defeat without coins shows no coin figure; merit below follows
        // the same rule.
        if (args.row.money() > 0) report.coins = args.row.money();
        if (args.row.military_contribution() > 0) report.merit = args.row.military_contribution();
        // A comparison needs a recommended power, so a stage without one shows neither number.
        if (recommended > 0 && !tower)
            report.power = static_cast<std::int64_t>(global().comm().getPower(contest.squad));
        // Outside the tower the tip is a fallback for a page with nothing else to tell. An arena
        // defeat with 50 coins shows no tip; one without coins, merit or power does.
        if (tower || !(report.power || report.coins || report.merit)) report.tip = contest.tip;
        showReport(report);
    }

private:
    // The squad whose power is compared, and the tip for this kind of contest.
    struct Contest {
        LogicMsg_pb::BattleListTypes squad;
        std::string tip;
    };

    static Contest contestOf(int pass_type) {
        using namespace LogicMsg_pb;
        switch (pass_type) {
            case ConfigMsg_pb::PASS_TYPE_TOWER: return {BATTLE_LIST_TYPE_TOWER, LANG("BATTLE_FAILED_BAICENGTA")};
            case ConfigMsg_pb::PASS_TYPE_PLUNDER:
                return {BATTLE_LIST_TYPE_FACTORY_DEF, LANG("BATTLE_FAILED_BINGGONGCHANG")};
            case ConfigMsg_pb::PASS_TYPE_ARENA: return {BATTLE_LIST_TYPE_ARENA, LANG("BATTLE_FAILED_JINGJICHANG")};
            case ConfigMsg_pb::PASS_TYPE_CONTEST: return {BATTLE_LIST_TYPE_TOURNAMENT, LANG("BATTLE_FAILED_LEITAISAI")};
            // Other pass types compare the common squad and have no tip, so their page may show
            // neither line.
            default: return {BATTLE_LIST_TYPE_COMMON, ""};
        }
    }
};

/// The defeat in a cross-server challenge.
class BattleFaildRemoteArena : public ContestFailure {
public:
    // Coins and merit are always set, so both figures appear even at 0, unlike in the contests
    // above. A missing merit falls back to kDefaultMerit. Power stays unset, which keeps the
    // recommended power off the page as well.
    explicit BattleFaildRemoteArena(const BattleFaildRemoteArenaArgs& args) : ContestFailure(args.pass_id) {
        showReport({.coins = args.row.money(),
                    .merit = args.military.value_or(kDefaultMerit),
                    .gains_caption = false,
                    .tip = LANG("BATTLE_FAILED_REMOTE_ARENA")});
    }
};

}  // namespace

// The one function here with external linkage: the classes are local to this unit, so their
// registration has to happen here.
void addFailureScreens(Screens& screens) {
    screens.add<BattleFaildComm, BattleFaildCommArgs>();
    screens.add<BattleFaildLeiTaiSai, BattleFaildLeiTaiSaiArgs>();
    screens.add<BattleFaildRemoteArena, BattleFaildRemoteArenaArgs>();
}

}  // namespace korvane
