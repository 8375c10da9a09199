#pragma once

#include <span>

#include "level/blocks/blockparent.h"

namespace game {

/// A row of cells that each hold a coin or an item, and give it up at the first bump.
class item_block : public blockparent {
public:
    /// An item constant for each cell, from the left.
    virtual std::span<int> contents() = 0;

protected:
    virtual void show_empty() = 0;

private:
    void hit() override;
    void settle() override;
};

/// Replaces something by a `block` or `block_triple` with those contents, which is bumped at once.
item_block& become_bumped_block(actor& disguise, kind_id kind, std::span<const int> contents);

}  // namespace game
