/*
 * Drains SDL's event queue and hands the events to the director's input, with mouse positions
 * turned into stage points through the window's current size. The focus is compared with the last
 * known field before the queue is read and again after each event, so that SDL's text input is on
 * just while a field has the focus. While the input method is composing, key presses are held back
 * from the stage.
 */
#include "engine/display/WindowInput.h"

#include "engine/display/Fit.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

using Kind = TextInput::Kind;

// The keys that edit but bring no text of their own. Any other key gives nullopt, and the
// characters it types arrive as SDL's text events.
std::optional<Kind> editingKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE: return Kind::Backspace;
        case SDLK_DELETE: return Kind::Delete;
        case SDLK_LEFT: return Kind::Left;
        case SDLK_RIGHT: return Kind::Right;
        case SDLK_HOME: return Kind::Home;
        case SDLK_END: return Kind::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Kind::Return;
        default: return std::nullopt;
    }
}

bool isPaste(const SDL_Keysym& key) {
    return (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

/// Takes over a text that SDL allocated.
std::string adopt(char* text) {
    // Owned before the copy is made, so the memory is released on the way out, even if the copy
    // throws.
    const sdl::Handle<char> owned(text);
    return text ? text : "";
}

}  // namespace

WindowInput::WindowInput(SDL_Window& window) : window(window) {
    // SDL can start with text input switched on, while here it follows the focus.
    SDL_StopTextInput();
    // Choosing a renderer may have hidden and shown the window, which is no visit to the background.
    SDL_FlushEvent(SDL_WINDOWEVENT);
}

void WindowInput::poll() {
    // A step of the stage may have moved the focus since the last poll, and so may each event
    // handled below. Text input has to be settled before the next key is read.
    followFocus();
    // What follows a restart is left for the next stage.
    for (SDL_Event event; !director().ending() && SDL_PollEvent(&event);) {
        handle(event);
        followFocus();
    }
}

void WindowInput::handle(const SDL_Event& event) {
    auto& input = director().input;
    switch (event.type) {
        case SDL_QUIT: director().end(Director::Ending::Quit); break;
        case SDL_WINDOWEVENT: onWindowEvent(event.window); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: onButton(event.button); break;
        case SDL_MOUSEMOTION:
            pointer = toStage().apply({event.motion.x, event.motion.y});
            input.move(pointer);
            break;
        // The wheel acts at the stored pointer, which motion and the left button keep up to date.
        case SDL_MOUSEWHEEL: input.wheel(pointer, {event.wheel.preciseX, event.wheel.preciseY}); break;
        case SDL_KEYDOWN: onKey(event.key); break;
        case SDL_TEXTINPUT:
            // Committed text ends the composition, so the keys after it count again.
            composing = false;
            input.type({Kind::Insert, event.text.text});
            break;
        case SDL_TEXTEDITING: compose(event.edit.text); break;
        // SDL allocates the text of the extended event and leaves it to the receiver to free; the
        // plain event carries its text in a fixed buffer.
        case SDL_TEXTEDITING_EXT: compose(adopt(event.editExt.text)); break;
        default: break;
    }
}

void WindowInput::onWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        // The release may never reach a window without focus, so the touch ends here, as
        // cancelled.
        case SDL_WINDOWEVENT_FOCUS_LOST: director().input.cancel(); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: background(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: background(false); break;
        default: break;
    }
}

void WindowInput::onButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    pointer = toStage().apply({event.x, event.y});
    if (event.type == SDL_MOUSEBUTTONUP) {
        // A release counts outside the stage too, so that a drag onto the bands still ends its
        // touch. A press out there is ignored.
        director().input.release(pointer);
    } else if (Rect(screenSize()).contains(pointer)) {
        director().input.press(pointer);
    }
}

void WindowInput::onKey(const SDL_KeyboardEvent& event) {
    // The keys belong to the input method until it has finished.
    if (composing) return;
    auto& input = director().input;
    if (event.keysym.sym == SDLK_ESCAPE) {
        // A held key repeats its event, and one press should go back just once.
        if (!event.repeat) input.back();
    } else if (isPaste(event.keysym)) {
        input.type({Kind::Insert, adopt(SDL_GetClipboardText())});
    } else if (const auto kind = editingKey(event.keysym.sym)) {
        input.type({*kind});
    }
}

void WindowInput::compose(std::string text) {
    composing = !text.empty();
    director().input.type({Kind::Compose, std::move(text)});
}

void WindowInput::background(bool on) {
    // Several window events can tell of the same change, such as minimised and then hidden. The
    // signal is sent just when the state differs from the stored one.
    if (std::exchange(in_background, on) == on) return;
    director().input.cancel();
    (on ? director().entered_background : director().entered_foreground).emit();
}

void WindowInput::followFocus() {
    const auto field = director().input.focus();
    // The same field as before, or still none, needs no change, and the composition under way is
    // kept.
    if (std::exchange(typing_into, field) == static_cast<const Owner&>(field)) return;
    // Stopping also discards what the input method had begun for the previous field.
    SDL_StopTextInput();
    composing = false;
    if (!field) return;
    SDL_StartTextInput();
    // Tells the input method where the text is. The visible part of the field is mapped back from
    // stage points to window coordinates, with the identity when the transform has no inverse.
    const auto box =
        toStage().inverse().value_or(Transform()).bounds(field->worldBox().intersection(Rect(screenSize())));
    const auto area = sdl::toRect(box);
    SDL_SetTextInputRect(&area);
}

Transform WindowInput::toStage() const {
    int width = 0;
    int height = 0;
    // Mouse events use the window's size, which differs from the renderer's output size on
    // high-density displays.
    SDL_GetWindowSize(&window, &width, &height);
    return windowToStage({width, height}, screenSize());
}

}  // namespace engine
