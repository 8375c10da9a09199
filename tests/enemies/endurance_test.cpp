/*
 * Runs each tested kind in a closed room for 2000 steps under three patterns of company and checks
 * that the number of instances stays bounded. The kinds come from the catalogue plus a fixed list,
 * so a new enemy that derives from enemyparent joins the test by itself. A fresh room for each
 * pairing of kind and company keeps leftovers of one run out of the next.
 */
#include "roster_support.h"

namespace game {
namespace {

/// Every kind that counts as an enemy, and the harmless kinds that make them.
std::vector<kind_id> enemies_and_their_makers() {
    const catalogue& kinds = test_content().kinds;
    // These are named by hand because the search below only finds kinds that count as enemyparent.
    // A new maker that doesn't must be added here to be tested.
    std::vector<kind_id> found{kind::torpedolaunch,
                               kind::wumgol,
                               kind::belluskmole,
                               kind::vorrakstatue,
                               kind::bulletkuzzan,
                               kind::bulletkuzzan_side,
                               kind::bulletkuzzan_homing,
                               kind::largecannon,
                               kind::diacannon,
                               kind::bombcannon,
                               kind::sidecannon,
                               kind::quadcannon,
                               kind::engine,
                               kind::pipeenemygenerator,
                               kind::bulletgenerator,
                               kind::stormgenerator,
                               kind::gilpetgenerator,
                               kind::magiturvel};
    for (const auto& each : kinds.all()) {
        // Kinds without a make function are passed over, since there would be nothing to place.
        if (each->make && each->counts_as(*kinds.find(kind::enemyparent))) found.push_back(each->id);
    }
    return found;
}

// Walks through everyone() to include sleepers, so that instances piling up out of sight are
// counted too.
int awake_or_asleep(scene& s) {
    int total = 0;
    for ([[maybe_unused]] const instance& each : s.here().instances().everyone()) ++total;
    return total;
}

TEST(every_enemy, lasts_without_flooding_the_room_whether_the_player_stays_away_or_comes_and_goes) {
    enum class company { none, staying, coming_and_going };
    constexpr int steps_per_visit = 250, visits = 8, most_instances = 80;

    for (const kind_id tested : enemies_and_their_makers()) {
        for (const company with : {company::none, company::staying, company::coming_and_going}) {
            SCOPED_TRACE(testing::Message() << tested.name() << ", company " << static_cast<int>(with));
            scene s = on_flat_ground();
            // The walls leave the space from x 16 to 367 open, which keeps walkers near the place
            // where they started.
            for (const int wall_x : {0, 368}) s.place_area(kind::solid, wall_x, 0, 16, ground_y);
            s.place(tested, 240, ground_y - 64);

            for (int visit = 0; visit < visits; ++visit) {
                if (with != company::none) {
                    // The old player goes first, so that there is one at a time and his star
                    // protection is set anew for each visit.
                    s.manager().destroy_all(kind::tovan);
                    // Odd visits are spent away, so over eight visits he is at 120 four times and
                    // at 900 four times.
                    const bool away = with == company::coming_and_going && visit % 2 == 1;
                    s.place_player(away ? 900 : 120, standing_y).invincible = protection::star;
                }
                s.step(steps_per_visit);
                // Checked after each visit, so a flood is caught within 250 steps instead of at
                // the end. The limit covers all that everyone() yields, terrain and player
                // included. A failure ends the whole test, and the trace tells which kind and
                // company it was.
                ASSERT_LE(awake_or_asleep(s), most_instances);
            }
        }
    }
}

}  // namespace
}  // namespace game
