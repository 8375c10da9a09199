// The clogs, free and ridden. A free one's colour is known by its picture alone.

#include "core/mounts/shoes.h"

#include "core/carrying/carrying.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/core/mount_items.h"

namespace game {

namespace {

/// In the order of `talent`.
constexpr std::array<sprite_id, talent_count> shoe_sprites{spr_zevrinshoe, spr_ollemoshoe, spr_grakkashoe,
                                                           spr_siffloshoe};
// The ridden clog's y is this far below the rider's. draw takes it off again, because a
// shod_picture is placed by the rider's position.
constexpr int below_rider = 16;  // pixels

class getshoe final : public holdparent {
public:
    /// It is wider than the player who has just stepped out of it.
    void leave_walls() {
        // The strip stops 4 pixels short of the top and the bottom, so that the floor it stands on
        // does not count as a wall.
        const auto in_wall = [&](int edge) { return meets(column(edge, top() + 4, bottom() - 4), kind::solid); };
        while (in_wall(right())) x -= 1;
        while (in_wall(left())) x += 1;
    }

private:
    void steppedon(tovan& hero) override {
        if (!can_mount(hero)) return;
        // For a clog at (100, 200) the rider goes to (108, 184), and carry then puts the ridden
        // clog at (108, 200). dismount takes the 8 off again, so a clog left at once is back at
        // 100.
        hero.move_to(x + 8, y - 16);
        hero.holding = hands::riding;
        // The position in shoe_sprites is the talent. A picture that is not in the list gives 4,
        // which the remainder turns into 0, the first colour.
        shared().ycolor = (std::ranges::find(shoe_sprites, sprite()) - shoe_sprites.begin()) % talent_count;
        play(snd_magic);
        spawn(kind::statuesmoke, x + 8, y);
        become(kind::zevrinshoe);
    }

    void draw() override { draw_facing_in_place(direct); }
};

// The clog with a rider in it. Unlike the dinosaur it does not go on with him through the goal: it
// turns into smoke there, and also when he dies.
class zevrinshoe final : public ridden_mount {
public:
    zevrinshoe() : ridden_mount(mount::shoe, below_rider) {}

    shod_picture picture() const {
        // In a pipe the clog is always shown with its first frame.
        const int shown = exists(kind::warptovan) ? 0 : frame_index();
        return {shared().powerup, own_talent(), static_cast<std::uint8_t>(shown), hop_heights[hop_phase]};
    }

private:
    // Ten heights of 2 steps each make a hop of 20 steps, with its top at 5 pixels.
    static constexpr auto hop_heights = std::to_array<std::uint8_t>({0, 1, 2, 3, 4, 5, 4, 3, 2, 1});  // pixels
    static constexpr int steps_per_height = 2;

    std::size_t hop_phase = 0;
    timer hops{this, &zevrinshoe::hop};

    figure* rider() const {
        return stand_in(*this, kind::tovan, kind::warptovan, kind::warpnoteblock, kind::jumpspawn);
    }

    void create() override {
        ridden_mount::create();
        set_sprite(shoe_sprites[static_cast<int>(own_talent())]);
        hops.set(steps_per_height);
    }

    void hop() {
        const tovan* hero = player();
        // As soon as he stops walking the phase returns to 0, so the clog is on the ground and the
        // next hop starts from there.
        hop_phase = hero && hero->state == stance::walking ? (hop_phase + 1) % hop_heights.size() : 0;
        hops.set(steps_per_height);
    }

    void end_step() override {
        if (figure* who = rider()) {
            carry(*who);
            if (tovan* hero = player()) serve(*hero);
        } else if (exists(kind::goaltovan) || exists(kind::deadtovan)) {
            play(snd_magic);
            become(kind::statuesmoke);
        }
    }

    void serve(tovan& hero) {
        hero.stompstyle = true;
        // flying still holds the result of the step before, because fly is called further down.
        frame_speed = hero.state == stance::walking || flying ? walking_pace : 0;
        if (frame_speed == 0) frame = hero.state == stance::standing ? 0 : 1;

        if (own_talent() == talent::ground_pound) pound_on_landing(hero);
        // No item is needed to fly here, so fly is left with its default of being able.
        if (own_talent() == talent::flight) fly(hero);
    }

    void dismount() override {
        getshoe& left_behind = spawn(kind_of<getshoe>{kind::getshoe}, x - 8, y);
        // The picture carries the colour over to the free clog. It is set before leave_walls,
        // which measures the clog's edges, and throw_off comes last because it destroys this one.
        left_behind.set_sprite(sprite());
        if (const tovan* hero = player()) left_behind.direct = hero->direct;
        left_behind.leave_walls();
        throw_off();
    }

    void draw() override {
        if (const figure* who = rider()) picture().draw(screen(), {x, y - below_rider}, who->figure_look());
    }
};

}  // namespace

void shod_picture::draw(canvas& screen, point at, look how) const {
    constexpr int rider_lift = 19, small_rider_lift = 24;  // pixels above the clog
    // With the rider at y 100 and a hop of 5, the clog is drawn at 111, a small rider at 87 and
    // the others at 92. Both rise together.
    const double clog_y = at.y + below_rider - hop;
    screen.sprite(pose_sprite(rider, pose::slide), 0, at.x - how.xscale,
                  clog_y - (rider == form::small ? small_rider_lift : rider_lift), how);
    // This comes after the rider has been drawn, so he may fade while the clog stays opaque.
    how.alpha = 1;
    screen.sprite(shoe_sprites[static_cast<int>(colour)], frame, at.x - 8 * how.xscale, clog_y, how);
}

std::optional<shod_picture> picture_in_shoe(const actor& asker) {
    mount_base* ridden = asker.first(kind::zevrinshoe);
    return ridden ? std::optional{ridden->as<zevrinshoe>()->picture()} : std::nullopt;
}

void add_shoes(catalogue& kinds) {
    kinds.add<getshoe>(kind::getshoe).sprite(spr_zevrinshoe).counts_as(kind::holdparent);
    kinds.add<zevrinshoe>(kind::zevrinshoe).sprite(spr_zevrinshoe).depth(figure::usual_depth);
}

}  // namespace game
