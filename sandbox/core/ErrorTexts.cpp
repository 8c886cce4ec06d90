/*
 * Turns an error number into a text for the player in Chinese and English. The rows are fixed at
 * compile time, and a single function scans them for the number. `refuse` calls that function when
 * its caller brings no words of its own, and puts the result into the `Refusal` it throws;
 * `Realm::say` can then pick one of the two languages. A plain `refuse(ERROR_MONEY_NOT_ENOUGH)`
 * thus throws a refusal that holds "金币不足" and "Not enough coins". Nothing here changes at run
 * time, so there is no state to set up and no order of calls to keep.
 */
#include "sandbox/Prelude.h"
#include "sandbox/core/Refusal.h"

namespace sandbox {
namespace {

// Rows are filled by position, and both texts have the same type, so a swapped pair compiles and
// shows each language in place of the other. Pointers to literals, unlike strings, let the whole
// table be `constexpr`: it needs no construction at start-up and can be read even by code that
// runs before `main`.
struct ErrorText {
    // The key of the lookup. The compiler does not check that it is unique: a second row with the
    // same number would never be reached.
    int error;
    // Becomes `Words::chinese`. It cannot serve as a key, because errors may share it:
    // ERROR_TODAY_BUY_MAX and ERROR_BUY_CHALLENGE_FULL have the same Chinese text and differ only
    // in the English one.
    const char* chinese;
    // Becomes `Words::english`. A row that stops after the Chinese text still compiles and leaves
    // null here, and making a `std::string` from null is undefined behaviour, so both texts must
    // be given.
    const char* english;
};

// In the order of the catalogue.
constexpr ErrorText kErrorTexts[] = {
    {ERROR_NO_FREE_SERVER, "服务器尚未开放", "The server is not open"},
    {ERROR_TOO_MANY_PLAYERS, "服务器繁忙", "The server is busy"},
    {ERROR_REQUEST_PARAM_ERROR, "请求有误", "The request is not valid"},
    {ERROR_NAME_EXISTS, "该名字已被使用", "That name is taken"},
    {ERROR_NAME_INVALID, "该名字不可用", "That name cannot be used"},
    {ERROR_PLAYER_NOT_EXIST, "角色不存在", "There is no such player"},
    {ERROR_POINT_NOT_ENOUGH, "钻石不足", "Not enough diamonds"},
    {ERROR_BUY_ENERGY_TIMES, "今日体力购买次数已用完", "No energy purchases are left today"},
    {ERROR_TARGET_NOT_EXIST, "目标不存在", "The target no longer exists"},
    {ERROR_CONTRIBUTION_NOT_ENOUGH, "军团贡献不足", "Not enough contribution"},
    {ERROR_MONEY_NOT_ENOUGH, "金币不足", "Not enough coins"},
    {ERROR_REWARD_GOT, "奖励已领取", "This reward has been claimed"},
    {ERROR_NOT_IN_CD, "当前无需等待", "There is no wait to clear"},
    {ERROR_VIP_NOT_ENOUGH, "VIP等级不足", "Your VIP level is too low"},
    {ERROR_POINT_TO_MONEY_TIMES_MAX, "今日金币购买次数已用完", "No coin purchases are left today"},
    {ERROR_POINT_TO_PRESTIGE_TIMES_MAX, "今日军功购买次数已用完", "No merit purchases are left today"},
    {ERROR_STRING_TOO_LONG, "内容过长", "The text is too long"},
    {ERROR_REWARD_CANNOT_GET, "尚未达到领取条件", "This reward cannot be claimed yet"},
    {ERROR_BULLET_SHELL_NOT_ENOUGH, "弹壳不足", "Not enough shells"},
    {ERROR_TOWER_STAR_NOT_ENOUGH, "试炼之星不足", "Not enough trial stars"},
    {ERROR_CARRIER_ENERGY_NOT_ENOUGH, "科技点不足", "Not enough tech points"},
    {ERROR_PLAYER_LEVEL_LESS, "战队等级不足", "Your level is too low"},
    {ERROR_RA_MARITAL_NOT_ENOUGH, "远征勋绩不足", "Not enough expedition merit"},
    {ERROR_EQUIP_POS_NOT_SAME, "装备部位不符", "That piece is for another slot"},
    {ERROR_EQUIP_NO_QUALITY_UP, "该装备无法晋升", "That piece cannot be raised"},
    {ERROR_EQUIP_CONFIG, "该装备无法精工", "That piece cannot be refined"},
    {ERROR_EQUIP_STAR_MAX, "饰品已达到最高星级", "The accessory has its highest star"},
    {ERROR_EQUIP_NOT_EXIST, "该部位没有装备", "Nothing is worn there"},
    {ERROR_ITEM_REFINE_NOT_ENOUGH, "精工所需的同名装备不足", "Not enough spare copies of the piece to refine it"},
    {ERROR_ITEM_CANNOT_SPLIT, "该物品无法分解", "This item cannot be split"},
    {ERROR_ITEM_CANNOT_COMBO, "该物品无法合成", "This item cannot be composed"},
    {ERROR_GUN_HAS_RESET, "该枪械没有可重置的强化", "That gun has no enhancement to reset"},
    {ERROR_EQUIP_POS_UP_LIMIT, "部位强化等级不能超过战队等级", "A slot cannot rise above your level"},
    {ERROR_EQUIP_POS_UP_LIMIT2, "部位已强化到最高等级", "The slot is at its highest level"},
    {ERROR_CARRIER_LEVEL_FULL, "载具等级不能超过战队等级", "A carrier cannot rise above your level"},
    {ERROR_PET_LEVEL_LIMIT, "宠物等级不能超过战队等级", "A pet cannot rise above your level"},
    {ERROR_MISSION_COMPLETE_NOT_EXIST, "任务不存在或已领取", "That mission is no longer open"},
    {ERROR_MISSION_COMPLETE_NOT_YET, "任务尚未完成", "That mission is not finished yet"},
    {ERROR_ITEM_NOT_EXIST, "物品不存在", "You do not have that item"},
    {ERROR_ITEM_CONFIG, "没有这种物品", "There is no such item"},
    {ERROR_ITEM_USE_FAIL, "该物品无法使用", "This item cannot be used"},
    {ERROR_ITEM_CANNOT_SELL, "该物品无法出售", "This item cannot be sold"},
    {ERROR_ITEM_NOT_ENOUGH, "物品不足", "Not enough items"},
    {ERROR_TODAY_BUY_MAX, "今日购买次数已用完", "No purchases are left today"},
    {ERROR_PRESTIGE_NOT_ENOUGH, "军功不足", "Not enough merit"},
    {ERROR_FACTORY_RES_NOT_ENOUGH, "基地资源不足", "Not enough base resources"},
    {ERROR_GUN_NOT_EXIST, "尚未拥有该枪械", "You do not have that gun"},
    {ERROR_GUN_CONFIG, "没有这种枪械", "There is no such gun"},
    {ERROR_GUN_SAME_NAME, "已拥有该枪械", "You already have that gun"},
    {ERROR_HERO_EXIST, "已拥有该英雄", "You already have that hero"},
    {ERROR_HERO_NOT_EXIST, "尚未拥有该英雄", "You do not have that hero"},
    {ERROR_HERO_LEVEL_LOW, "英雄等级不足", "The hero's level is too low"},
    {ERROR_HERO_CONFIG_ERROR, "没有这位英雄", "There is no such hero"},
    {ERROR_HERO_LOCKED, "该英雄尚未解锁", "That hero is still locked"},
    {ERROR_HERO_DIE, "该英雄已阵亡", "That hero has fallen"},
    {ERROR_CARRIER_NOT_EXIST, "尚未拥有该载具", "You do not have that carrier"},
    {ERROR_CARRIER_CONFIG, "没有这种载具", "There is no such carrier"},
    {ERROR_CARRIER_SAME_NAME, "已拥有该载具", "You already have that carrier"},
    {ERROR_CARRIER_LEVEL_LOW, "载具等级不足", "The carrier's level is too low"},
    {ERROR_PET_NOT_EXIST, "尚未拥有该宠物", "You do not have that pet"},
    {ERROR_PET_CONFIG, "没有这种宠物", "There is no such pet"},
    {ERROR_PET_SAME_NAME, "已拥有该宠物", "You already have that pet"},
    {ERROR_ENERGY_NOT_ENOUGH, "体力不足", "Not enough energy"},
    {ERROR_NO_ENEMY_TEAM, "没有这个关卡", "There is no such stage"},
    {ERROR_ENEMY_TEAM_NEED_NOT_RESET, "还有挑战次数，无需重置", "There are still runs left"},
    {ERROR_ENEMY_TEAM_CAN_NOT_RESET, "今日重置次数已用完", "No resets are left today"},
    {ERROR_PASS_NOT_OPEN, "关卡尚未开放", "This stage is not open yet"},
    {ERROR_SAODANG_NEED_PASS, "三星通关后才能扫荡", "Only a stage won with three stars can be swept"},
    {ERROR_SAODANG_CANNOT, "没有可以扫荡的楼层", "There are no floors to sweep"},
    {ERROR_TOWER_BUFF_CFG_ERROR, "该增益已失效", "That boost is no longer on offer"},
    {ERROR_TOWER_VIP_OPENED, "高层已经开启", "The upper floors are already open"},
    {ERROR_TOWER_VIP_NOT_OPEN, "请先开启高层", "Open the upper floors first"},
    {ERROR_TODAY_TIMES_MAX, "今日次数已用完", "No attempts are left today"},
    {ERROR_LEAGUE_NOT_IN, "尚未加入军团", "You are not in a guild"},
    {ERROR_ACTIVE_CLOSED, "活动已结束", "This event is closed"},
    {ERROR_TABLE_NOT_EXIST, "房间不存在", "There is no such room"},
    {ERROR_TABLE_WRONG_PASSWORD, "房间口令不对", "That is not the room's password"},
    {ERROR_TABLE_MIN_POWER, "战力未达到房间要求", "Your power is below what the room asks"},
    {ERROR_TABLE_FULL, "房间已满", "The room is full"},
    {ERROR_BATTLE_VERIFY, "这场战斗已经结束", "That battle is over"},
    {ERROR_BATTLE_LIST_EMPTY, "阵容中没有英雄", "The line-up has no hero"},
    {ERROR_CHALLENGES_IN_CD, "挑战冷却中", "Wait for the cooldown before the next challenge"},
    {ERROR_CHALLENGES_TIMES, "今日挑战次数已用完", "No challenges are left today"},
    {ERROR_BUY_CHALLENGE_FULL, "今日购买次数已用完", "No more challenges can be bought today"},
    {ERROR_CHALLENGE_SELF, "不能挑战自己", "You cannot challenge yourself"},
    {ERROR_CHALLENGE_RANK_CHANGED, "对手排名已变化，请刷新", "That rank has changed hands; refresh the opponents"},
    {ERROR_TARGET_VOTED, "今天已经点过赞了", "You have liked them today"},
    {ERROR_HONOR_BATTLE_ALREADY_IN, "已在匹配队列中", "You are already waiting for a match"},
    {ERROR_HONOR_BATTLE_NOT_IN, "不在匹配队列中", "You are not waiting for a match"},
    {ERROR_TOURNAMENT_IN_CHALLENGE, "正在擂台挑战中", "You are in a tournament challenge"},
    {ERROR_LOGIC, "服务器无法处理该请求", "The server cannot do that"},
};

}  // namespace

// Takes any number, listed or not. The strings are made anew at each call, so the caller owns them
// and `refuse` can put them straight into the exception.
Words errorText(int error) {
    // Goes from front to back and does not rely on the numbers being sorted, so a row can be added
    // anywhere. A binary search would need them in ascending order.
    for (const auto& text : kErrorTexts) {
        // When `Role::hero` finds no entry, `require` gets a null pointer and refuses with
        // ERROR_HERO_NOT_EXIST; the row with that number then gives "You do not have that hero".
        if (text.error == error) return {text.chinese, text.english};
    }
    // An unlisted number gives two empty strings, not an exception. The refusal is still thrown
    // and keeps the number in `Refusal::error`, so only the text is lost.
    return {};
}

}  // namespace sandbox
