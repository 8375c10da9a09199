#pragma once

#include "core/actor.h"
#include "flow/kinds.h"

namespace game {

inline constexpr double map_frame_speed = 0.15;  // frames per step
inline constexpr int no_prize = -1;

/// Something on the world map that a saved game remembers.
class map_piece : public actor {
protected:
    bool remembered() const;
    void remember() const;
    /// Goes in a puff of smoke.
    void vanish();
    /// Vanishes, and is not on the map again.
    void vanish_for_good();
};

/// A place that the token can stand on.
class worldparent : public map_piece {
public:
    std::string levelname;

    /// Whether a press enters it. Those that wander start their rooms themselves.
    virtual bool enterable() const { return true; }
    virtual void enter() {}
    /// The last room was cleared, and the token stands here.
    virtual void cleared() {}

protected:
    /// Changes to the second frame, which is the ruin, in a cloud of dust.
    void crumble();
    void enter_without_splash(room_id inside) const;
};

enum class side { down, up, right, left };

/// The way into a level. Until it is beaten, the token can only leave by a side that has been opened.
class panelparent : public worldparent {
public:
    room_id myroom;

    bool lets_out(side way) const { return beaten || open[static_cast<int>(way)]; }
    void open_side(side way);

    void create() override;
    bool enterable() const override { return static_cast<bool>(myroom); }
    void enter() override;
    void cleared() override;

protected:
    virtual void showbeaten() = 0;
    virtual void playbeaten() = 0;

    bool beaten = false;

private:
    void storepaths() const;
    void take_over_checkpoint();

    std::array<bool, 4> open{};
    int cpoint = no_instance;
    timer takes_checkpoint{this, &panelparent::take_over_checkpoint};
};

/// Bars a road until a secret exit of the level beside it is found.
class lock final : public map_piece {
public:
    void unlock() { vanish_for_good(); }

private:
    void create() override {
        if (remembered()) destroy();
    }
};

}  // namespace game
