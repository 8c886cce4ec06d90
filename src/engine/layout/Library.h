#pragma once

#include <string>
#include <vector>

#include "engine/base/Strings.h"
#include "engine/layout/Element.h"

namespace engine::layout {

/// Reads layout files once, and keeps them with their repeats, includes and styles worked in.
class Library {
public:
    Library();

    /// The resource that holds a layout, which is named with any extension or none.
    static std::string fileOf(std::string_view name);
    const Element& layout(std::string_view name);
    /// The resources of the layouts read so far, includes among them.
    std::vector<std::string> read() const;
    /// The value of a named colour, if there is one.
    const Attribute* color(std::string_view name) const;

private:
    using Styles = StringMap<Element>;
    struct File {
        Element root;
        /// For those who include the file: its children as they were written, and its styles.
        std::vector<Element> written;
        Styles styles;
    };

    const File& load(std::string_view name);
    void expandIncludes(Element& parent, Styles& styles);

    Styles shared_styles;
    StringMap<Attribute> colors;
    StringMap<File> files;
    /// The files whose includes are being read.
    std::vector<std::string> open_files;
};

}  // namespace engine::layout
