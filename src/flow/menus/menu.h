#pragma once

#include <string>
#include <vector>

#include "core/actor.h"

namespace game {

inline constexpr int window_depth = -1000;  // over the level's overlay

/// The choice among that many entries after this step's Up key and then its Down key.
int moved_choice(const actor& chooser, int choice, int entry_count);

/// A short list to choose from with Up, Down and the jump key.
class menu : public actor {
public:
    void read_input() override;

protected:
    static constexpr int entry_spacing = 16;  // pixels

    virtual void confirm() = 0;

    /// Centred in the view, the first that far below its top.
    void draw_entries(int first_y, double opacity = 1) const;
    /// Dims the view, and shows the entries on that frame of `spr_pause`.
    void draw_dialog(int panel_frame) const;

    std::vector<std::string> entries;
    int menu_choice = 0;
};

}  // namespace game
