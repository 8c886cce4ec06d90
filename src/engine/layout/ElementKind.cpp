/*
 * Ties each tag of a layout file to two functions, one that makes the widget and one that sets it
 * up from the element's attributes. findElementKind() picks the table entry; the node its first
 * function makes is then meant for its second, which casts it back to the widget's type. Widgets
 * with attributes in common share their readers: a button is read as a titled image, a slider as a
 * bar and a page view as a list. Where an attribute is absent, a default given here or the
 * widget's own value applies.
 */
#include "engine/layout/ElementKind.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/widget/Button.h"
#include "engine/widget/CheckBox.h"
#include "engine/widget/DigitStrip.h"
#include "engine/widget/PageView.h"
#include "engine/widget/Slider.h"
#include "engine/widget/Text.h"
#include "engine/widget/TextField.h"

namespace engine::layout {
namespace {

/// Pictures that are not named are empty.
std::string_view pictureName(Reader& reader, std::string_view attribute = "picture") {
    // An absent attribute still sets the picture, to an empty name, wherever this is used.
    return reader.string(attribute).value_or("");
}

// The style passed in supplies the defaults, so what the caller has chosen stands unless an
// attribute replaces it.
TextStyle readLettering(Reader& reader, TextStyle style) {
    style.size = reader.number("font-size").value_or(style.size);
    const double outline_width = reader.number("outline-width").value_or(Outline().width);
    // The colour decides whether there is an outline: a width alone changes nothing, and a colour
    // with alpha 0 leaves the style as it came. The shadow follows the same rule.
    if (const auto color = reader.color("outline"); color && color->a > 0) style.outline = {*color, outline_width};
    if (const auto color = reader.color("shadow"); color && color->a > 0) style.shadow = {*color};
    return style;
}

TextStyle readAlignedLettering(Reader& reader, TextStyle style) {
    style.align =
        reader.choice<Align>("align", {{"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}})
            .value_or(style.align);
    using enum VerticalAlign;
    style.vertical_align =
        reader.choice<VerticalAlign>("valign", {{"top", Top}, {"center", Middle}, {"bottom", Bottom}})
            .value_or(style.vertical_align);
    return readLettering(reader, style);
}

void configurePanel(Panel& panel, Reader& reader) {
    // Without the attribute the panel's fill is left alone, while the background below is set
    // either way.
    if (const auto color = reader.color("fill")) panel.fill(*color);
    panel.background(pictureName(reader));
}

void configureSprite(Sprite& sprite, Reader& reader) {
    sprite.texture(pictureName(reader));
}

// Shared by images and buttons. The caller names the attribute that holds the title and fills in
// its own part of `place`; the padding is read here for both.
void configureTitled(Image& image, Reader& reader, std::string_view title_attribute, TitlePlace place) {
    place.padding = reader.number("padding").value_or(place.padding);
    image.texture(pictureName(reader))
        .fitInside(reader.flag("fit").value_or(false))
        .titlePlace(place)
        .titleStyle(readLettering(reader, {}))
        .titleColor(reader.color("text-color").value_or(kWhite))
        .title(reader.text(title_attribute).value_or(""));
}

void configureImage(Image& image, Reader& reader) {
    // The optional is passed on as it is, so an absent title-top stays distinct from 0.
    configureTitled(image, reader, "title", {.top = reader.number("title-top")});
}

void configureButton(Button& button, Reader& reader) {
    configureTitled(button, reader, "text", {.offset = reader.pair("text-offset").value_or(Vec2())});
    button.pressedTexture(pictureName(reader, "pressed"))
        .disabledTexture(pictureName(reader, "disabled"))
        .enabled(reader.flag("enabled").value_or(true));
}

void configureText(Text& label, Reader& reader) {
    // The anchor supplies the default alignment, so it has to be set before this runs. A label
    // anchored at (0, 1) is set left and top, and values other than 0 and 1 centre it; `align` and
    // `valign` override this.
    const auto [x, y] = label.anchor();
    TextStyle style;
    style.align = x == 0 ? Align::Left : x == 1 ? Align::Right : Align::Center;
    style.vertical_align = y == 0 ? VerticalAlign::Bottom : y == 1 ? VerticalAlign::Top : VerticalAlign::Middle;
    style.wraps = reader.flag("wrap").value_or(true);
    label.style(readAlignedLettering(reader, style)).text(reader.text("text").value_or(""));
    // The label keeps its own colour when none is given, unlike a text field or a titled image,
    // which are set to white.
    if (const auto color = reader.color("text-color")) label.color(*color);
}

void configureField(TextField& field, Reader& reader) {
    TextField::Placeholder placeholder{reader.text("placeholder").value_or("")};
    // The placeholder's built-in colour serves as the default, so it is read from the object
    // before it is replaced.
    placeholder.color = reader.color("placeholder-color").value_or(placeholder.color);
    // Read ahead of the rest because it is needed twice: for the field itself and for the default
    // vertical alignment, top for several lines and middle for one.
    const bool multiline = reader.flag("multiline").value_or(false);
    field
        .style(readAlignedLettering(reader, {.vertical_align = multiline ? VerticalAlign::Top : VerticalAlign::Middle}))
        .placeholder(placeholder)
        .background(pictureName(reader))
        .padding(reader.number("padding").value_or(0))
        .maxLength(reader.integer("max-length").value_or(0))
        .password(reader.flag("password").value_or(false))
        .numeric(reader.flag("numeric").value_or(false))
        .multiline(multiline)
        .text(reader.text("text").value_or(""))
        .color(reader.color("text-color").value_or(kWhite));
}

void configureDigits(DigitStrip& digits, Reader& reader) {
    // The reader's string() gives a view, from which the widget's text is made as a string of its
    // own.
    digits.texture(pictureName(reader)).text(std::string(reader.string("text").value_or("")));
}

void configureCheckBox(CheckBox& box, Reader& reader) {
    box.textures(pictureName(reader), pictureName(reader, "mark")).checked(reader.flag("checked").value_or(false));
}

void configureBar(Bar& bar, Reader& reader) {
    using enum Bar::From;
    // Without `percent` the bar keeps the value it was made with. Sliders pass through here too,
    // so a new attribute of bars also becomes one of sliders.
    bar.track(pictureName(reader, "track"), reader.number("padding").value_or(0))
        .texture(pictureName(reader))
        .percent(reader.number("percent").value_or(bar.percent()))
        .from(reader.choice<Bar::From>("from", {{"left", Left}, {"right", Right}, {"bottom", Bottom}, {"top", Top}})
                  .value_or(Left));
}

void configureSlider(Slider& slider, Reader& reader) {
    configureBar(slider, reader);
    slider.thumb(pictureName(reader, "thumb"));
}

// The part that scroll views and lists have in common. The direction falls back on the view's own,
// so a widget that starts out with another one keeps it, while bounce and inertia are switched on
// unless the file says otherwise.
void configureScroller(ScrollView& view, Reader& reader) {
    configurePanel(view, reader);
    using enum ScrollView::Direction;
    const auto direction = reader.choice<ScrollView::Direction>(
        "direction", {{"vertical", Vertical}, {"horizontal", Horizontal}, {"both", Both}});
    view.direction(direction.value_or(view.direction()))
        .bounce(reader.flag("bounce").value_or(true))
        .inertia(reader.flag("inertia").value_or(true));
}

void configureScrollView(ScrollView& view, Reader& reader) {
    configureScroller(view, reader);
    // The view's size goes to the reader along with the name, so it must be set before this runs.
    // Without the attribute the content size is left as it is.
    if (const auto size = reader.lengths("content-size", view.size())) view.contentSize({size->x, size->y});
}

void configureList(ListView& list, Reader& reader) {
    // Takes just the shared part, so `content-size` is not read for a list.
    configureScroller(list, reader);
    using enum ListView::Gravity;
    list.margin(reader.number("margin").value_or(0))
        .gravity(reader.choice<ListView::Gravity>("gravity", {{"start", Start}, {"center", Center}, {"end", End}})
                     .value_or(Center));
}

// `configure` is a template argument, so the lambdas capture nothing and the entries can be
// constants. The static_cast checks nothing at run time: an entry's second function may be given
// just a node of type T, such as its first one makes.
template <class T, auto configure>
constexpr ElementKind kind(std::string_view tag) {
    return {tag, []() -> Ref<Node> { return make<T>(); },
            [](Node& node, Reader& reader) { configure(static_cast<T&>(node), reader); }};
}

// T need only convert to the type that its function takes, which is how PageView shares
// configureList. A new widget needs a function like those above and an entry here.
constexpr ElementKind kKinds[] = {
    kind<Panel, configurePanel>("Panel"),
    kind<Sprite, configureSprite>("Sprite"),
    kind<Image, configureImage>("Image"),
    kind<Button, configureButton>("Button"),
    kind<Text, configureText>("Text"),
    kind<TextField, configureField>("TextField"),
    kind<DigitStrip, configureDigits>("DigitStrip"),
    kind<CheckBox, configureCheckBox>("CheckBox"),
    kind<Bar, configureBar>("Bar"),
    kind<Slider, configureSlider>("Slider"),
    kind<ScrollView, configureScrollView>("ScrollView"),
    kind<ListView, configureList>("ListView"),
    kind<PageView, configureList>("PageView"),
};

}  // namespace

const ElementKind* findElementKind(std::string_view tag) {
    // Tags must match exactly, including case. An unknown one gives null, so callers have to
    // check; an entry's address stays valid for the whole run, because the table is static.
    const auto* found = std::ranges::find(kKinds, tag, &ElementKind::tag);
    return found == std::end(kKinds) ? nullptr : found;
}

}  // namespace engine::layout
