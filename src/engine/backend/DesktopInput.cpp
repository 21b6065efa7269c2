/*
 * Translates SDL events into calls of InputFeed. Forward chooses by the event's type: mouse
 * positions first go through the presenter's ToScreen, keys through a table of bindings, and typed
 * text is passed on as it came. ConnectClipboard stands apart from this and backs the engine's
 * clipboard with SDL's.
 */
#include "engine/backend/DesktopInput.h"

#include <array>

#include "engine/backend/Presenter.h"
#include "engine/input/Input.h"
#include "engine/platform/Clipboard.h"

namespace zezavedi::DesktopInput {
namespace {

struct KeyBinding {
    SDL_Keycode Key;
    EditKey Meaning;
    /// One of these must be held, if any is given.
    int Modifiers = KMOD_NONE;
};

constexpr std::array<KeyBinding, 12> KeyBindings{{
    {SDLK_BACKSPACE, EditKey::Backspace},
    {SDLK_DELETE, EditKey::Delete},
    {SDLK_LEFT, EditKey::Left},
    {SDLK_RIGHT, EditKey::Right},
    {SDLK_UP, EditKey::Up},
    {SDLK_DOWN, EditKey::Down},
    {SDLK_HOME, EditKey::Home},
    {SDLK_END, EditKey::End},
    {SDLK_RETURN, EditKey::Enter},
    {SDLK_KP_ENTER, EditKey::Enter},
    {SDLK_v, EditKey::Paste, KMOD_CTRL},
    {SDLK_INSERT, EditKey::Paste, KMOD_SHIFT},
}};

void ForwardKey(const SDL_KeyboardEvent& event) {
    // A held Escape goes back once, while the bindings below also answer repeats, so that a held
    // Backspace goes on deleting.
    if (event.keysym.sym == SDLK_ESCAPE && event.repeat == 0) {
        InputFeed::Back();
    }
    for (const KeyBinding& binding : KeyBindings) {
        // KMOD_CTRL and KMOD_SHIFT each cover the left and the right key, so either one is enough.
        // A binding without modifiers ignores what is held: Shift+Left still counts as Left.
        const bool modified = binding.Modifiers == KMOD_NONE || (event.keysym.mod & binding.Modifiers) != 0;
        if (binding.Key == event.keysym.sym && modified) {
            InputFeed::Key(binding.Meaning);
        }
    }
}

void ForwardButton(const SDL_MouseButtonEvent& event, const Presenter& presenter) {
    if (event.button == SDL_BUTTON_LEFT) {
        const auto report = event.state == SDL_PRESSED ? InputFeed::PointerDown : InputFeed::PointerUp;
        report(presenter.ToScreen(event.x, event.y));
    }
}

}  // namespace

void Forward(const SDL_Event& event, const Presenter& presenter) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: ForwardButton(event.button, presenter); break;
        case SDL_MOUSEMOTION:
            InputFeed::PointerMove(presenter.ToScreen(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL: InputFeed::Wheel({event.wheel.preciseX, event.wheel.preciseY}); break;
        case SDL_KEYDOWN: ForwardKey(event.key); break;
        case SDL_TEXTINPUT: InputFeed::Text(event.text.text); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) {
                InputFeed::PointerLeave();
            }
            break;
        default: break;
    }
}

void ConnectClipboard() {
    const auto read = [] {
        // SDL hands over a buffer that the caller must free. The string copies it before the
        // pointer frees it, and null reads as empty text.
        const SdlPointer<char, SDL_free> text(SDL_GetClipboardText());
        return std::string(text ? text.get() : "");
    };
    Clipboard::SetBackend(
        {.Read = read, .Write = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); }});
}

}  // namespace zezavedi::DesktopInput
