/*
 * Reads layout files and works repeats, includes and styles into them, so that the Builder meets
 * plain elements. A file passes through load once: repeats are expanded first, then includes,
 * which call load again for the files they name, and at last the Styler merges the styles into a
 * copy of the tree. The result is kept in `files`, next to the unstyled children that an including
 * file needs. Shared styles and colours come from the constructor and serve all layouts.
 */
#include "engine/layout/Library.h"

#include <algorithm>

#include "engine/base/Runtime.h"
#include "engine/layout/Repeat.h"

namespace engine::layout {
namespace {

const std::string kStylesFile = "Styles.xml";
// Nested elements count towards it as well as nested styles, because a style can also reach itself
// through a child that uses it.
constexpr int kMaxStyleDepth = 100;

std::string nameOf(const Element& element) {
    const std::string name(element.value("name"));
    if (name.empty()) element.source.fail(element.tag + " needs a name");
    return name;
}

void define(StringMap<Element>& styles, Element style) {
    const auto name = nameOf(style);
    // Otherwise the style's name would be passed on to the elements that use it.
    style.erase("name");
    if (!styles.emplace(name, style).second) style.source.fail("the style " + name + " exists already");
}

/// The child of that name, also inside rows, columns and grids.
Element* findChild(Element& parent, std::string_view name) {
    // Children of other elements are left out, since they belong to a node of their own.
    for (auto& child : parent.children) {
        if (child.value("name") == name) return &child;
        if (auto* inner = child.arranges() ? findChild(child, name) : nullptr) return inner;
    }
    return nullptr;
}

/// Works the styles into the elements of one file.
class Styler {
public:
    Styler(const StringMap<Element>& own, const StringMap<Element>& shared) : own(own), shared(shared) {}

    // The style named after the tag comes first, then what the element says, so the element can
    // overrule it. A style named "Text" thus applies to each Text without being asked for.
    Element styled(const Element& written, int depth = 0) const {
        Element element{.tag = written.tag, .source = written.source};
        if (const auto* style = find(written.tag)) apply(element, *style, depth + 1);
        apply(element, written, depth);
        return element;
    }

private:
    const Element* find(std::string_view name) const {
        // The file's styles come before the shared ones, and the first hit hides the other
        // entirely; the two are not mixed.
        for (const auto* styles : {&own, &shared}) {
            if (const auto found = styles->find(name); found != styles->end()) return &found->second;
        }
        return nullptr;
    }

    /// Adds what an element or a style says to `target`.
    void apply(Element& target, const Element& written, int depth) const {
        if (depth > kMaxStyleDepth) written.source.fail("a style uses itself");
        // Styles go in from left to right and the element's own attributes after them: with
        // style="a b", b overrules a, and the element overrules both. The empty names come from
        // doubled spaces.
        for (const auto name : split(written.value("style"), ' ')) {
            if (name.empty()) continue;
            const auto* style = find(name);
            if (!style) written.source.fail(fmt::format("unknown style {}", name));
            apply(target, *style, depth + 1);
        }
        for (const auto& attribute : written.attributes) {
            // "style" has done its work here; copied along, it would reach the Reader as an
            // attribute that nobody reads.
            if (attribute.name != "style") target.set(attribute);
        }
        std::vector<const Element*> siblings;
        addChildren(target, target, written, siblings, depth + 1);
    }

    /// The children go into `holder`, which is `owner` or one of its rows.
    void addChildren(Element& owner, Element& holder, const Element& written, std::vector<const Element*>& siblings,
                     int depth) const {
        for (const auto& child : written.children) {
            if (child.arranges()) {
                // The row starts without its written children, which are then added one by one, so
                // that a named child can still find its namesake anywhere in `owner`. If it does,
                // the namesake is changed where it stands and the row does not receive it.
                auto row = styled({child.tag, child.attributes, {}, child.source}, depth);
                addChildren(owner, row, child, siblings, depth + 1);
                holder.children.push_back(std::move(row));
                continue;
            }
            const auto name = child.value("name");
            if (!name.empty()) checkUnique(child, siblings);
            auto* earlier = name.empty() ? nullptr : findChild(owner, name);
            if (!earlier) {
                holder.children.push_back(styled(child, depth));
            } else if (earlier->tag == child.tag) {
                // Uses apply and not styled: the style of the tag is in the element already, and
                // bringing it in again would undo what was set since.
                apply(*earlier, child, depth);
            } else {
                child.source.fail(fmt::format("{} is a {} already", name, earlier->tag));
            }
        }
    }

    /// Only what a style or another file has brought may be named again.
    static void checkUnique(const Element& child, std::vector<const Element*>& siblings) {
        for (const auto* sibling : siblings) {
            if (sibling->value("name") == child.value("name") && sibling->source.file == child.source.file) {
                child.source.fail(fmt::format("a second element named {}", child.value("name")));
            }
        }
        siblings.push_back(&child);
    }

    const StringMap<Element>& own;
    const StringMap<Element>& shared;
};

}  // namespace

Library::Library() {
    // The file is optional; without it there are simply no shared styles or colours.
    if (!runtime().files.find(kStylesFile)) return;
    auto root = Element::read(kStylesFile);
    if (root.tag != "Styles") root.source.fail("the root must be Styles");
    expandRepeats(root);
    for (const auto& child : root.children) {
        if (child.tag == "Style") {
            define(shared_styles, child);
        } else if (child.tag != "Color") {
            // Two attributes, one of them the value, leave room for just one more, and nameOf
            // insists that it is the name. Whether the value is a colour shows only when a Reader
            // uses it.
            child.source.fail("unknown element " + child.tag);
        } else if (!child.find("value") || child.attributes.size() != 2) {
            child.source.fail("a Color has a name and a value");
        } else if (!colors.emplace(nameOf(child), *child.find("value")).second) {
            child.source.fail("the colour " + nameOf(child) + " exists already");
        }
    }
}

std::string Library::fileOf(std::string_view name) {
    // Also makes the key for `files`, so "TopBar" and "TopBar.csb" share one entry.
    return Path(name).replace_extension(".xml");
}

std::vector<std::string> Library::read() const {
    std::vector<std::string> names;
    for (const auto& [file, _] : files) names.push_back(file);
    return names;
}

const Element& Library::layout(std::string_view name) {
    // A load that threw has left its names here, and the next attempt would take them for a circle
    // of includes.
    open_files.clear();
    return load(name).root;
}

const Attribute* Library::color(std::string_view name) const {
    const auto found = colors.find(name);
    return found == colors.end() ? nullptr : &found->second;
}

const Library::File& Library::load(std::string_view name) {
    const auto file = fileOf(name);
    // Only finished files are stored, so one that failed is read anew the next time.
    if (const auto known = files.find(file); known != files.end()) return known->second;

    auto root = Element::read(file);
    if (root.tag != "Layout") root.source.fail("the root must be Layout");
    expandRepeats(root);
    Styles styles;
    open_files.push_back(file);
    expandIncludes(root, styles);
    open_files.pop_back();

    Styles own;
    for (const auto& child : root.children) {
        if (child.tag == "Style") define(own, child);
    }
    std::erase_if(root.children, [](const Element& child) { return child.tag == "Style"; });
    // merge takes over only names that are not there yet, so the file's own styles win over those
    // it includes.
    own.merge(styles);
    // The children are kept unstyled beside the styled root, so that an including file can style
    // them with its own styles.
    return files[file] = {Styler(own, shared_styles).styled(root), root.children, own};
}

void Library::expandIncludes(Element& parent, Styles& styles) {
    // Takes the children out and puts them back in order, with the content of a file in the place
    // of its Include. Includes may stand at any depth, as the others are searched too.
    for (auto& child : std::exchange(parent.children, {})) {
        if (child.tag != "Include") {
            expandIncludes(child, styles);
            parent.children.push_back(std::move(child));
            continue;
        }
        if (!child.find("file") || child.attributes.size() != 1 || !child.children.empty()) {
            child.source.fail("an Include has a file and nothing else");
        }
        const auto file = fileOf(child.value("file"));
        // Checked before loading, so that the message points at the Include and not at the absent
        // file.
        if (!runtime().files.find(file)) child.source.fail("there is no layout " + file);
        // If A includes B and B includes A, A is still open and not yet in `files`; without this
        // check load would never end.
        if (std::ranges::count(open_files, file) > 0) child.source.fail(file + " includes itself");
        const auto& included = load(file);
        // insert keeps what is there, so of two includes with a style of the same name the first
        // one wins.
        styles.insert(included.styles.begin(), included.styles.end());
        parent.children.insert(parent.children.end(), included.written.begin(), included.written.end());
    }
}

}  // namespace engine::layout
