/*
 * Finds key presses that take the player towards a goal by trying moves in a sandbox world that
 * runs the game's own physics. plan copies the terrain, measures how far each place is from the
 * goal with a flood that knows walls but no gravity, and then searches: from the most promising
 * node it tries a fixed list of moves, and each that ends standing or swimming makes a new node.
 * It returns the steps to the best node found, often just part of the way, and the caller plans
 * again from there. Distances and failures last between plans, while the terrain is copied for
 * each.
 */
#include "support/route_planner.h"

#include <deque>
#include <queue>
#include <set>

#include "core/player/tovan.h"

namespace game {

namespace {

constexpr int lattice = 8;  // pixels
constexpr int sky = 96;     // pixels above the room that the player can reach
// Far more than a real distance, yet small enough that adding to it cannot overflow an int.
constexpr int unreachable = 1 << 20;
constexpr int whole_move = 1000, longest_move = 240;  // steps
constexpr double stretch = 160;                       // pixels of progress that make one plan
constexpr int most_tries = 500;                       // places to try moves from, per plan
constexpr double cloud_cost = 120, failure_cost = 200, cost_per_pixel_left = 2.5;  // in steps
constexpr std::array own_ways{form::frog,      form::carrot,   form::ninja, form::bee,     form::penguin,
                              form::propeller, form::walljump, form::acorn, form::fladdik, form::crown};
constexpr kind_id lava{"lava"};

box body_at(point at) { return area(at.x - 5, at.y + 4, at.x + 4, at.y + 31); }
// Row 0 lies above the room: column 3, row 12 is the point (24, 0).
point lattice_point(int column, int row) { return {1.0 * column * lattice, 1.0 * row * lattice - sky}; }

/// The plain terrain kind that behaves as this instance does, if any.
kind_id terrain_like(const instance& each) {
    // One-way tops and slopes keep their own kind, since their shape matters. Other things become
    // the first plain kind that fits, and an empty kind means that the thing is left out of the
    // copy.
    if (each.info().terrain && (each.is(kind::solidtop) || each.is(kind::slopeparent))) return each.own_kind();
    for (const kind_id plain : {kind::solid, kind::solidtop, kind::swim}) {
        if (each.is(plain)) return plain;
    }
    return {};
}

}  // namespace

bool destination::reached_by(const tovan& hero) const {
    if (!standing) return hero.overlaps(area);
    // To stand there he must be nearly at rest with his feet in the area; passing over it does not
    // count.
    return hero.on_ground() && hero.gravity == 0 && std::abs(hero.hspeed) < 1 &&
           area.overlaps(spot(hero.x, hero.y + figure::height));
}

void keys_held::apply_to(harness& game) const {
    // Sets all five keys each time, so those not asked for are released. keys::down is left as it
    // is.
    const auto set = [&](key_code code, bool down) { down ? game.hold(code) : game.release(code); };
    set(keys::left, across < 0);
    set(keys::right, across > 0);
    set(keys::jump, jump);
    set(keys::action, run);
    set(keys::up, up);
}

/// One thing that a player might do next. It lasts until he stands or swims again.
struct route_planner::move {
    int across = 0;
    // The default end lies beyond longest_move, so he steers until the move is over.
    int steer_from = 0, steer_until = whole_move;
    // Jump is held for the first jump_steps, and cloud_at is the step of a second press, or 0 for
    // none. There must be a step between them: with 32 and 33 the key is down in steps 0 to 31, up
    // in 32 and pressed anew in 33.
    int jump_steps = 0, cloud_at = 0;
    // Without a minimum, a move from the ground could end before he has left his place.
    int least_steps = 3;
    bool run = false, up = false;

    keys_held keys_at(int step) const {
        // From the second press on he stops steering, so as to come down on the cloud he has just
        // made.
        const bool steers = step >= steer_from && step < steer_until && !(cloud_at && step >= cloud_at);
        return {steers ? across : 0, step < jump_steps || (cloud_at && step == cloud_at), run, up};
    }

    static const std::vector<move>& on_land() {
        // Built once and then unchanged, as the index of a move in this list becomes part of its
        // attempt number.
        static const auto moves = [] {
            std::vector<move> all{{.least_steps = 12}, {.jump_steps = 32}, {.jump_steps = 32, .cloud_at = 33}};
            for (const int side : {-1, 1}) {
                all.insert(all.end(), {{.across = side, .steer_until = 6, .least_steps = 6},
                                       {.across = side, .least_steps = 20},
                                       {.across = side, .least_steps = 24, .run = true},
                                       {.across = side, .jump_steps = 6},
                                       {.across = side, .jump_steps = 16},
                                       {.across = side, .jump_steps = 32},
                                       {.across = side, .jump_steps = 32, .run = true},
                                       {.across = side, .steer_until = 10, .jump_steps = 32},
                                       {.across = side, .steer_from = 20, .jump_steps = 32},
                                       {.across = side, .jump_steps = 32, .cloud_at = 33},
                                       {.across = side, .jump_steps = 32, .cloud_at = 50, .run = true},
                                       {.across = side, .jump_steps = 4, .cloud_at = 24}});
            }
            return all;
        }();
        return moves;
    }

    static const std::vector<move>& in_water() {
        static const auto moves = [] {
            std::vector<move> all;
            for (const int side : {-1, 0, 1}) {
                all.insert(all.end(), {{.across = side, .least_steps = 12},
                                       {.across = side, .jump_steps = 1, .least_steps = 12},
                                       {.across = side, .jump_steps = 1, .least_steps = 32},
                                       {.across = side, .jump_steps = 40, .least_steps = 41, .up = true}});
            }
            return all;
        }();
        return moves;
    }
};

/// Where a chain of moves has left the player.
struct route_planner::node {
    point at, speed;
    bool swimming = false, arrived = false;
    std::optional<point> cloud;  // the one that he stands on
    double cost = 0, left = 0;
    int parent = -1;
    std::vector<planned_step> steps;

    /// The same for nodes that are not worth telling apart.
    int place() const {
        // Places within the same 6 by 8 pixels and with similar motion count as one. At (120, 64)
        // with speed (0.5, 0), motion is 8 and the place is (20 * 512 + 20) * 16 + 8 = 164168.
        const int motion = pixel(speed.x + 3.5) * 2 + (speed.y < 0);
        return ((pixel(at.x) / 6) * 512 + (pixel(at.y) + sky) / lattice) * 16 + motion;
    }
};

route_planner::route_planner(const content& loaded, destination goal, bool clouds)
    : goal_(goal), clouds_(clouds), sandbox_(loaded) {
    sandbox_.shared().dunmo = mount::none;
}

void route_planner::copy_terrain(world& live) {
    // There has to be a player in the live room; the pilot makes sure of that before it plans.
    const auto& hero = static_cast<tovan&>(*live.instances().first(kind::tovan));
    stage_ = {.size = live.room().size};
    deadly_.clear();
    for (const instance& each : live.instances().everyone()) {
        const box bounds = each.bounds();
        if (each.is(lava)) deadly_.push_back(bounds);

        const kind_id like = terrain_like(each);
        const bool moves = each.position() != point{each.xprevious(), each.yprevious()};
        // Moving things are left out, as they will be elsewhere by the time he comes. The
        // exception is one he touches, such as a platform under him, which the copy holds still
        // where it is now.
        if (!like || bounds.empty() || (moves && !each.overlaps(hero.bounds().grown(2)))) continue;
        // Placements are scaled from the sprite's mask: bounds 64 wide over a mask of 16 give a
        // scale of 4.
        const box cell = live.content().sprite(live.kinds().find(like)->sprite).mask;
        stage_.placements.push_back({like, first_automatic_id + static_cast<int>(stage_.placements.size()) + 900'000,
                                     1.0 * bounds.left, 1.0 * bounds.top, 1.0 * bounds.width() / cell.width(),
                                     1.0 * bounds.height() / cell.height()});
    }
    // A gate opens for one who comes from its proper side, and from the other he will find another way.
    for (const instance& gate : live.instances().everyone()) {
        if (!gate.info().name.starts_with("flippers")) continue;
        // Removes the terrain that was copied from a gate, so that plans may lead through it.
        std::erase_if(stage_.placements, [&](const placement& each) { return gate.overlaps(spot(each.x, each.y)); });
    }
    sandbox_.here().enter(stage_);
    // The forms that only add a weapon move as the plain one does, and the copy has no use for their shots.
    const form shape = hero.shared().powerup;
    sandbox_.shared().powerup = std::ranges::count(own_ways, shape) ? shape : form::big;

    allowed_ = {5, -sky, stage_.size.width - 5, stage_.size.height - figure::height};
    // Where the view scrolls, he must keep inside it. It is raised because the point tested is at
    // his head, not his feet.
    if (hero.exists(kind::autoscroll)) allowed_ = allowed_.clipped(live.view().bounds().grown(-4).shifted(0, -32));
}

bool route_planner::can_pass(int column, int row, int down) {
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_) return false;
    const box body = body_at(lattice_point(column, row));
    population& terrain = sandbox_.here().instances();
    if (terrain.find({kind::solid, body})) return false;
    if (std::ranges::any_of(deadly_, [&](const box& each) { return each.overlaps(body); })) return false;
    if (down <= 0) return true;

    // There is no way down through a one-way top.
    const box below{body.left, body.bottom + 1, body.right, body.bottom + lattice};
    // Goes through the one-way tops in the 8 pixels below the body. One that begins there blocks
    // the way; one that begins higher already has him in it and does not.
    for (instance* top = nullptr; (top = terrain.find({kind::solidtop, below, fit::box, nullptr, top}));) {
        if (top->top() >= below.top) return false;
    }
    return true;
}

void route_planner::measure_distances() {
    columns_ = stage_.size.width / lattice + 1;
    // Leaves out rows whose body would reach below the room: with a height of 240 there are 39
    // rows, the last at y 208, where the body ends at 239.
    rows_ = (stage_.size.height + sky) / lattice - 3;
    distances_.assign(static_cast<std::size_t>(columns_) * rows_, unreachable);

    std::deque<std::pair<int, int>> rim;
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            const point at = lattice_point(column, row);
            // The flood starts from all places that meet the goal: by the feet if he is to stand
            // there, else by the body.
            const box touching = goal_.standing ? spot(at.x, at.y + figure::height).grown(lattice / 2) : body_at(at);
            if (!touching.overlaps(goal_.area) || !can_pass(column, row, 0)) continue;
            distances_[row * columns_ + column] = 0;
            rim.emplace_back(column, row);
        }
    }
    for (; !rim.empty(); rim.pop_front()) {
        const auto [column, row] = rim.front();
        for (const auto& [across, down] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
            // The flood runs backwards, from the goal. The pair is the direction in which the
            // player would move, so the neighbour is on the opposite side, and a one-way top is
            // tested from there.
            const int from_column = column - across, from_row = row - down;
            const std::size_t from = from_row * columns_ + from_column;
            // A negative index turns into a huge one and fails this test. A column off the side
            // gives an index in a neighbouring row, which can_pass then refuses by its column.
            if (from >= distances_.size() || distances_[from] != unreachable) continue;
            if (!can_pass(from_column, from_row, down)) continue;
            distances_[from] = distances_[row * columns_ + column] + lattice;
            rim.emplace_back(from_column, from_row);
        }
    }
}

double route_planner::distance_from(point at) const {
    double nearest = unreachable;
    const int column = pixel(at.x / lattice), row = std::clamp(pixel((at.y + sky) / lattice), 0, rows_ - 1);
    // Takes the better of the lattice columns on both sides: at x 18 these are 16 and 24, which
    // add 2 and 6. With both blocked the sum may exceed unreachable, so callers compare with >=.
    for (const int each : {column, column + 1}) {
        if (each < 0 || each >= columns_) continue;
        nearest = std::min(nearest, distances_[row * columns_ + each] + std::abs(at.x - each * lattice));
    }
    return nearest;
}

std::optional<route_planner::node> route_planner::try_move(const node& from, const move& how, bool always_runs) {
    world& copy = sandbox_.here();
    // Clears away the player and clouds of the previous try, so that each move starts from the
    // node alone.
    for (instance& each : copy.instances().in_phase(phase::motion)) {
        if (!each.persistent) each.destroy();
    }
    // The cloud under him went with the others; without a new one he would fall at once.
    if (from.cloud) copy.spawn(kind::cloud, *from.cloud);
    auto& hero = static_cast<tovan&>(copy.spawn(kind::tovan, from.at));
    hero.hspeed = from.speed.x;
    hero.vspeed = from.speed.y;
    hero.isswim = from.swimming;
    hero.holding = always_runs ? hands::holding : hands::empty;
    if (from.swimming && from.speed.y != 0) hero.state = stance::airborne;
    // The previous try may have ended with jump down, and then the first press of this one would
    // not be new.
    copy.input().release(keys::jump);

    node to{.cost = from.cost};
    for (int step = 0; step < longest_move; ++step) {
        keys_held keys = how.keys_at(step);
        keys.run = keys.run || always_runs;
        keys.apply_to(sandbox_);
        copy.step();
        // The position is kept with the keys, for the pilot to check the real player against.
        to.steps.push_back({keys, hero.position()});

        const auto burns = [&](const box& each) { return hero.overlaps(each); };
        if (!allowed_.overlaps(spot(hero.x, hero.y)) || std::ranges::any_of(deadly_, burns)) return std::nullopt;
        to.arrived = goal_.reached_by(hero);
        const bool settled = hero.isswim || (hero.on_ground() && hero.gravity == 0);
        // Short of the goal, a move ends only when he is settled, its least steps are done and
        // jump is up. With least_steps 20 that is after the 20th step at the earliest. A move that
        // ended with jump down would spoil the press that begins the next.
        if (!to.arrived && (!settled || step + 1 < how.least_steps || keys.jump)) continue;

        to.at = hero.position();
        to.speed = {hero.hspeed, hero.vspeed};
        to.swimming = hero.isswim;
        if (const instance* cloud = hero.touching(kind::cloud, 0, 1)) to.cloud = cloud->position();
        // A move of 40 steps that makes a cloud costs 160, so clouds are kept for where they gain
        // much.
        to.cost += step + 1 + (how.cloud_at ? cloud_cost : 0);
        to.left = to.arrived ? 0 : distance_from(to.at);
        return to;
    }
    return std::nullopt;
}

std::vector<route_planner::planned_step> route_planner::plan(world& live, bool always_runs) {
    copy_terrain(live);
    const auto& hero = static_cast<tovan&>(*live.instances().first(kind::tovan));
    // Measured distances are reused until he is somewhere that they do not reach, or a plan has
    // come out empty.
    if (distances_.empty() || distance_from(hero.position()) >= unreachable) measure_distances();

    std::deque<node> nodes{{hero.position(), {hero.hspeed, hero.vspeed}, hero.isswim}};
    nodes[0].left = distance_from(hero.position());
    // The greatest comes out first, so costs go in negated.
    std::priority_queue<std::pair<double, int>> promising;
    promising.emplace(0, 0);
    std::set<int> tried;
    int best = 0;

    while (!promising.empty() && tried.size() < most_tries) {
        const int at = promising.top().second;
        promising.pop();
        if (nodes[at].arrived || nodes[at].left < nodes[best].left) best = at;
        // About 160 pixels of progress are enough, as real things may upset a longer plan: from
        // 500 left, the search stops below 340.
        if (nodes[at].arrived || nodes[at].left < nodes[0].left - stretch) break;
        // Checked on leaving the queue, not on entering it, so the most promising way to a place
        // is the one followed up.
        if (!tried.insert(nodes[at].place()).second) continue;

        const auto& moves = nodes[at].swimming ? move::in_water() : move::on_land();
        for (int each = 0; each < static_cast<int>(moves.size()); ++each) {
            if (moves[each].cloud_at && !clouds_) continue;
            std::optional<node> next = try_move(nodes[at], moves[each], always_runs);
            if (!next || next->left >= unreachable) continue;
            // Names a move by the 32-pixel square it ends in and its index. Move 5 ending at (100,
            // 64) gives (3 * 128 + 5) * 32 + 5 = 12453. A list must not exceed 32 moves, or
            // numbers of neighbouring squares would mix; the longer one has 27.
            const int attempt = (pixel(next->at.x) / 32 * 128 + (pixel(next->at.y) + sky) / 32) * 32 + each;
            for (planned_step& step : next->steps) step.attempt = attempt;
            if (const auto failed = failures_.find(attempt); failed != failures_.end()) {
                // Part of the node's cost from here on, so moves that follow from it inherit the
                // penalty.
                next->cost += failed->second * failure_cost;
            }
            next->parent = at;
            // A pixel nearer is worth 2.5 steps: a move of 20 steps that gains 30 pixels comes out
            // 75 - 20 = 55 better than its parent.
            promising.emplace(-next->cost - next->left * cost_per_pixel_left, static_cast<int>(nodes.size()));
            nodes.push_back(std::move(*next));
        }
    }

    std::vector<planned_step> way;
    // Follows the parents back, putting each move in front of those after it. Node 0 is the start
    // and has no steps, so if nothing better was found, the way is empty.
    for (int at = best; at > 0; at = nodes[at].parent) {
        way.insert(way.begin(), nodes[at].steps.begin(), nodes[at].steps.end());
    }
    if (way.empty()) distances_.clear();  // the room may have changed since they were measured
    return way;
}

bool route_planner::has_floor_below(const tovan& hero) {
    // Looks down in bands of 8 pixels, from his x to where 8 steps at his present speed would take
    // him, and gives up at lava or the bottom of the room.
    for (box below = area(hero.x, hero.bottom(), hero.x + 8 * hero.hspeed, hero.bottom() + lattice);
         below.top < hero.room().size.height && !hero.meets(below, lava); below = below.shifted(0, lattice)) {
        const auto holds_up = [&](int at_x) {
            const box line{at_x, below.top, at_x, below.bottom};
            return hero.meets(line, kind::solidtop) || hero.meets(line, kind::slopeparent);
        };
        // Both ends must find support in the same band, or he might drift off the edge while he
        // falls.
        if (holds_up(below.left) && holds_up(below.right)) return true;
    }
    return false;
}

}  // namespace game
