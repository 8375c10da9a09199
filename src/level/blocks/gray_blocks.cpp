// Blocks that cannot be bumped, and that only the power shown on their face breaks.

#include "names/sprites/level/gray_blocks.h"

#include "core/effects/shards.h"
#include "core/level/levelmanager.h"
#include "core/protocols/shot_targets.h"
#include "level/blocks/blockparent.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/core/effects.h"

namespace game {

namespace {

// Subclasses decide what counts as their power and then call one of these two methods. Those that
// call `shatter` directly break without the bump sound.
class grayblockparent : public actor {
protected:
    void shatter() {
        four_shard_break(*this, spr_shard_g);
        destroy();
    }
    void bump_and_shatter() {
        play(snd_bump);
        shatter();
    }
};

class flowerblock final : public grayblockparent {
    // Every kind listed here has to be `burstable`, as `burst` is called on a match without a
    // check.
    static constexpr std::array balls{kind::fireball, kind::teamfireball, kind::iceball, kind::superball,
                                      kind::mekkarfire};
    static constexpr int longest_move = 8;  // pixels

    void end_step() override {
        for (const kind_id ball : balls) {
            // A wide search first, then the exact test in `struck_by`. The 8 pixels must cover the
            // longest move a ball makes in one step, or a fast one would not be found here.
            for (instance& shot : all_in(bounds().grown(longest_move), ball)) {
                if (!struck_by(shot)) continue;
                shot.as<burstable>()->burst();
                // Leaves both loops at once: the block is destroyed, and one ball is spent on it.
                return shatter();
            }
        }
    }

    /// A ball bursts or rebounds just short of a wall, so its next move has to count as a touch.
    bool struck_by(const instance& shot) const {
        const box now = shot.bounds();
        // A ball whose right edge is at 97 does not touch a block that starts at 100, but at an
        // hspeed of 4 it would reach 101, which counts. Each axis is tried alone, so a move that
        // would meet the corner only diagonally does not count.
        return overlaps(now) || overlaps(now.shifted(pixel(shot.hspeed), 0)) ||
               overlaps(now.shifted(0, pixel(shot.vspeed)));
    }
};

/// The weapon flies on, whether the player threw it or an enemy.
class weapon_block final : public grayblockparent {
public:
    // The kinds differ from block to block, so the touches are set up here and not at their
    // declaration.
    weapon_block(kind_id players, kind_id enemies)
        : meets_players(this, players, &weapon_block::bump_and_shatter),
          meets_enemies(this, enemies, &weapon_block::bump_and_shatter) {}

private:
    touch meets_players, meets_enemies;
};

class leafblock final : public grayblockparent {
    touch meets_tail{this, kind::spinner, &leafblock::bump_and_shatter};
};

class starblock final : public grayblockparent {
    void step() override {
        // The block is solid, which keeps others outside its own box. Growing it by 2 pixels finds
        // what is right beside it.
        if (meets(bounds().grown(2), kind::invincibility)) bump_and_shatter();
    }
};

class bombblock final : public grayblockparent {
    touch meets_blast{this, kind::explosion, &bombblock::blast};

    void blast(instance& explosion) {
        // A touch can also report kinds that merely count as an explosion; these are turned away.
        if (explosion.own_kind() == kind::explosion) bump_and_shatter();
    }
};

/// A shell has already turned back, with a sound of its own, by the time its knock arrives.
class shellblock final : public grayblockparent {
    touch meets_knock{this, kind::blockbumper, &shellblock::knock};

    void knock() {
        // The search reaches 4 pixels to the left and right but not up or down. The knock alone is
        // not enough: a shell must be moving sideways there, in either direction.
        for (const instance& shell : all_in({left() - 4, top(), right() + 4, bottom()}, kind::shell)) {
            if (shell.hspeed != 0) return shatter();
        }
    }
};

class switchblock final : public grayblockparent {
    void step() override {
        const levelmanager* level = manager();
        // Without a level manager the block stays whole. With the switch on, contact from any side
        // is enough, and the extra pixel lets a player who stands against the block count.
        if (level && level->switchon && player_in(bounds().grown(1))) bump_and_shatter();
    }
};

class zevrinblock final : public grayblockparent {
    void step() override {
        // Asks before he has landed, so the block can break while he is still falling. Without the
        // shoe nothing happens and the block stays solid under him.
        tovan* hero = falling_onto(*this);
        if (!hero || shared().dunmo != mount::shoe) return;
        // Sends him up again before the block under him goes.
        hero->rebound();
        bump_and_shatter();
    }
};

template <class Class, class... Arguments>
void add_gray(catalogue& kinds, kind_id kind, sprite_id picture, Arguments... arguments) {
    // Being solid comes through the parent kind, which is registered below as counting as solid.
    kinds.add<Class>(kind, arguments...).sprite(picture).counts_as(kind::grayblockparent);
}

}  // namespace

void add_gray_blocks(catalogue& kinds) {
    kinds.add_parent(kind::grayblockparent).counts_as(kind::solid);
    add_gray<flowerblock>(kinds, kind::flowerblock, spr_flowerblock);
    // The last two kinds go to the constructor in its order: the player's weapon, then the
    // enemies'.
    add_gray<weapon_block>(kinds, kind::hammerblock, spr_hammerblock, kind::hammer, kind::mekkarhammer);
    add_gray<weapon_block>(kinds, kind::boomerangblock, spr_boomerangblock, kind::boomerang_b, kind::boomerang);
    add_gray<leafblock>(kinds, kind::leafblock, spr_leafblock);
    add_gray<starblock>(kinds, kind::starblock, spr_starblock);
    add_gray<bombblock>(kinds, kind::bombblock, spr_bombblock);
    add_gray<shellblock>(kinds, kind::shellblock, spr_shellblock);
    add_gray<switchblock>(kinds, kind::switchblock, spr_switchblock);
    add_gray<zevrinblock>(kinds, kind::zevrinblock, spr_zevrinblock);
}

}  // namespace game
