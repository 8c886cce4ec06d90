/*
 * Looks up values for the native part in the configuration, the design tables and the managers of
 * the session. The native part may ask before the tables are loaded or a session has begun, so
 * such questions get an empty or zero answer instead of reaching for a missing object. Player
 * fields are read by name through protobuf reflection: `valueAt` finds the value and `answer`
 * gives it the form asked for.
 */
#include "app/session/native/DataAnswers.h"

#include <google/protobuf/descriptor.h>

#include "app/config/Config.h"
#include "app/csv/rows/EnemyTeamRow.h"
#include "app/face/MyApp.h"
#include "app/global/GlobalObj.h"
#include "app/global/ItemManager.h"
#include "app/global/PassManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/FileHelper.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/hints/guide/GuideManager.h"
#include "app/protobuf/Schema.h"
#include "app/text/Arabic.h"
#include "engine/base/CheckedFormat.h"

namespace korvane {
namespace {

using FieldValue = DataCallbacks::FieldValue;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// Walks a dotted path one record at a time: "a.b" reads field "a" and then looks for "b" inside
// it. The result is empty for an unknown name, a repeated field, or a path that goes on below a
// field that is no record.
std::optional<FieldValue> valueAt(const Message& record, std::string_view path) {
    const auto dot = path.find('.');
    const auto name = path.substr(0, dot);
    const auto* field = schema::field(record, name);
    if (!field || field->is_repeated()) return std::nullopt;
    const auto& reflection = *record.GetReflection();
    const bool is_record = field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE;
    if (dot != path.npos) {
        return is_record ? valueAt(reflection.GetMessage(record, field), path.substr(dot + 1)) : std::nullopt;
    }
    if (field->cpp_type() == FieldDescriptor::CPPTYPE_STRING) return reflection.GetString(record, field);
    if (field->cpp_type() == FieldDescriptor::CPPTYPE_BOOL) {
        // A false flag counts as no value, so `answer` turns it into 0 or an empty text, and only
        // true comes out as a boolean.
        return reflection.GetBool(record, field) ? std::optional<FieldValue>(true) : std::nullopt;
    }
    // Whole numbers are tried first, so that they keep an integer type and are not turned into
    // fractions.
    if (const auto whole = schema::integer(record, name)) return *whole;
    return schema::number(record, name);
}

// A missing value becomes an empty text or the number 0, depending on `as_text`. True is written
// as the word "true".
FieldValue answer(const std::optional<FieldValue>& value, bool as_text) {
    if (!as_text) return value.value_or(0);
    if (!value) return "";
    if (std::holds_alternative<bool>(*value)) return "true";
    return std::visit([](const auto& held) { return FormatValue(held).text(); }, *value);
}

}  // namespace

DataCallbacks::DisplayText DataAnswers::CppRightOrderStr(std::string_view text) {
    // A system font shapes by itself; a font of our own needs the text shaped.
    constexpr bool kOwnFont = std::string_view(FONT_NAME).find("fonts/") != std::string_view::npos;
    auto shaped = helper::arabic::rightOrder(text);
    // Only the text depends on the font; the scale for Arabic applies with either kind, and other
    // text keeps 1.
    return {kOwnFont ? std::move(shaped.text) : std::string(text), shaped.has_arabic ? app().font_dynamic_scale : 1};
}

std::string DataAnswers::CppGetLang(std::string_view key) {
    // An unknown key gives an empty text here, whereas `CppGetUILang` hands back the text it was
    // given.
    return config().texts.has(key) ? std::string(config().texts.text(key)) : "";
}

std::string DataAnswers::CppGetUILang(std::string_view text) {
    return config().texts.getUILang(text).value_or(std::string(text));
}

std::string DataAnswers::CppGetSoundFormat() {
    return helper::music::soundFormat();
}

bool DataAnswers::CppGetUseAnalyticsStatus() {
    return config().game.USE_ANALYTICS;
}

DataCallbacks::TableSize DataAnswers::CppCsvRowColCount(std::string_view table) {
    if (!app().hasCSV()) return {};
    const auto [rows, columns] = csvTables().getRowColCount(table);
    return {rows, columns};
}

std::string DataAnswers::CppCsvData(std::string_view table, int row, int column) {
    return app().hasCSV() ? csvTables().getCell(table, row, column) : "";
}

FieldValue DataAnswers::CppPlayerInfo(std::string_view path, bool as_text) {
    return answer(hasGlobal() ? valueAt(state::player().getPlayerInfo(), path) : std::nullopt, as_text);
}

FieldValue DataAnswers::CppPlayerFlag(std::string_view path, bool as_text) {
    return answer(hasGlobal() ? valueAt(state::player().getPlayerFlag(), path) : std::nullopt, as_text);
}

int DataAnswers::CppItemNum(int item_id) {
    return hasGlobal() ? state::item().getItemNum(item_id) : 0;
}

std::string DataAnswers::CppGetStarConditions(int enemy_team_id) {
    if (!hasGlobal()) return "";
    const auto stage = csv<EnemyTeamRow>(enemy_team_id);
    // An unknown stage gives three empty conditions and so "||", which still splits into three
    // parts. Without a session the answer is wholly empty.
    const auto [first, second, third] = stage ? PassManager::getStarConditions(stage) : std::array<std::string, 3>();
    return fmt::format("{}|{}|{}", first, second, third);
}

bool DataAnswers::CppCheckGuideIsComplete(int guide_id) {
    return hasGlobal() && state::guide().isGuideEndById(guide_id);
}

void DataAnswers::CppSendGuideStatus(int guide_id, int status) {
    if (hasGlobal()) state::guide().sendGuide(guide_id, static_cast<GuideStatusCode>(status));
}

void DataAnswers::CppSetApkReleased() {
    helper::file::state().IS_APK_RELEASED = true;
}

}  // namespace korvane
