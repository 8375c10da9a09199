/*
 * Moves the player through a live room by holding and releasing keys. Journeys go through travel,
 * which settles him, waits out a crusher, asks the route planner for a stretch of steps and plays
 * them while comparing his position with the predicted one; when the two part, it plans afresh.
 * The public errands add to that the last bit of precise footwork or the key that an exit needs.
 * Nearly all keys pass through hold_only, which adds the run key while something is held and
 * forbids air jumps when clouds are off.
 */
#include "support/pilot.h"

namespace game {

namespace {

constexpr int patience = 30'000;     // steps for one journey
constexpr int most_idle_plans = 40;  // in a row
constexpr double off_course = 3;     // pixels
constexpr int crusher_stroke = 192;  // pixels above the place where it lands

/// Where the player has to be for a way out, from where that is placed, and the key that takes him in.
struct way_in {
    kind_id exit;
    point feet;
    key_code key;
    bool jumps = false;
};
constexpr auto ways_in = std::to_array<way_in>({
    {kind_id{"warptop"}, {16, 0}, keys::down},
    {kind_id{"warpbottom"}, {16, 80}, keys::up, true},
    {kind_id{"warpleft"}, {-10, 32}, keys::right},
    {kind_id{"warpright"}, {26, 32}, keys::left},
});
constexpr way_in by_door{{}, {8, 16}, keys::up};

}  // namespace

void pilot::step(int steps) {
    for (; steps > 0; --steps) {
        // Form and grace are renewed before each step, since a hit or a flower in the last one may
        // have changed them.
        scene_.shared().powerup = shape;
        if (tovan* player = hero()) player->startgrace();
        const int lives = scene_.shared().lives;
        scene_.step();
        if (scene_.shared().lives < lives) ++deaths;

        // A message stops play until jump is pressed anew. The steps spent on it do not count
        // among those asked for.
        while (scene_.count(kind::messagebox) > 0) {
            scene_.release(keys::jump);
            scene_.step();
            scene_.press(keys::jump);
        }
    }
}

void pilot::press(key_code code, int steps) {
    scene_.hold(code);
    step(steps);
    scene_.release(code);
}

void pilot::hold_only(keys_held keys) {
    // While something is held, even an empty set of keys keeps run down, or he would drop it.
    keys.run = keys.run || holding_;
    // In the air without clouds, a jump key that is down may stay down, but it is not pressed
    // anew.
    if (!clouds && could_air_jump()) keys.jump = keys.jump && scene_.here().input().down(keys::jump);
    keys.apply_to(scene_);
}

/// A press of jump now would be one in the air.
bool pilot::could_air_jump() {
    const tovan* player = hero();
    return player && player->airborne() && !player->isswim && !player->mounted();
}

bool pilot::wait_for_player() {
    return wait_until([&] { return hero() != nullptr; });
}

void pilot::settle() {
    constexpr int long_flight = 150;  // steps; by then he is bouncing on something
    for (int steps = 0; steps < 600 && hero(); ++steps) {
        const tovan& player = *hero();
        // He is not settled while the jump key is down, because the first jump of a plan must be a
        // new press.
        const bool settled = player.isswim || (player.on_ground() && player.gravity == 0);
        if (settled && !player.disablecontrols && !player.mounted() && !player.key_down(keys::jump)) return;

        // Jump goes down on odd steps and up on even ones, so that each press can make a cloud or
        // free him from what he hangs on. It is used when he falls with no floor below, or has
        // been in the air for too long.
        const bool every_other = steps % 2 == 1;
        const bool in_danger = player.vspeed > 0 && (steps > long_flight || !route_planner::has_floor_below(player));
        const bool stuck_on = player.mounted() || player.state >= stance::climbing;
        hold_only({.across = steps > long_flight || player.mounted() ? player.direct : 0,
                   .jump = every_other && (in_danger || stuck_on),
                   .up = player.mounted()});
        step();
    }
}

bool pilot::travel(destination goal) {
    // One planner serves the whole journey, since it remembers the moves that failed and the
    // distances it has measured.
    route_planner planner{test_content(), goal, clouds};
    const room_info* room = &scene_.here().room();
    const auto deadline = scene_.here().step_number() + patience;
    if (!wait_for_player()) return false;

    for (int idle_plans = 0; idle_plans < most_idle_plans && scene_.here().step_number() < deadline;) {
        if (hero() && goal.reached_by(*hero())) return true;
        settle();
        wait_out_crusher();
        // Leaving the room or vanishing from it counts as success for an area to touch, but not
        // for a place to stand on.
        if (&scene_.here().room() != room || !hero()) return !goal.standing;
        if (goal.reached_by(*hero())) return true;

        const auto way = planner.plan(scene_.here(), holding_);
        // Counts empty plans in a row; a plan with steps sets it back to 0. In a room that scrolls
        // by itself an empty plan is no sign of a dead end, as the view may yet open a way.
        idle_plans = way.empty() && scene_.count(kind::autoscroll) == 0 ? idle_plans + 1 : 0;
        if (way.empty()) {
            hold_only({});
            step(30);
        }
        for (auto next = way.begin(); next != way.end(); ++next) {
            hold_only(next->keys);
            step();
            if (!hero() || goal.reached_by(*hero()) || crusher_threatens({next + 1, way.end()})) break;
            // The real room has things that the planner left out. More than 3 pixels of difference
            // make the rest of the plan worthless, and the move is blamed so that it costs more in
            // later plans.
            if (distance(hero()->position(), next->leads_to) > off_course) {
                planner.blame(next->attempt);
                break;
            }
        }
    }
    return false;
}

void pilot::sidle_to(double x) {
    for (int steps = 0; steps < 120 && hero() && hero()->on_ground(); ++steps, step()) {
        const double speed = hero()->hspeed;
        // At speed 1 he is taken to slide 10 pixels more. Keys are let go within 1 pixel, but a
        // miss of 2 at rest is accepted, which keeps him from shuffling to and fro.
        const double miss = x - (hero()->x + speed * std::abs(speed) * 10);  // from where he would come to rest
        if (speed == 0 && std::abs(miss) <= 2) return;
        hold_only({.across = std::abs(miss) > 1 ? sign(miss) : 0});
    }
}

bool pilot::go_to(double x, double floor_y) {
    for (int tries = 0; tries < 10; ++tries) {
        if (!travel({area(x - 10, floor_y - 3, x + 10, floor_y + 3), true})) break;
        sidle_to(x);
        hold_only({});
        // A position lies figure::height above the feet, hence the subtraction from the floor.
        if (hero() && hero()->on_ground() && distance(hero()->position(), {x, floor_y - figure::height}) <= 4) {
            return true;
        }
    }
    hold_only({});
    return false;
}

bool pilot::reach(box area) {
    const bool reached = travel({area});
    hold_only({});
    return reached;
}

bool pilot::take(kind_id exit, point placed_at) {
    if (scene_.here().kinds().find(exit)->counts_as(*scene_.here().kinds().find(kind::flagpole))) {
        // For a goal pole, a strip along it 150 pixels high will do, since he may touch it at any
        // height.
        return reach(area(placed_at.x + 8, placed_at.y, placed_at.x + 16, placed_at.y + 150)) &&
               wait_until([&] { return scene_.count(kind::goaltovan) > 0; }, 60);
    }

    const auto found = std::ranges::find(ways_in, exit, &way_in::exit);
    // An exit that is not in the table is entered as a door: one placed at (100, 200) has him
    // stand at (108, 216) and hold up.
    const way_in& way = found == ways_in.end() ? by_door : *found;
    const point feet{placed_at.x + way.feet.x, placed_at.y + way.feet.y};
    for (int tries = 0; tries < 5; ++tries) {
        // An exit to jump into takes only x from the table; he aims at a point 20 pixels below its
        // placement.
        const bool there = way.jumps ? reach(spot(feet.x, placed_at.y + 20)) : go_to(feet.x, feet.y);
        // Tested before the result of the journey, which may be false just because he went in
        // before he came to stand.
        if (scene_.count(kind::warptovan) > 0) return wait_for_player();  // he has walked straight in
        if (!there) return false;
        scene_.hold(way.key);
        const bool gone = wait_until([&] { return !hero(); }, 40);
        scene_.release(way.key);
        if (gone) return wait_for_player();
    }
    return false;
}

bool pilot::keep_up_to(double x) {
    const viewport& view = scene_.here().view();
    for (int stages = 0; scene_.count(kind::autoscroll) > 0 && view.bounds().right < x; ++stages) {
        // Each stage takes him to a strip some 200 pixels into the view, then lets the view move
        // on a little.
        if (stages == 1000 || !reach(column(view.x + 200, 120, 250).grown(24))) return false;
        settle();
        hold_only({});
        step(10);
    }
    return true;
}

bool pilot::ring(kind_id pressed) {
    const auto ringing = [&] { return scene_.manager().switchon; };
    for (int tries = 0; tries < 5 && !ringing(); ++tries) {
        const point at = scene_.the(pressed).position();
        // Aims just above the middle of the switch, so that he comes down on it.
        if (!reach(area(at.x + 7, at.y - 3, at.x + 8, at.y - 1))) return false;
        for (int steps = 0; steps < 40 && !ringing() && hero(); ++steps, step()) {
            // Steers by where he would be in 10 steps: with the switch at 100, him at 98 and
            // hspeed 1.5, 108 - 98 - 15 is negative, so he holds left.
            hold_only({.across = sign(at.x + 8 - hero()->x - 10 * hero()->hspeed)});
        }
    }
    hold_only({});
    return ringing();
}

const instance* pilot::nearest(kind_id thing) {
    const instance* found = nullptr;
    // Without a player all distances are 0, and the first one found is kept.
    const auto away = [&](const instance& each) { return hero() ? distance(each.position(), hero()->position()) : 0; };
    for (const instance& each : scene_.here().instances().of_kind(thing)) {
        if (!found || away(each) < away(*found)) found = &each;
    }
    return found;
}

/// A floor that gives way is no place to wait.
bool pilot::can_wait() { return hero() && !hero()->touching(kind_id{"donut"}, 0, 2); }

/// The crusher, while it is on its way down, or down and not yet back above his head.
const instance* pilot::crusher_coming() {
    constexpr int headroom = 16;  // pixels
    const instance* weight = scene_.here().instances().first(kind_id{"crusher"});
    // Above its stroke it is no danger: with ystart 300, that is at y 108 or less.
    if (!weight || !hero() || weight->y <= weight->ystart - crusher_stroke) return nullptr;
    const bool rising_clear = weight->y < weight->yprevious() && weight->bottom() < hero()->top() - headroom;
    return rising_clear ? nullptr : weight;
}

/// The rest of this move would take him under the crusher while it comes down, and he can stop before.
bool pilot::crusher_threatens(std::span<const route_planner::planned_step> rest) {
    const instance* weight = crusher_coming();
    // In the air he could not stop anyway. A crusher that is coming implies that there is a
    // player, so hero() can be used from here on.
    if (!weight || rest.empty() || !hero()->on_ground() || !can_wait()) return false;
    const auto under = [&](const route_planner::planned_step& each) {
        // Looks no further than the current move, as he can stop before the next one. The 12
        // pixels allow for his width.
        return each.attempt == rest.front().attempt && each.leads_to.x + 12 >= weight->left() &&
               each.leads_to.x - 12 <= weight->right();
    };
    return std::ranges::any_of(rest, under);
}

/// Grace is no help against the crusher. He steps out from under it, and sets off only when it has just gone up
/// again, unless he is past it.
void pilot::wait_out_crusher() {
    const handle weight = scene_.here().instances().first(kind_id{"crusher"});
    // Once he is to the right of the crusher, it no longer concerns him.
    if (!weight || !can_wait() || hero()->left() > weight->right()) return;
    const auto under = [&] { return hero()->right() + 4 >= weight->left() && hero()->left() - 4 <= weight->right(); };
    for (int steps = 0; steps < 120 && hero() && weight && crusher_coming() && under(); ++steps) {
        // Leaves by the nearer side.
        hold_only({.across = hero()->x < weight->x + weight->bounds().width() / 2 ? -1 : 1});
        step();
    }
    hold_only({});
    const auto rising = [&] { return !weight || weight->y < weight->yprevious(); };
    (void)(wait_until(rising) && wait_until([&] { return !rising(); }));
    settle();
}

bool pilot::pick_up(kind_id thing) {
    // Set before the approach, because run has to be down when he touches the thing, and the
    // planner has to reckon with it.
    holding_ = true;
    for (int tries = 0; tries < 10; ++tries) {
        const instance* found = nearest(thing);
        if (!found || !reach(found->bounds().grown(-4))) break;
        step(2);
        if (hero() && hero()->holding == hands::holding) return true;
    }
    let_go();
    return false;
}

void pilot::let_go() {
    holding_ = false;
    hold_only({});
}

std::string pilot::whereabouts() {
    const std::string room = "in " + scene_.here().room().name;
    if (!hero()) return room + " without a player";
    return room + " at " + std::to_string(pixel(hero()->x)) + ", " + std::to_string(pixel(hero()->y));
}

}  // namespace game
