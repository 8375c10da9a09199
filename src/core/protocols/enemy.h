#pragma once

#include "core/physics/physicsparent.h"

namespace game {

/// How well an enemy stands up to attacks. Each value resists all that the ones before it do.
enum class armour {
    none = 0,
    shotproof = 1,     ///< the player's shots stop on it, but ice and the tongue still work
    heavy = 2,         ///< cannot be frozen or swallowed either; shells, blasts and the star still kill it
    immune = 99,       ///< no attack acts on it
    intangible = 100,  ///< shots pass through
};

/// What landing on an enemy does.
enum class landing {
    no_contact = -1,
    stomps = 0,           ///< scores in the player's chain; a spin kills outright
    spiky = 1,            ///< hurts; a spin bounces off, and the shoe kills
    unstompable = 2,      ///< hurts; a spin bounces off
    stomps_silently = 3,  ///< scores without the sound, and a spin does no more
    stands_on = 4,        ///< its top holds him up; a spin kills outright
    scores_itself = 5,    ///< a stomp, also by a spin, that the enemy scores as it sees fit
};

/// What weapons, shells and mounts need of an enemy. Every `enemyparent` is one.
class enemy : public physicsparent {
public:
    armour hardness = armour::none;
    landing stomp = landing::stomps;
    int direct = -1;
    int hitpoints = 0;  ///< for those that take several hits

    /// Shells, thrown things, blasts, slides and the star act on it.
    bool vulnerable() const { return hardness < armour::immune; }

    virtual void killed() = 0;
    virtual void stompedon() = 0;
    /// Knocked from below, or by a tail.
    virtual void bumped() { killed(); }
};

/// The block of ice that the ice ball leaves in an enemy's place.
struct ice_block {
    /// Takes the size that fits the sprite it has been given.
    virtual void encase() = 0;

protected:
    ~ice_block() = default;
};

/// A shell that whoever makes it can send off already moving.
struct launchable {
    virtual void launched() = 0;

protected:
    ~launchable() = default;
};

}  // namespace game
