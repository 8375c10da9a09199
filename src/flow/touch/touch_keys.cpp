// Keys on the screen. Each covers the part of the view that has the same place and size as it has in the room.
// Touches arrive in pixels of the view, so the keys scale with the window.

#include "core/actor.h"
#include "flow/kinds.h"
#include "platform/engine/catalogue.h"

#include "names/sprites/core/overlay.h"
#include "names/sprites/flow/touch.h"

namespace game {

namespace {

/// Drawn where it stands in the room.
class touch_key : public actor {
public:
    touch_key(std::vector<key_code> codes, int shown_frame) : codes_(std::move(codes)) { frame = shown_frame; }

private:
    void create() override {
        for (const key_code code : codes_) AddVKey(code);
    }

    void AddVKey(key_code code) const {
        here().input().add_virtual_key(area(x, y, x + sprite_width() - 1, y + sprite_height() - 1), code);
    }

    std::vector<key_code> codes_;
};

/// Drawn on the screen, however the view scrolls.
class fixed_key : public touch_key {
public:
    using touch_key::touch_key;

protected:
    void draw() override {}
    void draw_gui() override { draw_self(); }
};

/// `fil` doubles its picture once or twice.
class arrow_key final : public fixed_key {
public:
    using fixed_key::fixed_key;

private:
    void draw_gui() override {
        switch (shared().fil) {
            case 1: return screen().sprite(spr_touchpadlarge, 1, 2 * x, 2 * y);
            case 2: return screen().sprite(spr_touchpadlarge, 0, 4 * x, 4 * y);
            default: return fixed_key::draw_gui();
        }
    }
};

template <class Key>
void add_key(catalogue& kinds, kind_id kind, sprite_id picture, int frame, std::vector<key_code> codes) {
    kinds.add<Key>(kind, codes, frame).sprite(picture).depth(-100).setting("visible", &instance::visible);
}

}  // namespace

void add_touch_keys(catalogue& kinds) {
    add_key<touch_key>(kinds, kind::controls, spr_touch_action, 3, {keys::action});
    add_key<touch_key>(kinds, kind::xa, spr_touch_jump, 3, {keys::jump});
    add_key<touch_key>(kinds, kind::Z, spr_touch_action, 3, {keys::action, keys::alt});
    add_key<arrow_key>(kinds, kind::Upa, spr_Pad_direccional, 0, {keys::up});
    add_key<arrow_key>(kinds, kind::Lefta, spr_Pad_direccional, 1, {keys::left});
    add_key<arrow_key>(kinds, kind::Downa, spr_Pad_direccional, 2, {keys::down});
    add_key<arrow_key>(kinds, kind::Righta, spr_Pad_direccional, 3, {keys::right});
    add_key<fixed_key>(kinds, kind::start, spr_touch_pause, 0, {keys::enter});
}

}  // namespace game
