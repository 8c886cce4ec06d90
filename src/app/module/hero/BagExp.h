#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "app/component/LongToucher.h"
#include "app/component/RecordView.h"
#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/global/Record.h"
#include "app/protobuf/config/ConfigEnums.pb.h"
#include "app/protobuf/logic/Item.pb.h"

namespace korvane {

struct Reply;

/// The heroes, carriers or pets in two columns with their levels, on which the chosen experience item is spent: a
/// tap spends one, and a hold spends a growing batch, previewed while held and sent as one request on release.
class BagExp : public PopupLayer {
public:
    /// A unit as its block shows it.
    struct Unit {
        std::int64_t id = 0;
        std::string name;
        int quality = 0;
        int level = 0;
        int exp = 0;
        int next_exp = 0;
        int power = 0;
        std::string picture;
        double picture_scale = 1;
    };

    using CountCallback = Answer<void(std::int64_t stack_id, int left)>;

    BagExp(ConfigMsg_pb::ItemTypes kind, Answer<void()> close_callback, CountCallback num_callback);

    /// The item that is spent from now on, and its stack; none when the player holds none.
    void setItemInfo(int item_id, Record<LogicMsg_pb::ItemInfo> stack);
    /// The frame, where the host lays its strip of items.
    Ref<Node> panel() const;

protected:
    void onExit() override;

private:
    using Blocks = RecordView<Unit>;
    /// What a block shows until the server's record replaces it.
    struct Shown {
        int level = 0;
        int exp = 0;
        int need = 0;
        std::optional<int> power;
    };

    std::vector<Unit> units() const;
    int levelNeed(int level) const;
    int containNum() const;
    void createList();
    void fillBlock(Widget& block, const Unit& unit, int place);
    void enterBlock(Node& block, int place);
    void updateBlockLevelExp(Widget& block, const Unit& unit, bool first_fill);
    Ref<Widget> blockOf(std::int64_t id);
    bool useProcess(Ref<Widget> block, double held_ms);
    void onHoldEnd(Ref<Widget> block);
    bool checkStack();
    void useOne(std::int64_t unit_id, int count);
    void onLevelUpResp(const Reply& reply, const std::int64_t& unit_id);
    /// After a batch that was refused or never went out: the unit's block and the count as the records have them.
    void restore(std::int64_t unit_id);
    void showLeft();

    ConfigMsg_pb::ItemTypes item_type;
    Answer<void()> close_callback;
    CountCallback num_callback;
    int item_id = 0;
    Record<LogicMsg_pb::ItemInfo> item_info;
    int left_num = 0;
    int long_touch_num = 0;
    std::optional<std::int64_t> held_unit;
    std::map<std::int64_t, Shown> shown;
    /// The records that replies have brought since the list was made.
    std::map<std::int64_t, Unit> latest;
    LongToucher long_toucher;
    /// Sends the kind's level-up, for the unit whose id is its context.
    Request<Reply, std::int64_t> level_up;
    Ref<Panel> root;
    Ref<Blocks> list;
    /// Whether the blocks of the opening have been made; those made later, as the list scrolls, stand at once.
    bool blocks_entered = false;
    Timer entrance;
};

}  // namespace korvane
