#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "app/comm/SweepRules.h"
#include "app/component/PropertyView.h"
#include "app/component/RecordView.h"
#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/global/PassManager.h"
#include "app/helper/links/SquadArgs.h"
#include "app/protobuf/GameCmd.pb.h"

namespace LogicMsg_pb {
class BattleResult;
class BattleResultRow;
}  // namespace LogicMsg_pb

namespace korvane {

struct Reply;

/// Sweeps a mastered stage: it offers one run or as many as can be paid, and reveals their rewards one by one.
class WipeLayer : public PopupLayer {
public:
    explicit WipeLayer(WipeArgs args);

protected:
    void onEnter() override;

private:
    using Run = LogicMsg_pb::BattleResultRow;

    /// What a sweep brings of an item so far, or what the preview says it may.
    struct Prize {
        using Count = std::variant<std::int64_t, std::string>;
        int item_id = 0;
        Count count;
    };

    bool isElite() const { return !args.money_kind && pass_type == PassKind::Elite; }
    Record<PassManager::Score> score() const;
    int dropActivity() const;
    void showPreview();
    void calcMaxNum();
    void updateNumDisplay();

    void onBtnWipeOne();
    void onBtnWipeMul();
    void onBtnWipe(int runs);
    void showPay();
    void beginWipeOut(int runs);
    void requestWipeOut(int runs);
    void enableButtons(bool on);
    /// The back button of a sweep whose opener's own back lies beneath it.
    void addBack();
    /// Closes the sweep, then answers its opener.
    void onBack();

    void tableSaodangResp(const LogicMsg_pb::BattleResult& result);
    void pushServerRewardInfo(const Run& run, int number);
    void showBlackShop();
    void addServerRewardItem(int item_id, std::int64_t amount);
    /// The sweep target's gathered count against what is needed, from the campaign's record, which the sweeps add to.
    void updateTarget();
    void showWipingComplete();
    void wipeCompleted();

    void doEliteResetTimes();
    void eliteResetTimesResp(const PassManager::Score& reset);

    WipeArgs args;
    EnemyTeamRow pass_csv;
    std::optional<PassKind> pass_type;
    SweepLimits limits;
    Request<LogicMsg_pb::BattleResult> sweep;
    Request<PassManager::Score> reset{this, GameCmd_pb::PASS_RESET_PASS_TIMES, &WipeLayer::eliteResetTimesResp};

    Ref<Node> bg_panel;
    Ref<Node> panel_right;
    Ref<PropertyView> record_view;
    /// The preview, and then what the sweep has brought, in order of arrival.
    Ref<RecordView<Prize>> rewards;
    Vec2 target_home;
};

}  // namespace korvane
