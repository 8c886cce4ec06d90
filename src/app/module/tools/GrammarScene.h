#pragma once

#include <string>
#include <vector>

#include "app/Ui.h"

namespace korvane {

/// Writes "grammar.txt" into the working folder: the program's names for an editor's word list, one a line.
class GrammarScene : public Layer {
public:
    GrammarScene();

    /// The names, group by group: the application's events, the profile's keys and functions, the settings, the
    /// channel's functions, the texts, the constants, the helpers, the managers, the screens and the messages' types
    /// and values.
    static std::vector<std::string> words();
    /// The file's content.
    static std::string wordList(const std::vector<std::string>& words);
};

}  // namespace korvane
