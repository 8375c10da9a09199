#pragma once

#include "platform/engine/members.h"
#include "platform/engine/world.h"

namespace engine {

/// An instance with behaviour: the short way to say what kinds ask of their world all the time.
/// The rest is reached through `here()`. Every query sees active instances only, and answers with the oldest.
class entity : public instance {
public:
    /// The instances of a kind in an area, oldest first, found one by one as the loop goes.
    template <class Class>
    struct matches {
        population& everyone;
        query wanted;
        serial_number newest = everyone.newest();
        instance* now = next_after(nullptr);

        instance* next_after(const instance* last) {
            wanted.after = last;
            instance* found = everyone.find(wanted);
            return found && population::serial_of(*found) <= newest ? found : nullptr;
        }
        matches begin() const { return *this; }
        std::nullptr_t end() const { return nullptr; }
        bool operator!=(std::nullptr_t) const { return now != nullptr; }
        Class& operator*() const { return static_cast<Class&>(*now); }
        void operator++() { now = next_after(now); }
    };

    // Other instances

    template <class Kind>
    class_of<Kind>& spawn(Kind kind, double at_x, double at_y) const {
        return static_cast<class_of<Kind>&>(here().spawn(kind, {at_x, at_y}));
    }
    /// Creates that kind in its place and destroys itself.
    template <class Kind>
    class_of<Kind>& become(Kind kind) {
        auto& successor = spawn(kind, x, y);
        destroy();
        return successor;
    }
    int count(kind_id kind) const { return here().instances().count(kind); }
    bool exists(kind_id kind) const { return count(kind) > 0; }
    template <class Kind>
    class_of<Kind>* first(Kind kind) const {
        return static_cast<class_of<Kind>*>(here().instances().first(kind));
    }
    /// For a loop, whose body may create and destroy as it likes.
    template <class Kind>
    roster::walk<class_of<Kind>> all(Kind kind) const {
        return here().instances().template of_kind<class_of<Kind>>(kind);
    }
    void destroy_all(kind_id kind) const {
        for (instance& each : all(kind)) each.destroy();
    }

    // What lies where. An entity never finds itself.

    template <class Kind>
    class_of<Kind>* first_in(box area, Kind kind, fit by = fit::shape) const {
        return static_cast<class_of<Kind>*>(here().instances().find({kind, area, by, this}));
    }
    template <class Kind>
    matches<class_of<Kind>> all_in(box area, Kind kind, fit by = fit::shape) const {
        return {here().instances(), {kind, area, by, this}};
    }
    bool meets(box area, kind_id kind, fit by = fit::shape) const { return first_in(area, kind, by) != nullptr; }
    /// What its own box overlaps, or would overlap that far from here.
    template <class Kind>
    class_of<Kind>* touching(Kind kind, double dx = 0, double dy = 0) const {
        return first_in(bounds().shifted(pixel(x + dx) - pixel(x), pixel(y + dy) - pixel(y)), kind);
    }

    // The room

    const room_info& room() const { return here().room(); }
    viewport& view() const { return here().view(); }
    random_source& random() const { return here().random(); }

    // Keys and mouse

    bool key_down(key_code code) const { return here().input().down(code); }
    bool key_pressed(key_code code) const { return here().input().pressed(code); }
    bool key_released(key_code code) const { return here().input().released(code); }
    void clear_key(key_code code) const { here().input().clear(code); }
    /// Anywhere; a touch counts.
    bool mouse_pressed() const { return here().input().pointer_pressed(); }
    /// In the room.
    point mouse() const { return {view().x + here().input().pointer().x, view().y + here().input().pointer().y}; }
    /// Pressed within its own box.
    bool clicked() const { return mouse_pressed() && overlaps(spot(mouse().x, mouse().y)); }

    // Sound and picture

    void play(sound_id sound, playback how = {}) const { here().audio().play(sound, how); }
    void stop(sound_id sound) const { here().audio().stop(sound); }
    bool playing(sound_id sound) const { return here().audio().playing(sound); }
    canvas& screen() const { return here().screen(); }
    const sprite_info& sprite_data(sprite_id picture) const { return here().content().sprite(picture); }
};

}  // namespace engine
