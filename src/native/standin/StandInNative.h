#pragma once

#include <map>
#include <string>
#include <vector>

#include "native/DataCallbacks.h"
#include "native/NativePart.h"

namespace korvane {

/// Stands in for the native part at start-up: it reads the battle tables cell by cell, one table to a step.
class StandInNative : public NativePart {
public:
    /// What the client has told it.
    struct Setup {
        std::string font;
        engine::Color stroke;
        bool left_to_right = true;
        std::string obb_path;
        bool gamepad_assistant = false;
    };
    /// Rows of cells, numbered as for `CppCsvData`.
    using Grid = std::vector<std::vector<std::string>>;
    /// The cells of one row by column name.
    using Cells = std::map<std::string, std::string>;

    explicit StandInNative(DataCallbacks& client) : client(client) {}

    const Setup& setup() const { return told; }
    /// Throws when that table has not been read.
    const Grid& table(std::string_view name) const;
    /// The first row with that key, from a table that it has read or else from the client. Empty when there is none.
    Cells row(std::string_view table, std::string_view key_column, std::string_view key) const;

    std::optional<int> cpp_InitBattleEnv() override;
    int cpp_LoadCSVStep() override;
    void cpp_setDefaultFont(std::string_view file, engine::Color stroke) override;
    void cpp_setIsLeft(bool left_to_right) override { told.left_to_right = left_to_right; }
    void cpp_setObbFilePath(std::string_view path) override { told.obb_path = path; }
    void cpp_XJZS_isOn(bool on) override { told.gamepad_assistant = on; }
    void cpp_AddArmatureFromPZip(std::string_view path, std::string_view name, std::string_view password) override;
    engine::Ref<ResourceReleaser> createReleaser() override;
    void cpp_cleanUpRes() override;

private:
    Grid read(std::string_view name) const;

    DataCallbacks& client;
    Setup told;
    std::vector<std::string_view> unread;
    std::map<std::string_view, Grid> tables;
};

}  // namespace korvane
