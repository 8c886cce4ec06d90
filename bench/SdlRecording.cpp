/*
 * Taps SDL's renderer calls through wrappers that the linker puts in their place. While a
 * recording runs its drawing, tape points at its list, and each wrapper appends a closure holding
 * copies of its arguments before it makes the real call. A drawing closure also carries the colour
 * and blending read at that moment, since the setters of those are not wrapped here. Replaying
 * runs the closures in order straight against the library, so it appends nothing to a tape.
 */
#include "bench/SdlRecording.h"

#include <optional>

#include <SDL.h>

namespace bench {
namespace {

// The list of the recording in progress. Null outside one, when the wrappers only forward their
// calls.
std::vector<std::function<void()>>* tape = nullptr;

// Keeps the value rather than the caller's pointer, which may point to a local that is gone by the
// replay. Null stays distinct, because to SDL a null rectangle means the whole area.
template <class T>
std::optional<T> copied(const T* value) {
    return value ? std::optional(*value) : std::nullopt;
}

// The pointer leads into the closure's own optional, so it holds for as long as the closure does.
template <class T>
const T* pointer(const std::optional<T>& value) {
    return value ? &*value : nullptr;
}

/// The colour and the blending that a call draws with: the texture's or, without one, the renderer's.
class Style {
public:
    Style(SDL_Renderer* renderer, SDL_Texture* texture) : renderer(renderer), texture(texture) {
        if (texture) {
            SDL_GetTextureColorMod(texture, &color.r, &color.g, &color.b);
            SDL_GetTextureAlphaMod(texture, &color.a);
            SDL_GetTextureBlendMode(texture, &mode);
        } else {
            SDL_GetRenderDrawColor(renderer, &color.r, &color.g, &color.b, &color.a);
            SDL_GetRenderDrawBlendMode(renderer, &mode);
        }
    }

    // Nothing is put back afterwards: a replay leaves textures and renderer with the style of the
    // last call that used them.
    void apply() const {
        if (texture) {
            SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
            SDL_SetTextureAlphaMod(texture, color.a);
            SDL_SetTextureBlendMode(texture, mode);
        } else {
            SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
            SDL_SetRenderDrawBlendMode(renderer, mode);
        }
    }

private:
    SDL_Renderer* renderer;
    SDL_Texture* texture;
    SDL_Color color{};
    SDL_BlendMode mode{};
};

// Reads the style now, not at replay, so a texture drawn red and then blue replays in both
// colours. Needs a tape, which callers check first.
template <class Call>
void noteStyled(SDL_Renderer* renderer, SDL_Texture* texture, Call call) {
    tape->push_back([style = Style(renderer, texture), call = std::move(call)] {
        style.apply();
        call();
    });
}

}  // namespace

SdlRecording::SdlRecording(const std::function<void()>& drawing) {
    // Clears the tape on every way out, so a drawing that throws does not leave it pointing into a
    // destroyed recording.
    struct Stop {
        ~Stop() { tape = nullptr; }
    } stop;
    tape = &calls;
    drawing();
}

void SdlRecording::replay() const {
    for (const auto& call : calls) call();
}

// The linker sends the program's calls of SDL_X to __wrap_SDL_X, and __real_SDL_X to the library.
extern "C" {

decltype(SDL_RenderCopy) __real_SDL_RenderCopy;
decltype(SDL_RenderCopyExF) __real_SDL_RenderCopyExF;
decltype(SDL_RenderFillRect) __real_SDL_RenderFillRect;
decltype(SDL_RenderGeometry) __real_SDL_RenderGeometry;
decltype(SDL_RenderSetClipRect) __real_SDL_RenderSetClipRect;
decltype(SDL_SetRenderTarget) __real_SDL_SetRenderTarget;

int __wrap_SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* from, const SDL_Rect* to) {
    if (tape) {
        noteStyled(renderer, texture, [=, from = copied(from), to = copied(to)] {
            __real_SDL_RenderCopy(renderer, texture, pointer(from), pointer(to));
        });
    }
    return __real_SDL_RenderCopy(renderer, texture, from, to);
}

int __wrap_SDL_RenderCopyExF(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* from, const SDL_FRect* to,
                             double degrees, const SDL_FPoint* pivot, SDL_RendererFlip flip) {
    if (tape) {
        noteStyled(renderer, texture, [=, from = copied(from), to = copied(to), pivot = copied(pivot)] {
            __real_SDL_RenderCopyExF(renderer, texture, pointer(from), pointer(to), degrees, pointer(pivot), flip);
        });
    }
    return __real_SDL_RenderCopyExF(renderer, texture, from, to, degrees, pivot, flip);
}

int __wrap_SDL_RenderFillRect(SDL_Renderer* renderer, const SDL_Rect* area) {
    if (tape) {
        noteStyled(renderer, nullptr, [=, area = copied(area)] { __real_SDL_RenderFillRect(renderer, pointer(area)); });
    }
    return __real_SDL_RenderFillRect(renderer, area);
}

// The arrays are copied by their counts. Without indices, order is empty and the replay passes
// null again, which has SDL take the vertices in sequence.
int __wrap_SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int count,
                              const int* indices, int index_count) {
    if (tape) {
        noteStyled(
            renderer, texture,
            [=, mesh = std::vector(vertices, vertices + count), order = std::vector(indices, indices + index_count)] {
                __real_SDL_RenderGeometry(renderer, texture, mesh.data(), count, order.empty() ? nullptr : order.data(),
                                          index_count);
            });
    }
    return __real_SDL_RenderGeometry(renderer, texture, vertices, count, indices, index_count);
}

int __wrap_SDL_RenderSetClipRect(SDL_Renderer* renderer, const SDL_Rect* clip) {
    // Clip and target are state for the calls after them, so they go on the tape in their place
    // among the draws. They need no style.
    if (tape) tape->push_back([=, clip = copied(clip)] { __real_SDL_RenderSetClipRect(renderer, pointer(clip)); });
    return __real_SDL_RenderSetClipRect(renderer, clip);
}

int __wrap_SDL_SetRenderTarget(SDL_Renderer* renderer, SDL_Texture* texture) {
    if (tape) tape->push_back([=] { __real_SDL_SetRenderTarget(renderer, texture); });
    return __real_SDL_SetRenderTarget(renderer, texture);
}

}  // extern "C"

}  // namespace bench
