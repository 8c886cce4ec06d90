#pragma once

#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/helper/links/CitadelArgs.h"
#include "app/protobuf/logic/RemoteArena.pb.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Panel.h"

namespace korvane {

/// A card of a military rank: the exploit it takes, its bonus and its gain of war currency.
class ExploitItem : public Panel {
public:
    static constexpr Size kSize{270, 284};
    ExploitItem();
    /// The next rank's card says so in its title; the player's own keeps the layout's.
    void setTitle(bool next);
    void loadInfo(int rank);

private:
    Ref<Panel> root;
};

/// One side's place in the war and its score.
class RankItem : public Panel {
public:
    static constexpr Size kSize{650, 95};
    RankItem();
    void loadInfo(const LogicMsg_pb::RemoteArenaRankInfo& info);

private:
    Ref<Panel> root;
};

/// One of the player's war battles: the opponent, won or lost, and how long ago.
class ReportItem : public Panel {
public:
    static constexpr Size kSize{671, 102};
    explicit ReportItem(const LogicMsg_pb::RemoteArenaBattleRecord& record);
};

/// The player's latest war battles, the rows coming in one after another.
class ReportLayer : public PopupLayer {
public:
    explicit ReportLayer(CitadelReportArgs args);

protected:
    void onEnter() override;
    void onExit() override;
    void onPopClose() override;

private:
    void onRecords(const LogicMsg_pb::RemoteArenaBattleRecordList& records);

    CitadelReportArgs args;
    Ref<Panel> root;
    Ref<ListView> list;
    Request<LogicMsg_pb::RemoteArenaBattleRecordList> records;
    Timer feed;
};

}  // namespace korvane
