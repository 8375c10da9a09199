// The screens that frame the campaign: the title, the splash before a level, and game over.

#include "names/sprites/flow/screens.h"

#include "core/game/returntomap.h"
#include "flow/campaign/save_file.h"
#include "flow/kinds.h"
#include "flow/menus/menu.h"
#include "platform/engine/catalogue.h"

#include "names/music.h"
#include "names/rooms.h"
#include "names/sounds.h"

namespace game {

namespace {

constexpr int steps_before_music = 2;

/// Goes on by itself, with the save file that has been chosen by then.
class titlescreen final : public actor {
    static constexpr std::array save_files{"SaveA.sav", "SaveB.sav", "SaveC.sav"};
    static constexpr int choosing_steps = 30;

    int menu_choice = 0;
    timer music_starts{this, &titlescreen::start_music};
    timer goes_on{this, &titlescreen::start_campaign};

    void create() override {
        // A slot without a file loads nothing, so the maps must already be empty for its new
        // campaign.
        shared().worldmap.clear();
        shared().cardgame.clear();
        music_starts.set(steps_before_music);
        goes_on.set(choosing_steps);
    }

    void start_music() { play(snd_titlemusic, {.priority = 99}); }
    void read_input() override { menu_choice = moved_choice(*this, menu_choice, save_files.size()); }

    void start_campaign() {
        play(snd_enterstage);
        stop(snd_titlemusic);
        const file_store& files = here().machine().files;
        // Both stores the chosen name in the shared state and refers to it there, so a change by
        // keep_damaged_file() is a change to the campaign's file name.
        const std::string& file = shared().file = save_files[menu_choice];
        // A file that does not exist is no damage: load() is not even tried, and the campaign
        // simply begins.
        if (files.exists(file) && !load(files, file, shared())) keep_damaged_file();
        returntomap(*this);
    }

    void keep_damaged_file() const {
        std::string& file = shared().file;
        const auto kept = set_aside(here().machine().files, file);
        // The message uses the name through the reference, so it has to be put together before the
        // name may be cleared below.
        here().dialogs().show_message(file + " is damaged, so the campaign starts afresh. " +
                                      (kept ? "The file was kept as " + *kept + "." : "It will not be saved."));
        // The damaged file is still under its own name here. With the name empty, save() refuses
        // to write and so cannot overwrite it.
        if (!kept) file.clear();
    }
};

class gameover final : public actor {
    static constexpr int shown_steps = 300;

    timer music_starts{this, &gameover::start_music};
    timer goes_on{this, &gameover::start_over};

    void create() override {
        music_starts.set(steps_before_music);
        goes_on.set(shown_steps);
    }

    void start_music() { play(snd_gameover, {.priority = 1}); }

    void start_over() {
        // Resets the shared state before the title opens, so nothing of the lost campaign is
        // carried into the next one.
        shared().init_globals();
        here().go_to(rm_title);
    }
};

/// Only covers the picture: the level runs on behind it.
class levelsplash final : public actor {
    static constexpr int hidden_steps = 30, shown_steps = 60;

    timer appears{this, &levelsplash::appear};
    timer ends{this, &levelsplash::end};

    // It is registered as invisible, so the level shows for 30 steps first; the splash then covers
    // it for 60.
    void create() override { appears.set(hidden_steps); }

    void appear() {
        visible = true;
        ends.set(shown_steps);
    }

    void end() {
        // Wakes every instance as the cover goes, and not when it appears.
        here().instances().wake_all();
        destroy();
    }

    void draw() override {
        screen().clear();
        // The view's corner is added so that the picture stays in the same place on the screen
        // wherever the level's view is.
        screen().sprite(spr_tovanstart, 0, view().x + 192, view().y + 108);
    }
};

}  // namespace

void add_screens(catalogue& kinds) {
    kinds.add<titlescreen>(kind::titlescreen);
    kinds.add<gameover>(kind::gameover);
    kinds.add<levelsplash>(kind::levelsplash).invisible().depth(window_depth);
}

}  // namespace game
