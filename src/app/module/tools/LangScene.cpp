/*
 * Carries the game's texts and word pictures out to translators and back, for one chosen language
 * and one chosen kind at a time. The two lists set language and kind, and both buttons lead to
 * start, which checks the choice and runs the work after a short pause. An export goes from
 * collect through a GBK check to files in the language's folder; an import checks the translated
 * lines against the last export and writes JSON. Helpers report trouble by throwing, and start
 * turns an Error into a red line in the log list.
 */
#include "app/module/tools/LangScene.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "app/config/Config.h"
#include "app/csv/CSVTables.h"
#include "app/csv/Table.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/helper/ui/PopHelper.h"
#include "app/module/tools/WordPictures.h"
#include "app/text/Markup.h"
#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/widget/CheckBox.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Panel.h"

namespace korvane {
namespace {

using translations::Kind;

// The work blocks the thread while it runs, so the pause gives the line that announces it time to
// be drawn.
constexpr double kPause = 0.3;
/// A chosen item's background fades in, and the one chosen before fades out.
constexpr double kChoiceFade = 0.3;
constexpr Color kChosen{236, 200, 96, 255};
constexpr auto kBackground = "bg";
constexpr Size kRim{8, 6};
constexpr std::string_view kAdd = "Add...";
// Not a kind of translations, so start recognises it by its title and sends it to the picture
// functions.
constexpr std::string_view kWordPictures = "word_pic";
// Made for a new language. Exports go to "export", translated files are read from "translate",
// kinds the game does not read are imported into "modules", "external" holds the native part's
// texts, and "pic" the pictures.
constexpr const char* kSubFolders[] = {"export", "translate", "modules", "external", "pic"};
/// The files of the native part's texts, as key to text, which a translator puts into "external".
constexpr std::pair<std::string_view, std::string_view> kExternal[] = {{"c_lang", "string_data.json"},
                                                                       {"error_lang", "string_data_error_msg.json"}};

Path translationRoot() {
    return Path(config().translation_root);
}

std::string title(const Ref<Node>& item) {
    return item.as<Button>()->title();
}

// For paths inside log lines: literal keeps characters of the path from being read as markup.
std::string shown(const Path& path) {
    return literal(path.generic_string());
}

/// Behind the item's title, unseen until the item is chosen; its opacity is its own, and the title keeps its own.
void addBackground(const Ref<Node>& item) {
    // Centred on the item, the panel stands out by half of kRim on each side: behind an item of
    // 100 by 40 it measures 108 by 46, a rim of 4 at the left and right and of 3 above and below.
    // The z order of -1 puts it behind the title.
    const auto background = make<Panel>();
    // A little larger than the item, so that it rims the button's picture.
    background->fill(kChosen)
        .size(item->size().width + kRim.width, item->size().height + kRim.height)
        .anchor(kCenter)
        .pos(item->size().center());
    background->name(kBackground).opacity(0);
    item->addChild(background, -1);
}

// The item must have been through addBackground. A fade still running is stopped first, or a quick
// second choice would leave two actions working on the same opacity.
void fade(const Ref<ListView>& list, int index, bool in) {
    list->item(index)->child(kBackground)->stop().run(in ? act::fadeIn(kChoiceFade) : act::fadeOut(kChoiceFade));
}

// Looks at the resource folder itself and not into its subfolders. The scene's own layout and
// Styles.xml are left out. Sorting matters because a directory is listed in no particular order,
// and the order here becomes the order in which texts are collected.
std::vector<std::string> layoutFiles() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(resourceFolder())) {
        const auto name = entry.path().filename().string();
        if (entry.is_regular_file() && entry.path().extension() == ".xml" && name != "Styles.xml" &&
            name != "LangScene.xml") {
            names.push_back(name);
        }
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace

LangScene::LangScene() {
    root = Layouts::loadJson(*this, "LangScene.csb");
    languages = root->child<ListView>("listview_lang");
    kinds = root->child<ListView>("listview_type");
    log_list = root->child<ListView>("listview_log");
    check_use = root->child<CheckBox>("check_use");
    check_diff = root->child<CheckBox>("check_diff");
    root->child<Widget>("label_check_use")->onTouch(ClickServices::commClickHandler(this, [this] {
        check_use->checked(!check_use->checked());
    }));
    root->child<Widget>("btn_export")->onTouch(ClickServices::commClickHandler(this, &LangScene::onBtnExport));
    root->child<Widget>("btn_import")->onTouch(ClickServices::commClickHandler(this, &LangScene::onBtnImport));

    std::vector<std::string> names;
    if (std::filesystem::is_directory(translationRoot())) {
        for (const auto& entry : std::filesystem::directory_iterator(translationRoot())) {
            if (entry.is_directory()) names.push_back(entry.path().filename().string());
        }
    }
    std::ranges::sort(names);
    // The add entry goes in first and stays last, as the languages are inserted before it. With
    // "de" and "en", "de" lands at 0 and "en" at 1, which pushes the entry to 2. selectLanguage
    // and start rely on that last place.
    const auto add = languages->pushItem<Button>();
    add->title(std::string(kAdd)).titleColor(COLOR_GREEN);
    for (const auto& name : names) {
        languages->insertItem(clone(languages->itemModel()), languages->itemCount() - 1);
        languages->item(languages->itemCount() - 2).as<Button>()->title(name);
    }
    // Serves both lists, with the method to call as a member pointer. The list's own touch handler
    // is cleared and its items get theirs. A handler keeps the item and asks for its index when
    // tapped, because adding a language later shifts the indices.
    const auto tap = [this](const Ref<ListView>& list, auto select) {
        list->onTouch({});
        for (const auto& item : list->items()) {
            addBackground(item);
            item.as<Widget>()->onTouch(ClickServices::commClickHandler(
                this, [this, list, item, select] { (this->*select)(list->indexOf(item).value()); }));
        }
    };
    tap(languages, &LangScene::selectLanguage);
    tap(kinds, &LangScene::selectKind);
    // Shows the kind that is chosen from the start; selectKind would return early for it and leave
    // it unmarked.
    fade(kinds, kind, true);
    // With no language yet, this asks for one, over this scene once it runs.
    runtime().scheduler.after(this, 0, [this] { selectLanguage(0); });
}

void LangScene::selectLanguage(int index) {
    // The last place is the add entry, which opens the input and is not itself selected, so
    // language keeps its value.
    if (index == languages->itemCount() - 1) {
        helper::pop::input("Input language",
                           {owned(this, [this](const std::string& name) { addLanguage(name); }), "OK"}, {{}, "Cancel"});
        return;
    }
    // An empty language equals no index, so the first choice passes this test and then has nothing
    // to fade out.
    if (language == index) return;
    if (language) fade(languages, *language, false);
    language = index;
    fade(languages, index, true);
}

void LangScene::selectKind(int index) {
    if (kind == index) return;
    fade(kinds, kind, false);
    kind = index;
    fade(kinds, index, true);
}

// Checks the name before touching the disk, since it becomes a folder name under the translation
// root. The item is added to the list after the folders, so a reported failure leaves the list as
// it was.
void LangScene::addLanguage(const std::string& name) {
    if (!translations::isLanguageName(name)) {
        log(fmt::format("<r>{} is no language name: it must be one folder name<=>", literal(name)));
        return;
    }
    // The loop also meets the add entry, so its title cannot be taken as a language either.
    for (const auto& item : languages->items()) {
        if (title(item) == name) {
            log(fmt::format("<r>{} is there already<=>", literal(name)));
            return;
        }
    }
    std::error_code error;
    for (const auto* sub : kSubFolders) std::filesystem::create_directories(translationRoot() / name / sub, error);
    if (error) {
        log(fmt::format("<r>{} cannot be made: {}<=>", shown(translationRoot() / name), literal(error.message())));
        return;
    }
    // The add entry's index: inserting there puts the new language just before it. Languages added
    // while the scene is open therefore stand in the order of their adding, after the sorted ones.
    const auto index = languages->itemCount() - 1;
    const auto item = languages->insertItem(clone(languages->itemModel()), index);
    item.as<Button>()->title(name);
    addBackground(item);
    item.as<Widget>()->onTouch(
        ClickServices::commClickHandler(this, [this, item] { selectLanguage(languages->indexOf(item).value()); }));
    if (language && *language >= index) ++*language;
    // Two items are the add entry and the first language, which is then chosen without a tap.
    if (languages->itemCount() == 2) selectLanguage(0);
}

void LangScene::onBtnExport() {
    start(true);
}

void LangScene::onBtnImport() {
    start(false);
}

void LangScene::start(bool exporting) {
    // A single item is the add entry, so there is no language to work on. The check after it
    // covers languages that exist while none is chosen, which protects the later reads of
    // *language.
    if (languages->itemCount() == 1) return log("<r>no language config yet!<=>");
    if (!language) return log("<r>select language first!<=>");
    // Read before the pause and captured by value, so that tapping another kind in the meantime
    // does not change what runs.
    const auto kind_name = title(kinds->item(kind));
    log(fmt::format("{} lang=<g>{}<=>, type=<g>{}<=>, tag=<g>{}<=> ...", exporting ? "export" : "import",
                    literal(title(languages->item(*language))), literal(kind_name), check_use->checked()));
    runtime().scheduler.after(this, kPause, [this, exporting, kind_name] {
        const auto* const chosen = translations::kindNamed(kind_name);
        const bool pictures = kind_name == kWordPictures;
        if (!chosen && !pictures) return log("<r>unopen!<=>");
        try {
            if (pictures) {
                exporting ? exportPictures() : importPictures();
            } else {
                exporting ? runExport(*chosen) : doImport(*chosen);
            }
            // Reached whenever no Error came out, so it also follows an import that found no
            // translation to write.
            log("<g>done!<=>");
        } catch (const Error& error) {
            log(fmt::format("<r>{}<=>", literal(error.what())));
        }
    });
}

// Needs a chosen language, which start has made sure of.
Path LangScene::languageFolder() const {
    return translationRoot() / title(languages->item(*language));
}

// Gathers a kind's source texts, with a location where there is one to give or a key where the
// source has one. Layouts and tables give locations; code texts and the native part's files give
// keys.
translations::Items LangScene::collect(const Kind& kind) const {
    translations::Items items;
    if (kind.name == "ui_lang") {
        for (const auto& file : layoutFiles()) {
            // The files are found by their .xml names but loaded as .csb; the location keeps the
            // .xml name. The callback returns each text unchanged, as it is here to read and not
            // to translate.
            const auto layout = Path(file).replace_extension(".csb").string();
            loadLayout(layout, [&](const std::string& text, const std::string& path) {
                items.add(text, fmt::format("{}/{}", file, path));
                return text;
            });
        }
    } else if (kind.name == "csv_lang") {
        for (const auto& name : csvTables().csv_names()) {
            const auto table = csvTables().origin(name);
            if (!table) continue;
            for (int row = 0; row < table->rowCount(); ++row) {
                for (std::size_t column = 0; column < table->columns().size(); ++column) {
                    // Row and column are counted from 0 here and from 1 in the location, so the
                    // first cell of a table "Hero" is "Hero.csv(1, 1)".
                    items.add(table->text(row, column), fmt::format("{}.csv({}, {})", name, row + 1, column + 1));
                }
            }
        }
    } else if (kind.name == "code_lang") {
        for (const auto& [key, text] : config().texts.all()) {
            if (!key.starts_with("PD_")) items.add(text, "", key);
        }
    } else {
        // A kind that gets this far must have an entry in kExternal, because the result of the
        // search is used directly. For "c_lang" the file is external/string_data.json.
        const auto external =
            std::ranges::find(kExternal, kind.name, &std::pair<std::string_view, std::string_view>::first);
        const auto file = languageFolder() / "external" / external->second;
        if (!std::filesystem::exists(file)) fail("{} not exists!", file.generic_string());
        try {
            const auto texts = nlohmann::json::parse(readFile(file));
            if (!texts.is_object()) fail("{}: this is no table of key to text", file.generic_string());
            for (const auto& [key, text] : texts.items()) {
                if (!translations::isKey(kind, key)) fail("the key {} is not of this kind", key);
                items.add(text.get<std::string>(), "", key);
            }
        } catch (const nlohmann::json::exception& error) {
            // Broken JSON, or a value that is no string, is raised again through fail, naming the
            // file, since start does not catch the library's own exceptions.
            fail("{}: {}", file.generic_string(), error.what());
        }
    }
    return items;
}

void LangScene::saveFile(const Path& file, const std::string& utf8) {
    writeFileAtomically(file, translations::toGbk(utf8));
    log("see <o>" + shown(file) + "<=>");
}

void LangScene::runExport(const Kind& kind) {
    // A text that GBK cannot hold would be lost in the translators' spreadsheet, and a file short of it would pass
    // for whole: each such text is named, and nothing is written.
    const auto items = collect(kind).list(kind.sorted);
    std::vector<std::string> unfit;
    for (const auto& item : items) {
        try {
            // The converted text is dropped; the call is made for the error it raises.
            translations::toGbk(item.text);
        } catch (const Error& error) {
            unfit.push_back(error.what());
        }
    }
    if (!unfit.empty()) {
        for (const auto& problem : unfit) log(fmt::format("<r>{}<=>", literal(problem)));
        fail("{} texts cannot be written in GBK, and nothing is written", unfit.size());
    }
    saveToTranslate(kind, items);
}

// The order matters: the diff compares with the export file of the previous run, which the last
// line overwrites. Written first, the new export would be compared with itself and no change would
// show. A missing earlier export is logged and does not stop the full export.
void LangScene::saveToTranslate(const Kind& kind, const std::vector<translations::Items::Item>& items) {
    const auto name = fmt::format("{}.xls", kind.name);
    const auto file = languageFolder() / "export" / name;
    const bool locations = check_use->checked();
    if (check_diff->checked()) {
        if (std::filesystem::exists(file)) {
            const auto changed = getDiffItems(items, getTextTable(kind));
            if (!changed.empty())
                saveFile(languageFolder() / "export" / ("diff_" + name), translations::exportText(changed, locations));
        } else {
            log(fmt::format("<r>{} not exists!<=>", shown(file)));
        }
    }
    saveFile(file, translations::exportText(items, locations));
}

// Keeps items that are new or whose text differs. With "a" as "Yes" and "b" as "No" before, and
// now "a" as "Yes", "b" as "Never" and "c" as "Maybe", the result is "b" and "c". A key that has
// disappeared is not reported.
std::vector<translations::Items::Item> LangScene::getDiffItems(const std::vector<translations::Items::Item>& items,
                                                               const std::map<std::string, std::string>& previous) {
    std::vector<translations::Items::Item> changed;
    for (const auto& item : items) {
        const auto before = previous.find(item.key);
        if (before == previous.end() || before->second != item.text) changed.push_back(item);
    }
    return changed;
}

// Reads the last export back as key to source text, undoing the GBK conversion of saveFile. Import
// needs it too, so a kind must be exported before it can be imported.
std::map<std::string, std::string> LangScene::getTextTable(const Kind& kind) const {
    const auto file = languageFolder() / "export" / fmt::format("{}.xls", kind.name);
    if (!std::filesystem::exists(file)) fail("{} not exists!", file.generic_string());
    return translations::readExport(translations::fromGbk(readFile(file)));
}

// Takes over a kind's translations in one go or not at all: refused lines are logged together, and
// fail ends the import before the first file is written.
void LangScene::doImport(const Kind& kind) {
    const auto source = getTextTable(kind);
    const auto folder = languageFolder() / "translate";
    const auto full = folder / fmt::format("{}.txt", kind.name);
    if (!std::filesystem::exists(full)) fail("{} not exists!", full.generic_string());
    translations::Imported imported;
    // The full file is required and the diff file is optional. Both are read into the same result,
    // the full one first.
    for (const auto& file : {full, folder / fmt::format("diff_{}.txt", kind.name)}) {
        if (std::filesystem::exists(file)) {
            translations::readTranslated(readFile(file), file.filename().string(), source, kind, imported);
        }
    }
    if (!imported.refused.empty()) {
        for (const auto& problem : imported.refused) log(fmt::format("<r>{}<=>", literal(problem)));
        fail("{} lines are refused, and nothing is written", imported.refused.size());
    }
    if (imported.untranslated > 0) {
        log(fmt::format("<o>{} lines have no translation and keep their source text<=>", imported.untranslated));
    }
    if (imported.entries.empty()) return log("<o>no translation to write<=>");
    Path target;
    if (kind.game_reads) {
        const auto lang = gameLanguageFolder();
        // The game reads all three files of a language.
        for (const auto* other : {"code_lang", "ui_lang", "csv_lang"}) {
            const auto file = lang / fmt::format("{}.json", other);
            // Missing files are created as empty tables and existing ones are left alone, so
            // importing one kind does not disturb the other two. The target may be among those
            // created and is then overwritten below.
            if (!std::filesystem::exists(file)) writeFileAtomically(file, "{}\n");
        }
        target = lang / fmt::format("{}.json", kind.name);
    } else {
        target = languageFolder() / "modules" / fmt::format("{}.json", kind.name);
    }
    writeFileAtomically(target, translations::gameFile(imported.entries, kind));
    log("see <o>" + shown(target) + "<=>");
}

// The first of the resource paths receives the import: with "mod" in front and the language "de"
// this is mod/lang/de.
Path LangScene::gameLanguageFolder() const {
    if (config().resource_paths.empty()) fail("the setting resource_paths names no folder to import into");
    return Path(config().resource_paths.front()) / "lang" / title(languages->item(*language));
}

void LangScene::exportPictures() {
    const auto pictures = languageFolder() / "pic";
    const auto copied = word_pictures::exportPictures(resourceFolder(), pictures);
    log(fmt::format("{} pictures copied", copied));
    // These red lines are reminders that come with each picture export, not errors.
    log("<r>still to be done by hand:<=>");
    log("<r>- the opening animations of the city's buildings<=>");
    log("<r>- the logo with its light sweep<=>");
    log("<r>- some pictures of the battle maps<=>");
    log("see <o>" + shown(pictures) + "<=>");
}

void LangScene::importPictures() {
    log("copy files....");
    // Into the language's own folder, which the game searches before its own pictures: those stay as they are.
    const auto target = gameLanguageFolder();
    // Checked before anything is copied, so that a badly set path cannot overwrite the originals.
    if (word_pictures::liesWithin(target, resourceFolder())) {
        fail("{} lies among the game's own pictures: name another folder in resource_paths", target.generic_string());
    }
    const auto copied = word_pictures::importPictures(languageFolder() / "pic", target);
    int total = 0;
    for (const auto& [kind, count] : copied) total += count;
    log(fmt::format("{} pictures copied into {}", total, shown(target)));
    // at throws for a missing key, so the result must hold a count for "font" and "battle_ctrl"
    // even when it is 0. A sheet is packed again only if pictures of its kind were copied.
    if (copied.at("font") > 0) {
        log("pack fonts....");
        const auto frames = word_pictures::packSheet(target / "ui/font", "ui/font/", target / "font0");
        log(fmt::format("{} pictures in {}", frames, shown(target / "font0.plist")));
    }
    if (copied.at("battle_ctrl") > 0) {
        log("pack battle ctl....");
        const auto frames = word_pictures::packSheet(target / "ui/battle_ctrl", "ui/battle_ctrl/",
                                                     target / "ui/plist/battle_ctrl");                // not a resource
        log(fmt::format("{} pictures in {}", frames, shown(target / "ui/plist/battle_ctrl.plist")));  // not a resource
    }
}

// Takes markup, so callers pass names, paths and error texts through literal first. The view is
// refreshed before scrolling so that the new line counts towards the end of the list.
void LangScene::log(const std::string& markup) {
    const auto line = log_list->pushItem<Text>();
    line->setRich(markup);
    log_list->refreshView();
    log_list->scrollToPercent(100, 0.1);
}

}  // namespace korvane
