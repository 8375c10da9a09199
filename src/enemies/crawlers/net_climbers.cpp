// What crawls on climbing nets.

#include "enemies/habits/homing.h"
#include "enemies/habits/placement.h"
#include "platform/engine/catalogue.h"

#include "names/sprites/enemies/crawlers.h"
#include "names/sprites/enemies/shells.h"

namespace game {

namespace {

constexpr double crawl_speed = 0.75;  // pixels per step

/// Down, right, up or left, by the first of these grids that it was placed on.
void start_crawling(enemy& climber) {
    // The coarsest grid has to be asked first, since its points lie on the two finer ones too.
    // Angles run counterclockwise, so 90 is up although y grows downward.
    const double direction = placed_on_grid(climber, 32, 32)   ? 270
                             : placed_on_grid(climber, 32, 16) ? 0
                             : placed_on_grid(climber, 16, 32) ? 90
                                                               : 180;
    climber.set_motion(crawl_speed, direction);
    climber.frame_speed = enemyparent::walking_pace;
}

/// A snail, whose shell drops off the net when it is beaten.
template <class Climber>
class net_snail : public Climber {
public:
    explicit net_snail(sprite_id shell) : shell_(shell) {}

    void killed() override { drop_shell(kind::enemy_dead); }
    void stompedon() override { drop_shell(kind::enemy_stomped); }

private:
    void drop_shell(kind_id remains) {
        // Being killed and stomped in the same step would otherwise leave two shells.
        if (this->destroyed()) return;
        this->spawn(remains, std::round(this->x), std::round(this->y + 16)).set_sprite(shell_);
        this->destroy();
    }

    sprite_id shell_;
};

/// Goes round the net's edge and comes back along its other side, where nothing reaches it.
class side_changer : public enemyparent {
protected:
    virtual void start_turning() {}
    /// It has just changed sides.
    virtual void come_round() = 0;

    void create() override { start_crawling(*this); }
    bool behind() const { return depth == behind_the_net; }

private:
    static constexpr int behind_the_net = 10;
    static constexpr int turning_steps = 10, returning_steps = 10;

    timer turned{this, &side_changer::change_sides};
    timer returning{this};

    void step() override {
        const bool turnaround = turned.running() || returning.running();
        // Just after changing sides it is still off the net. Without the second timer it would
        // turn again at once; 10 steps at 0.75 carry it 7.5 pixels back.
        if (turnaround || touching(kind::climb)) return;
        // This comes before the stop because an override may read hspeed and vspeed to see which
        // way it was going.
        start_turning();
        set_speed(0);
        turned.set(turning_steps);
    }

    void change_sides() {
        // Depth flips first, since behind() reads it both here and in come_round(). From then on
        // behind() tells of the new side.
        depth = behind() ? 0 : behind_the_net;
        // Only the way to the back is handled here. Each subclass has to restore its own hardness
        // and stomp in come_round() when it is in front again.
        if (behind()) {
            hardness = armour::intangible;
            stomp = landing::no_contact;
        }
        come_round();
        // The heading has to outlast set_speed(0), as the way back is worked out from it: 270
        // becomes 450, which is 90, up.
        set_motion(crawl_speed, direction() + 180);
        returning.set(returning_steps);
    }

    void outside_room() override { destroy(); }
};

class netturvel final : public net_snail<side_changer> {
public:
    netturvel() : net_snail(spr_shell) {}

private:
    void start_turning() override {
        set_sprite(spr_netturvelturn);
        // Frame 1 is for going up or right, frame 0 for down or left, held still until
        // come_round() starts the animation again.
        frame = vspeed < 0 || hspeed > 0 ? 1 : 0;
        frame_speed = 0;
    }

    void come_round() override {
        set_sprite(behind() ? spr_netturvel2 : spr_netturvel);
        frame_speed = walking_pace;
        if (behind()) return;
        hardness = armour::none;
        stomp = landing::stomps;
    }

    /// Only a punch through the net gets at it from the other side.
    void touch_player(tovan& hero) override {
        if (!behind()) return enemyparent::touch_player(hero);
        if (!hero.netsmack) return;
        // The chain gets the snail while it still exists; killed() then drops the shell and
        // destroys it.
        hero.chain.musicalscale(*this);
        killed();
    }
};

class netspark final : public side_changer {
    void create() override {
        side_changer::create();
        hardness = armour::shotproof;
        stomp = landing::unstompable;
    }

    void come_round() override {
        set_sprite(behind() ? spr_netspark_behind : spr_netspark);
        // Behind the net it keeps the intangible, untouchable state that change_sides() has just
        // given it.
        if (behind()) return;
        hardness = armour::shotproof;
        stomp = landing::spiky;
    }
};

/// Stays in front, and turns back at the net's edges.
class front_snail : public net_snail<enemyparent> {
protected:
    using net_snail::net_snail;

    // Feels one pixel beyond the leading edge, 8 pixels along the side, and turns back where there
    // is no net. The speed is set afresh, not just negated, so an hspeed of 2 with a rebound of
    // 0.75 becomes -0.75. In a corner the sideways turn goes first and the other waits for a later
    // step.
    void keep_to_net(double rebound_speed) {
        const auto ends_at = [&](double at_x, double at_y) { return !meets(spot(at_x, at_y), kind::climb); };
        if (hspeed != 0 && ends_at(hspeed < 0 ? left() - 1 : right() + 1, y + 8)) {
            hspeed = -rebound_speed * sign(hspeed);
        } else if (vspeed != 0 && ends_at(x + 8, vspeed < 0 ? top() - 1 : bottom() + 1)) {
            vspeed = -rebound_speed * sign(vspeed);
        }
    }
};

class netturvel_red final : public front_snail {
public:
    netturvel_red() : front_snail(spr_shell_red) {}

private:
    void create() override { start_crawling(*this); }
    void step() override { keep_to_net(crawl_speed); }
};

class netturvel_hyper final : public front_snail {
public:
    netturvel_hyper() : front_snail(spr_shell_hyper) {}

private:
    void step() override {
        // The rebound comes before the homing, so the pull towards the player bends the new
        // velocity instead of being overwritten by it.
        keep_to_net(homing_speed);
        if (const tovan* hero = player()) {
            hspeed = homed(hspeed, facing_toward_player(*this));
            vspeed = homed(vspeed, hero->y > y ? 1 : -1);
        }
        // The legs keep pace with the crawl: a speed of 2 gives 0.5 frames per step.
        frame_speed = speed() / 4;
    }
};

}  // namespace

// None of these is given a depth. For the two side changers a depth of 10 here would mean starting
// out behind the net.
void add_net_climbers(catalogue& kinds) {
    kinds.add<netturvel>(kind::netturvel).sprite(spr_netturvel).counts_as(kind::deactenemyparent);
    kinds.add<netspark>(kind::netspark).sprite(spr_netspark).counts_as(kind::deactenemyparent);
    kinds.add<netturvel_red>(kind::netturvel_red).sprite(spr_netturvel_red).counts_as(kind::deactenemyparent);
    kinds.add<netturvel_hyper>(kind::netturvel_hyper).sprite(spr_netturvel_hyper).counts_as(kind::deactenemyparent);
}

}  // namespace game
