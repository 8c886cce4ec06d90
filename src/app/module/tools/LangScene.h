#pragma once

#include "app/Ui.h"
#include "app/module/tools/Translations.h"
#include "engine/widget/CheckBox.h"
#include "engine/widget/ListView.h"

namespace korvane {

/// The translators' tool: exports the game's Chinese texts for each language, and imports what comes back in the
/// form that the game reads. Each language has a folder under the setting `translation_root`.
class LangScene : public Layer {
public:
    LangScene();

private:
    void addLanguage(const std::string& name);
    void selectLanguage(int index);
    void selectKind(int index);
    void onBtnExport();
    void onBtnImport();
    /// Runs one export or import after a pause, once the log has shown what it is about to do.
    void start(bool exporting);
    void runExport(const translations::Kind& kind);
    /// Writes the export file, and with the difference switch the file of what changed since the last export.
    void saveToTranslate(const translations::Kind& kind, const std::vector<translations::Items::Item>& items);
    /// The items that are new or changed since the previous export.
    static std::vector<translations::Items::Item> getDiffItems(const std::vector<translations::Items::Item>& items,
                                                               const std::map<std::string, std::string>& previous);
    /// Turns the translated files into the form that the game reads.
    void doImport(const translations::Kind& kind);
    void exportPictures();
    void importPictures();
    void log(const std::string& markup);

    Path languageFolder() const;
    /// The language's folder among the game's resources, where imports go.
    Path gameLanguageFolder() const;
    /// The export file, read back; throws when it is missing.
    std::map<std::string, std::string> getTextTable(const translations::Kind& kind) const;
    translations::Items collect(const translations::Kind& kind) const;
    void saveFile(const Path& file, const std::string& utf8);

    Ref<Panel> root;
    Ref<ListView> languages;
    Ref<ListView> kinds;
    Ref<ListView> log_list;
    Ref<CheckBox> check_use;
    Ref<CheckBox> check_diff;
    std::optional<int> language;
    int kind = 0;
};

}  // namespace korvane
