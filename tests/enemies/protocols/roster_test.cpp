// What holds across all the kinds, whichever file they are in.

#include <set>

#include "../roster_support.h"
#include "core/carrying/carrying.h"
#include "core/items/powerupparent.h"
#include "core/protocols/switch_listener.h"

namespace game {
namespace {

// One row of the table: the kinds that share both a starting hardness and a starting stomp. A kind
// belongs in the row whose pair it has right after creation, even if it changes later, as a pipe
// plant does when it comes out.
struct defences {
    armour hardness;
    landing stomp;
    std::vector<kind_id> kinds;
};

// This table is written by hand and is the expectation itself, not something read from the
// catalogue. A new enemy kind has to be entered here, or the second half of the test below reports
// it by name. Changing the starting defence of a kind means moving it to another row.
std::vector<defences> defences_when_new() {
    using namespace kind;
    using enum armour;
    using enum landing;
    // clang-format off
    return {
        {none, stomps,
         {trundel, paratrundel, murbish, murbish_parachute, shoetrundel, turvel, turvel_red, turvel_hyper, paraturvel,
          paraturvel_red, paraturvel_hyper, jumpingturvel, yorpel, spike, clemvar, zimpet_red, fladdik, gilpetgilpet,
          morwishfish, dwonnel, bellusk, belluskjump, quembo, quembo_ball, dinotorch, netturvel, netturvel_red,
          netturvel_hyper, tandrigwrench, hammermekkar, firemekkar, boomerangmekkar, sledgemekkar, generatorgilpet}},
        {none, spiky,
         {spikeball, brindok, brindok_ceiling, spikedgilpet, hagwin, ballmolvet, skabbun, quembo_egg, zumbrel,
          flimmet_red, flimmet_green, flimmet_blue}},
        {none, stands_on,
         {quobbet, quobbet_b, quobbetbig, quobbetbig_b, tulvik, tulvik_b, tulvik_g, zimpet, dobrisk, redclemvar,
          krimbel, zumbrel_green}},
        {none, scores_itself, {chargingostrev}},
        {shotproof, no_contact, {crumblebones}},
        {shotproof, stomps,
         {kesmobeetle, busterbeetle, treskel, fishbone, torpedowuxol, bricktrundel, mechaturvel, fuzlet,
          fuzlet_parachute, firebruntel, cannonbomb, bullet, bullet_side, bullet_homing, cannonball, largeball}},
        {shotproof, spiky, {kesmo_ceiling, spiketop, quisbo}},
        {shotproof, unstompable,
         {glabbert, lavalotus, vulcanolotus, firesnake, hovlin, stretchhovlin, blockhovlin, gantho, hovlinsnake,
          hovlincircle_hovlin, pebbrik, netspark, littlespark, fastspark, giantspark, grinder, linegrinder,
          vashrun_bounce, vorrakstatue_gold, chainbruntel, sumomekkar, flyingmekkar_rider}},
        {shotproof, stomps_silently, {drybones, bonybeetle}},
        {shotproof, stands_on, {bombguy, nemmik_egg}},
        {heavy, no_contact, {enemy_frozen}},
        {heavy, stomps, {banzaikuzzan}},
        {heavy, unstompable, {urchin, wumgol_jump, bighovlin, vashrun, grodlem}},
        {heavy, scores_itself, {zelpin, zelpin_body}},
        {immune, unstompable,
         {angrysun, swendle, ballnchain, giantspike, plantball, engines, engines2, vengines, vengines2, hulgat_enemy,
          nemmik, tazzop, vorrak, classicvorrak}},
        {immune, scores_itself, {magicball, kattuk, dorvik, halbrek, ysolka, fubrin, dastu, sorvin, praskel}},
        {intangible, no_contact,
         {molvetplant, molvetplant_down, molvetplant_right, molvetplant_left, molvetplant_red, molvetplant_down_red,
          molvetplant_right_red, molvetplant_left_red, molvetplant_short, molvetplant_down_short, firemolvet,
          firemolvet_down, firemolvet_right, firemolvet_left, jumpmolvet, jumpmolvet_red, mirrask, firesnake_part,
          magiturvel2}},
        {intangible, stomps, {shell}},
    };
    // clang-format on
}

// Works in both directions. The loop over the table checks the values of every listed kind, and
// the loop over the catalogue checks that no enemy kind was left out of the table. Names are
// gathered in a set, so the second loop can look them up.
TEST(every_enemy, starts_with_its_hardness_and_stomp) {
    std::set<std::string> listed;
    for (const auto& [hardness, stomp, kinds] : defences_when_new()) {
        for (const kind_id tested : kinds) {
            SCOPED_TRACE(tested.name());
            listed.insert(tested.name());
            // A new scene for each kind keeps whatever one enemy brings along away from the next.
            // No step is taken before the checks, so they see the values that creation left,
            // before any behaviour could change them.
            scene s = on_flat_ground();
            const enemy* foe = s.place(tested, 240, ground_y - 64).as<enemy>();
            // The cast gives null if the kind is not an enemy by class. This check must come
            // before the pointer is used, and it ends the whole test when it fails.
            ASSERT_TRUE(foe);
            EXPECT_EQ(foe->hardness, hardness);
            EXPECT_EQ(foe->stomp, stomp);
        }
    }

    const catalogue& kinds = test_content().kinds;
    for (const auto& each : kinds.all()) {
        // Kinds without a factory cannot be placed, so they need no row. The others matter only if
        // they count as enemyparent.
        if (!each->make || !each->counts_as(*kinds.find(kind::enemyparent))) continue;
        EXPECT_TRUE(listed.contains(each->name)) << each->name << " is missing from the table";
    }
}

// Attacks, the tongue and the switch time find their targets by kind, so a forgotten `counts_as` fails silently.
TEST(every_kind, counts_as_what_its_class_is_and_stays_awake_if_it_must) {
    const catalogue& kinds = test_content().kinds;
    for (const auto& each : kinds.all()) {
        if (!each->make) continue;
        SCOPED_TRACE(each->name);
        // The object is made straight from the factory, without a scene, because only its class is
        // of interest.
        const auto made = each->make();
        const auto counts_as = [&](kind_id parent) { return each->counts_as(*kinds.find(parent)); };

        // Comparing for equality catches both errors: a kind that claims a parent its class lacks,
        // and a class whose kind does not mention the parent.
        EXPECT_EQ(counts_as(kind::enemyparent), made->as<enemy>() != nullptr);
        EXPECT_EQ(counts_as(kind::blockparent), made->as<bumpable>() != nullptr);
        EXPECT_EQ(counts_as(kind::holdparent), made->as<holdparent>() != nullptr);
        EXPECT_EQ(counts_as(kind::carryparent), made->as<carryparent>() != nullptr);
        EXPECT_EQ(counts_as(kind::powerupparent), made->as<powerupparent>() != nullptr);
        // This one is checked in one direction only. A kind under switchtimed needs a class that
        // listens to the switch, but a listening class may belong to a kind that is not under
        // switchtimed.
        if (counts_as(kind::switchtimed)) {
            EXPECT_TRUE(made->as<switch_listener>());
        }

        // Either of these two parents marks a kind as one that may be put to sleep. The kinds in
        // the list below must not be, so having parents from both groups is an error. A coin that
        // also counted as deactivation would fail, and the message would name the coin parent as
        // the one in conflict.
        const bool sleeps = counts_as(kind::deactenemyparent) || counts_as(kind::deactivation);
        for (const kind_id wakeful : std::initializer_list<kind_id>{kind::holdparent, kind::carryparent, kind::coin,
                                                                    kind::blockparent, kind::switchtimed}) {
            EXPECT_FALSE(sleeps && counts_as(wakeful)) << wakeful.name();
        }
    }
}

}  // namespace
}  // namespace game
