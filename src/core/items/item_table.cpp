/*
 * Translates between an item's constant, its sprite and its kind. The lookups search one table by
 * one field and hand back another; sprite_make_object also spawns the kind it finds. The leaf and
 * the beanstalk have no kind in the table, so make_any_item deals with them before it turns to
 * sprite_make_object.
 */
#include "core/items/item_table.h"

#include "names/sprites/core/items.h"
#include "names/sprites/core/mount_items.h"

namespace game {

namespace {

// One item under its three names. Lookups take the first match, so a constant or a sprite must not
// appear in two rows, while a kind may.
struct item_row {
    int constant;
    sprite_id picture;
    kind_id kind;  // none for those that the sprout makes itself
};

// Eggs and shoes come in four rows each that share a kind, with constants counting down: first_egg
// - 2 is -12 and belongs to spr_hatch_y. The constants 0 and -1, for none and the coin, have no
// row.
constexpr auto items = std::to_array<item_row>({
    {item::of(form::big), spr_mushroom, kind::mushroom},
    {item::of(form::fire), spr_fireflower, kind::fireflower},
    {item::of(form::hammer), spr_hammersuit, kind::hammersuit},
    {item::of(form::leaf), spr_leaf, {}},
    {item::of(form::fesker), spr_feskersuit, kind::feskersuit},
    {item::of(form::frog), spr_frogsuit, kind::frogsuit},
    {item::of(form::bomb), spr_bombshroom, kind::bombshroom},
    {item::of(form::ice), spr_iceflower, kind::iceflower},
    {item::of(form::superball), spr_superflower, kind::superflower},
    {item::of(form::carrot), spr_carrot, kind::carrot},
    {item::of(form::ninja), spr_ninjasuit, kind::ninjasuit},
    {item::of(form::bee), spr_beeshroom, kind::beeshroom},
    {item::of(form::blueshell), spr_blueshell, kind::blueshell},
    {item::of(form::penguin), spr_penguinsuit, kind::penguinsuit},
    {item::of(form::propeller), spr_propellershroom, kind::propellershroom},
    {item::of(form::boomerang), spr_boomerangflower, kind::boomerangflower},
    {item::of(form::walljump), spr_walljumpshroom, kind::walljumpshroom},
    {item::of(form::acorn), spr_acorn, kind::acorn},
    {item::of(form::cloud), spr_cloudflower, kind::cloudflower},
    {item::of(form::rock), spr_rockshroom, kind::rockshroom},
    {item::of(form::pyre), spr_pyreflower, kind::pyreflower},
    {item::of(form::fladdik), spr_fladdiksuit, kind::fladdiksuit},
    {item::of(form::karate), spr_karatesuit, kind::karatesuit},
    {item::of(form::crown), spr_supercrown, kind::supercrown},
    {item::first_egg, spr_hatch, kind::hatch},
    {item::first_egg - 1, spr_hatch_r, kind::hatch},
    {item::first_egg - 2, spr_hatch_y, kind::hatch},
    {item::first_egg - 3, spr_hatch_b, kind::hatch},
    {item::first_shoe, spr_zevrinshoe, kind::getshoe},
    {item::first_shoe - 1, spr_ollemoshoe, kind::getshoe},
    {item::first_shoe - 2, spr_grakkashoe, kind::getshoe},
    {item::first_shoe - 3, spr_siffloshoe, kind::getshoe},
    {item::oneup, spr_1up, kind::oneup},
    {item::threeupmoon, spr_3upmoon, kind::threeupmoon},
    {item::poison, spr_poison, kind::poison},
    {item::star, spr_star, kind::star},
    {item::key, spr_key, kind::key},
    {item::spring, spr_spring, kind::spring},
    {item::spring_super, spr_spring_super, kind::spring_super},
    {item::klavet, spr_klavet, kind::klavet},
    {item::eswitch, spr_eswitch, kind::eswitch},
    {item::propellerblock, spr_propellerblock, kind::propellerblock},
    {item::beanstalk, spr_beanstalk, {}},
});

// The pointer to member chooses the column to compare, so one search serves both constants and
// sprites. The result points into the table itself and is null when nothing matches.
template <class Value>
const item_row* row_with(Value item_row::*field, Value wanted) {
    const auto found = std::ranges::find(items, wanted, field);
    return found == items.end() ? nullptr : &*found;
}

}  // namespace

sprite_id constant_get_sprite(int constant) {
    const item_row* found = row_with(&item_row::constant, constant);
    return found ? found->picture : sprite_id{};
}

int sprite_get_constant(sprite_id picture) {
    const item_row* found = row_with(&item_row::picture, picture);
    return found ? found->constant : -1;
}

instance* sprite_make_object(const actor& maker, double at_x, double at_y, sprite_id picture) {
    const item_row* found = row_with(&item_row::picture, picture);
    // Covers both an unknown sprite and a row without a kind, so callers must expect null.
    if (!found || !found->kind) return nullptr;
    instance& made = maker.spawn(found->kind, at_x, at_y);
    // Four eggs share kind::hatch and four shoes kind::getshoe; the sprite set here is what tells
    // the colours apart.
    made.set_sprite(picture);
    return &made;
}

// The two special cases come first because their rows would yield null. They are spawned without a
// sprite being set; the rest, unknown sprites included, go through the table.
instance* make_any_item(const actor& maker, double at_x, double at_y, sprite_id picture) {
    if (picture == spr_leaf) return &maker.spawn(kind::leaf, at_x, at_y);
    if (picture == spr_beanstalk) return &maker.spawn(kind::beanstalk, at_x, at_y);
    return sprite_make_object(maker, at_x, at_y, picture);
}

double item_frame_speed(sprite_id picture) {
    constexpr std::array posed{spr_leaf,  spr_key,     spr_spring,  spr_spring_super, spr_eswitch,
                               spr_hatch, spr_hatch_r, spr_hatch_y, spr_hatch_b};
    // A sprite outside the list gets the usual pace, whether or not it is an item's, so a new item
    // with posed frames has to be added above.
    return std::ranges::find(posed, picture) == posed.end() ? actor::usual_pace : 0;
}

}  // namespace game
