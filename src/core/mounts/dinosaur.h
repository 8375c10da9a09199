#pragma once

#include <cstdint>
#include <optional>

#include "core/mounts/ridden_mount.h"

// The feathered runner. The ridden one is in dinosaur.cpp, its tongue and flames in tongue.cpp, and the egg and those
// without a rider in free_dinosaurs.cpp.

namespace game {

/// The pictures of one colour. Without a rider, a dinosaur's colour is known by its picture alone.
struct plumage {
    talent gives;
    sprite_id egg, walk, jump, lick, hold;
};

const plumage& plumage_for(talent gift);
/// Green for a picture that is no dinosaur's.
const plumage& plumage_showing(sprite_id picture);

/// A rider and his dinosaur: all that it takes to draw them, here or on a partner's screen.
struct saddled_picture {
    /// Which of its colour's pictures the dinosaur shows.
    enum class gait : std::uint8_t { walking, jumping, licking, holding };
    static constexpr int gait_count = 4;

    form rider;
    talent colour;
    gait shown;
    std::uint8_t frame;
    bool winged;  ///< it flies with what it has in its mouth
    std::uint8_t wing_frame;

    /// The point is the rider's position, where the dinosaur stands too. It fades with the rider only when asked to.
    void draw(canvas& screen, point at, look rider, bool fades_with_rider = false) const;
};

class dinosaur final : public ridden_mount {
public:
    dinosaur() : ridden_mount(mount::dinosaur, 0) {}

    saddled_picture picture(const figure& rider) const;

    kind_id inmouth() const override { return inmouth_; }
    /// `dunmofire` stands for a breath of fire.
    void fill_mouth(kind_id kind, sprite_id picture);
    /// The tongue is back in.
    void close_beak() { mouth_closes.set(lick_frame_steps); }
    /// Ready for the next; also when the tongue has gone with the rider.
    void end_lick() { licking = false; }

private:
    static constexpr int lick_frame_steps = 5;

    void create() override;
    void end_step() override;
    void draw() override;
    void room_end() override;
    void on_destroy() override;
    void dismount() override;

    figure* rider() const;
    void serve(tovan& hero);
    void match_gait(const tovan& hero);
    void match_traveller(const figure& traveller);
    saddled_picture::gait gait() const;
    void choose_sprite();
    void start_lick();
    void put_out_tongue();
    void raise_head();
    void spitout(tovan& hero);

    kind_id inmouth_;
    sprite_id mouthsprite;
    bool licking = false, jumping = false;
    int anim = 0;     // of the lick: 0 beak open, 1 tongue out
    int flyanim = 1;  // the wing's frame

    timer tongue_comes{this, &dinosaur::put_out_tongue};
    timer mouth_closes{this, &dinosaur::raise_head};
    timer lick_ends{this, &dinosaur::end_lick};
};

inline constexpr kind_of<dinosaur> ridden_dinosaur{kind::dunmo};

/// Of the local player, while he rides a dinosaur.
std::optional<saddled_picture> picture_on_dinosaur(const actor& asker);

/// Leaves a `dunmo_abandon` where `former` is.
void leave_dinosaur(const actor& former, const plumage& colour, int direct);

}  // namespace game
