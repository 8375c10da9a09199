#pragma once

#include "core/kinds.h"

namespace game::kind {

// Enemies' weapons that break gray blocks
inline constexpr kind_id mekkarhammer{"mekkarhammer"};
inline constexpr kind_id mekkarfire{"mekkarfire"};
inline constexpr kind_id boomerang{"boomerang"};

// Item blocks
inline constexpr kind_id block{"block"};
inline constexpr kind_id blockcoin{"blockcoin"};
inline constexpr kind_id block_multicoin{"block_multicoin"};
inline constexpr kind_id block_multicoin_shroom{"block_multicoin_shroom"};
inline constexpr kind_id block_coinchain{"block_coinchain"};
inline constexpr kind_id block_triple{"block_triple"};
inline constexpr kind_id largeblock_hammer{"largeblock_hammer"};
inline constexpr kind_id largeblock_fesker{"largeblock_fesker"};
inline constexpr kind_id largeblock_frog{"largeblock_frog"};
inline constexpr kind_id largeblock_1ups{"largeblock_1ups"};
inline constexpr kind_id messageblock{"messageblock"};
inline constexpr kind_id block_vombel{"block_vombel"};
inline constexpr kind_id block_view{"block_view"};
inline constexpr kind_id block_hidden{"block_hidden"};
inline constexpr kind_id block_triple_hidden{"block_triple_hidden"};
inline constexpr kind_id block_spiked{"block_spiked"};
inline constexpr kind_id block_winged{"block_winged"};

// Pipes and doors
inline constexpr kind_id warptop{"warptop"};
inline constexpr kind_id warpbottom{"warpbottom"};
inline constexpr kind_id warpleft{"warpleft"};
inline constexpr kind_id warpright{"warpright"};
inline constexpr kind_id door{"door"};
inline constexpr kind_id door_hidden{"door_hidden"};
inline constexpr kind_id door_locked{"door_locked"};
inline constexpr kind_id door_hidden_locked{"door_hidden_locked"};
inline constexpr kind_id door_bomb{"door_bomb"};
inline constexpr kind_id keyhole{"keyhole"};
// Hazards that enemies live in
inline constexpr kind_id lava{"lava"};

// Coins
inline constexpr kind_id veggiecoin{"veggiecoin"};
inline constexpr kind_id multiveggiecoin{"multiveggiecoin"};
inline constexpr kind_id acecoin{"acecoin"};
inline constexpr kind_id coinchain{"coinchain"};
inline constexpr kind_id bubble_coin{"bubble_coin"};
inline constexpr kind_id bubble_item{"bubble_item"};
inline constexpr kind_id icegubbick{"icegubbick"};

}  // namespace game::kind
