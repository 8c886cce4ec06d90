/*
 * Holds the word lists for random names in Chinese and in English and picks one set by language.
 * The words are compile-time constants, grouped into two `NameLists` objects that are built once
 * and handed out by reference.
 */
#include "app/comm/RandomName.h"

namespace korvane {
namespace {

// Each title is two characters long, as is each entry of `kFirstParts`. A title, a first part and
// a unit therefore come to six or seven characters, which a longer word here would exceed.
constexpr std::string_view kTitles[]{
    "钢铁", "烈焰", "疾风", "雷霆", "寒霜", "暗夜", "黎明", "赤色", "苍蓝", "黄金", "白银", "青铜", "翡翠", "琥珀",
    "黑曜", "紫电", "碧海", "长空", "荒原", "沙漠", "雪域", "丛林", "高原", "峡谷", "深海", "极地", "边境", "北境",
    "南疆", "东岭", "西岸", "孤岛", "远山", "星河", "月影", "烈日", "晨曦", "黄昏", "午夜", "破晓", "无畏", "不屈",
    "英勇", "坚毅", "忠诚", "荣耀", "自由", "正义", "沉默", "冷静", "狂野", "愤怒", "骄傲", "神秘", "幸运", "无敌",
    "常胜", "百战", "精锐", "王牌", "传奇", "不朽", "永恒", "无双", "迅捷", "敏锐", "机警", "强悍", "威武", "豪迈",
    "热血", "铁血", "铁壁", "铁腕", "重装", "轻装", "装甲", "机动", "空降", "两栖", "突击", "游击", "潜行", "巡航",
    "远征", "先锋", "守望", "追风", "逐日", "踏雪", "破浪", "穿云", "惊雷", "奔雷", "裂地", "擎天", "凌云", "飞星",
    "流火", "狂沙", "暴雨", "飓风", "迷雾", "极光", "熔岩", "冰封", "燃烧", "咆哮", "呼啸", "闪耀", "隐秘", "流浪",
    "归来", "觉醒", "崛起", "不眠", "逆风", "绝地", "决胜", "凯旋", "长胜", "苍穹", "磐石", "赤焰", "银翼", "金戈",
    "玄甲", "青锋", "丹心", "远望", "山岳", "江河", "旷野", "烽火",
};

constexpr std::string_view kFirstParts[]{
    "猛虎", "雄狮", "猎豹", "战狼", "雪豹", "灰熊", "犀牛", "野牛", "战马", "羚羊", "灵狐", "山猫", "猎犬", "巨象",
    "蜜獾", "豪猪", "麋鹿", "金刚", "黑豹", "野马", "雄鹰", "猎隼", "秃鹫", "夜枭", "渡鸦", "海燕", "信鸽", "云雀",
    "天鹅", "白鹤", "蜂鸟", "鸿雁", "金雕", "鱼鹰", "雨燕", "蛟龙", "凤凰", "麒麟", "玄武", "朱雀", "青龙", "白虎",
    "鲲鹏", "狮鹫", "飞龙", "巨鲸", "虎鲸", "鲨鱼", "海豚", "剑鱼", "海狮", "鳄鱼", "蟒蛇", "蝮蛇", "毒蝎", "黄蜂",
    "螳螂", "甲虫", "蜘蛛", "蜻蜓", "利剑", "长矛", "战斧", "重锤", "弯刀", "匕首", "强弓", "劲弩", "坚盾", "铁拳",
    "尖刀", "刺刀", "火炮", "火箭", "飞弹", "鱼雷", "子弹", "獠牙", "利爪", "铁蹄", "堡垒", "要塞", "长城", "灯塔",
    "哨塔", "铁砧", "齿轮", "引擎", "罗盘", "铁锚", "战旗", "号角", "战鼓", "勋章", "王冠", "火炬", "风帆", "战车",
    "铁骑", "方舟", "流星", "彗星", "北斗", "天狼", "新星", "闪电", "旋风", "风暴", "海啸", "雪崩", "火山", "巨浪",
    "激流", "冰川", "山峰", "幻影", "幽灵", "骑士", "猎人", "游侠", "卫士", "勇士", "巨人", "哨兵", "斥候", "水手",
    "工匠", "旅人", "青松", "白杨", "红枫", "荆棘", "蔷薇", "寒梅", "翠竹", "胡杨", "星火", "曙光", "惊涛", "霹雳",
};

// The last row holds the three-character units; the rows above it have two characters each.
constexpr std::string_view kUnits[]{
    "小队",   "中队",   "大队",   "支队",   "纵队",   "分队",   "战队",   "连队",   "部队",
    "卫队",   "舰队",   "编队",   "军团",   "兵团",   "师团",   "旅团",   "联队",   "联盟",
    "突击队", "特战队", "侦察连", "先锋营", "独立团", "近卫军", "远征军", "游击队", "佣兵团",
};

// Short words, so that three of them are about as wide as a Chinese name.
constexpr std::string_view kEnglishTitles[]{
    "Iron",  "Steel", "Brass", "Gold",  "Jade",  "Amber", "Onyx", "Red",   "Blue",  "Gray",  "Black", "White",
    "Green", "Ash",   "Dusk",  "Dawn",  "Night", "Star",  "Moon", "Sun",   "Sky",   "Sea",   "Sand",  "Snow",
    "Frost", "Fire",  "Storm", "Wind",  "Rain",  "Mist",  "Dust", "Stone", "North", "South", "East",  "West",
    "Wild",  "Bold",  "Brave", "Swift", "Grim",  "Proud", "Lone", "Free",  "True",  "Lucky", "Keen",  "Calm",
    "Rogue", "Royal", "Noble", "Prime", "High",  "Deep",  "Far",  "Last",  "Dark",  "Pale",  "Stout", "Sly",
};

// These have three or four letters, the titles three to five and the units four or five. The
// longest trio, such as Steel, Wolf and Squad, thus takes 14 letters before any separators.
constexpr std::string_view kEnglishFirstParts[]{
    "Wolf", "Bear", "Lion", "Lynx", "Fox",  "Boar", "Bull", "Ram",  "Stag", "Elk",  "Colt", "Puma",
    "Hawk", "Owl",  "Crow", "Kite", "Wren", "Swan", "Gull", "Orca", "Pike", "Ray",  "Asp",  "Wasp",
    "Moth", "Axe",  "Bow",  "Dart", "Mace", "Fang", "Claw", "Horn", "Fist", "Wing", "Tusk", "Bolt",
    "Helm", "Fort", "Wall", "Gate", "Peak", "Reef", "Tide", "Wave", "Gale", "Nova", "Oak",  "Pine",
    "Rose", "Flag", "Drum", "Gear", "Sail", "Ace",  "Jay",  "Yak",  "Hare", "Seal", "Dune",
};

constexpr std::string_view kEnglishUnits[]{
    "Crew",  "Team",  "Unit",  "Band",  "Pack",  "Gang",  "Army",  "Host",  "Clan",
    "Corps", "Squad", "Troop", "Force", "Guard", "Watch", "Fleet", "Group",
};

// The unit list fills the last two members of each set, so a change to it shows in both places.
constexpr NameLists kChinese{kTitles, kFirstParts, kUnits, kUnits};
constexpr NameLists kEnglish{kEnglishTitles, kEnglishFirstParts, kEnglishUnits, kEnglishUnits};

}  // namespace

// Only an empty `use_language` selects Chinese; any other text, "zh" as much as "en", selects
// English. The reference stays valid after the call, since both sets have static storage.
const NameLists& nameLists(std::string_view use_language) {
    return use_language.empty() ? kChinese : kEnglish;
}

}  // namespace korvane
