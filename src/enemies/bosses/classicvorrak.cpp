/*
 * Runs a boss that paces, hops and breathes fire on separate timers until it touches lava. The
 * timers re-arm themselves, and the `sinking` flag set by melt stops the pacing, the hops and the
 * breath. The drawn frame doubles as state: stride and shut_grate look at it first, so that
 * neither overwrites a pose that belongs to another action.
 */
#include "enemies/bosses/pacing.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/enemies/bosses/vorrak.h"

namespace game {

namespace {

/// Vorrak as an old iron stove, guarding a bridge. He needs no door and never sleeps: his fire meets the player long
/// before he is seen. Only the axe behind him ends the fight.
class classicvorrak final : public enemyparent {
public:
    double xmin = 0;  ///< no fire comes while the player is left of it

private:
    static constexpr int reach = 48;              // pixels
    static constexpr double sinking_speed = 0.5;  // pixels per step
    static constexpr int first_breath_steps = 10, breath_steps = 128, open_steps = 14, stride_steps = 7;
    static constexpr int standing_frame = 0, striding_frame = 1, breathing_frame = 2, falling_frame = 4;

    bool sinking = false;

    timer next_breath{this, &classicvorrak::breathe};
    timer next_hop{this, &classicvorrak::jump};
    timer next_stride{this, &classicvorrak::stride};
    timer breath_ends{this, &classicvorrak::shut_grate};
    touch meets_lava{this, kind::lava, &classicvorrak::melt};

    void create() override {
        hardness = armour::immune;
        stomp = landing::unstompable;
        hspeed = -pacing_speed;
        next_breath.set(first_breath_steps);
        next_hop.set(first_pacing_hop_steps);
        next_stride.set(stride_steps);
    }

    void step() override {
        enemyparent::step();
        // Pacing has to stop once he sinks: beyond either end of his range, pace would set the
        // hspeed that melt has just cleared.
        if (!sinking) pace(*this, reach);
    }

    void stride() {
        next_stride.set(stride_steps);
        // Only the standing and striding frames alternate; the breathing and falling frames pass
        // through untouched.
        if (frame == striding_frame) {
            frame = standing_frame;
        } else if (frame == standing_frame && standing()) {
            frame = striding_frame;
        }
    }

    void jump() {
        if (sinking) return;
        // A hop that falls due in the air is skipped, but the timer is set again all the same.
        if (standing()) hop(pacing_hop);
        next_hop.set(pacing_hop_steps);
    }

    void breathe() {
        if (sinking) return;
        frame = breathing_frame;
        breath_ends.set(open_steps);
        // Set before the player is looked for, so the rhythm goes on and the grate opens even when
        // no fire is sent.
        next_breath.set(breath_steps);

        const tovan* hero = player();
        if (!hero || hero->x <= xmin) return;
        if (!outside_view()) {
            send_fire(x, y + 8);
        } else if (hero->x < x) {
            // From outside the view the fire enters 7 pixels past its right edge, in a random row
            // 16 pixels from the next: a draw of 0 gives ystart - 32, a draw of 2 gives ystart
            // itself.
            send_fire(view().x + view().width + 7, ystart - 32 + 16 * random().whole(0, 4));
        }
    }

    void send_fire(double at_x, double at_y) const {
        instance& fire = spawn(kind::vorrakstatue_fire, at_x, at_y);
        fire.set_sprite(spr_vorrakfire);
        fire.xscale = -1;
        play(snd_vashrun);
    }

    void shut_grate() {
        // Lava may have put him in the falling frame during the 14 open steps, and that one must
        // stay.
        if (frame == breathing_frame) frame = standing_frame;
    }

    void melt() {
        if (sinking) return;
        sinking = true;
        depth = 10;
        hspeed = 0;
        vspeed = sinking_speed;
        frame = falling_frame;
        play(snd_vorrakfall);
    }
};

}  // namespace

void add_classicvorrak(catalogue& kinds) {
    kinds.add<classicvorrak>(kind::classicvorrak)
        .sprite(spr_classicvorrak)
        .counts_as(kind::enemyparent)
        .setting("xmin", &classicvorrak::xmin);
}

}  // namespace game
