/*
 * Empties SDL's event queue into the game's input state, once per step. Keys become the game's own
 * codes, while the mouse and the fingers share one set of touch, drag and lift calls, told apart
 * by a finger number. Positions go through the window's picture_point, so they are relative to the
 * picture last shown and not to the window.
 */
#include "platform/desktop/events.h"

#include <SDL.h>

namespace engine {
namespace {

/// 0 for a key that the game does not know.
key_code code_of(const SDL_Keysym& key) {
    // SDL names letter keys by their lower-case character whether or not Shift is held, so 'd'
    // always comes out as 'D'.
    if (key.sym >= 'a' && key.sym <= 'z') return static_cast<key_code>(key.sym - 'a' + 'A');
    if (key.sym >= '0' && key.sym <= '9') return static_cast<key_code>(key.sym);
    switch (key.sym) {
        case SDLK_BACKSPACE: return keys::backspace;
        case SDLK_TAB: return keys::tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return keys::enter;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return keys::shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return keys::control;
        case SDLK_LALT:
        case SDLK_RALT: return keys::alt;
        case SDLK_ESCAPE: return keys::escape;
        case SDLK_SPACE: return keys::space;
        case SDLK_LEFT: return keys::left;
        case SDLK_UP: return keys::up;
        case SDLK_RIGHT: return keys::right;
        case SDLK_DOWN: return keys::down;
        default: break;
    }
    // A layout with another alphabet: go by where the key lies.
    const bool is_letter = key.sym > '~' && key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z;
    // On a Cyrillic layout the key in the place of D has a symbol above '~' and the scancode of D,
    // so it gives 'D'. Other unknown keys give 0 and are ignored by report_key.
    return is_letter ? static_cast<key_code>(key.scancode - SDL_SCANCODE_A + 'A') : 0;
}

/// Shift, Ctrl and Alt are on the keyboard twice.
bool twin_is_held(key_code code, Uint16 modifiers) {
    // Each mask covers the left and the right key. When the left Shift goes up while the right one
    // is down, the code counts as still held and no release is reported.
    return (code == keys::shift && modifiers & KMOD_SHIFT) || (code == keys::control && modifiers & KMOD_CTRL) ||
           (code == keys::alt && modifiers & KMOD_ALT);
}

void report_key(const SDL_KeyboardEvent& event, input_state& input) {
    const key_code code = code_of(event.keysym);
    if (code == 0) return;
    if (event.state == SDL_PRESSED) {
        event.repeat ? input.repeat(code) : input.press(code);
    } else if (!twin_is_held(code, event.keysym.mod)) {
        input.release(code);
    }
}

void report_finger(const SDL_TouchFingerEvent& event, const window& source, input_state& input) {
    // SDL's finger ids have 64 bits. Keeping the low 31 makes an int that is never negative, and
    // the same finger gets the same number from touch to lift.
    const int finger = static_cast<int>(event.fingerId & INT32_MAX);
    const extent size = source.size();
    // SDL gives finger positions as fractions of the window: (0.5, 0.25) in a window of 1280 by
    // 720 is the point (640, 180).
    const point at = source.picture_point({event.x * 1.0 * size.width, event.y * 1.0 * size.height});
    if (event.type == SDL_FINGERDOWN) input.touch(finger, at);
    if (event.type == SDL_FINGERMOTION) input.drag(finger, at);
    if (event.type == SDL_FINGERUP) input.lift(finger);
}

}  // namespace

bool report_events(const window& source, input_state& input) {
    constexpr int mouse = input_state::mouse_finger;
    // Mouse positions are whole pixels, and the half moves the point to the pixel's centre.
    const auto at = [&](const auto& event) { return source.picture_point({event.x + 0.5, event.y + 0.5}); };

    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            // Events queued behind this one are left unread.
            case SDL_QUIT: return false;
            case SDL_KEYDOWN:
            case SDL_KEYUP: report_key(event.key, input); break;
            // Text comes apart from the key codes, with the layout and Shift already applied.
            case SDL_TEXTINPUT: input.type(event.text.text); break;
            case SDL_MOUSEMOTION: input.drag(mouse, at(event.motion)); break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT) input.touch(mouse, at(event.button));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT) input.lift(mouse);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: report_finger(event.tfinger, source, input); break;
            case SDL_WINDOWEVENT:
                // Keys let go while another window has the focus send no event here, and would
                // otherwise stay held.
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.release_all();
                break;
            default: break;
        }
    }
    return true;
}

}  // namespace engine
