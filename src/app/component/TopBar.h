#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/Prelude.h"
#include "engine/widget/Panel.h"
#include "engine/widget/Text.h"

namespace korvane {

/// The strip across the top of a screen: a back button, and counters that follow the player's record and flags. It
/// stands at the top centre of a parent as large as the screen, above its content: `add<TopBar>(handler(this,
/// &X::onBack))`. Its back handler is an `Answer`, so that a tap after the screen has gone calls nobody.
class TopBar : public Node {
public:
    enum class Field { Energy, Diamond, Coin, Honor, Battery };
    using Fields = std::vector<Field>;

    /// Without a back handler there is no back button. The counters are laid from the right edge.
    explicit TopBar(Answer<void()> back_handler = {}, Fields fields = {Field::Energy, Field::Diamond, Field::Coin});

    void setFieldsVisble(bool visible) { setFieldsVisble(visible, fields); }
    /// Passes over those that the bar does not have.
    void setFieldsVisble(bool visible, const Fields& which);
    /// Shows a currency that much below the player's record, until it is held back by 0 again: for a gain that a
    /// screen reveals later than the record has it.
    void holdBack(Field field, std::int64_t amount);

    /// Holds "btn_back", and the counters "img_energy", "img_diamond", "img_coin", "img_honor" and "img_battery".
    Ref<Panel> main_node;

private:
    void addCounter(Ref<Widget> model, int place);
    /// Shows every counter of the bar from the player's record; only a figure that moved pops.
    void setAllFields();
    void refresh(Field field);
    Ref<Node> counter(Field field) const;
    /// Shows a counter's new text with a little pop.
    static void setNumEffect(Ref<Text> label, const std::string& text);
    void onBtnBack(const TouchEvent& event);

    Answer<void()> back_handler;
    Fields fields;
    std::map<Field, std::int64_t> held_back;
};

}  // namespace korvane
