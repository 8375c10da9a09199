/*
 * Turns a well-filled game state into save text and back, damages single lines of it, and then
 * follows save files through the title room and the save menu. well_on_the_way() supplies the
 * state and with_line() a copy of its text with one line replaced. The title tests write their
 * file before they enter the title room, because the choice made there loads it. The save menu
 * tests start from a campaign and look at the disk as well as at the running game.
 */
#include <csignal>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "core/items/item_table.h"
#include "flow/campaign.h"
#include "flow/campaign/save_file.h"

#include "names/sounds.h"

namespace game {
namespace {

// Gives most saved fields a value unlike the default, with negative numbers among them, so that a
// lost or misplaced field changes the text. The first inventory number is a count: 2 items follow,
// 5 and the first egg.
game_state well_on_the_way() {
    game_state state;
    state.worldmap = {{"mapx", 64.0}, {"111", "W"}, {"112", "0000"}};
    state.cardgame = {{"COUNT", 2.0}};
    state.coins = 12, state.lives = -3, state.score = 90500, state.cardscore = 160000;
    state.powerup = form::crown, state.reserveitem = item::star;
    state.palaceblue = state.palacegreen = true;
    state.dunmo = mount::dinosaur, state.ycolor = 3;
    state.inventory = {2, 5, item::first_egg};
    return state;
}

// Numbers lines from 1. The count falls before it is compared, so number 1 replaces the first
// line, and once it has passed zero it cannot match again. A number beyond the last line leaves
// the text as it was.
std::string with_line(int number, const std::string& content) {
    const std::string whole = save_text(well_on_the_way());
    std::string text;
    for (const std::string_view line : split_lines(whole)) text += (--number == 0 ? content : std::string{line}) + '\n';
    return text;
}

TEST(save_file, has_thirty_lines_in_a_fixed_order_and_reads_back_the_same) {
    const std::string text = save_text(well_on_the_way());
    const auto lines = split_lines(text);
    ASSERT_EQ(lines.size(), 30U);
    std::string numbers;
    // The first two lines hold the maps and are left out. Then come coins 12, lives -3, score
    // 90500, form 24, reserve item -21, four palace flags, mount 1, ycolor 3, cardscore 160000 and
    // the start of the inventory.
    for (int line = 2; line < 18; ++line) numbers += base64_decode(lines[line]).value() + ' ';
    EXPECT_EQ(numbers, "12 -3 90500 24 -21 0 1 0 1 1 3 160000 2 5 -10 0 ");

    game_state loaded;
    ASSERT_TRUE(read_save_text(text, loaded));
    EXPECT_EQ(loaded.worldmap, well_on_the_way().worldmap);
    EXPECT_EQ(save_text(loaded), text);
}

TEST(save_file, empty_and_missing_lines_are_zero) {
    // Starting from a filled state proves that the zeros come from the reading and not from the
    // defaults: the reserve item was a star and has to become 0.
    game_state state = well_on_the_way();
    ASSERT_TRUE(read_save_text(with_line(7, ""), state));
    EXPECT_EQ(state.reserveitem, 0);
    // Only three lines: two empty ones for the maps and then 7 coins. What is missing after them
    // has to overwrite the old values, so the lives go from -3 to 0.
    ASSERT_TRUE(read_save_text("\n\n" + base64_encode("7"), state));
    EXPECT_EQ(std::tuple(state.worldmap.size(), state.coins, state.lives, state.inventory[1]), std::tuple(0U, 7, 0, 0));
}

TEST(save_file, any_other_damage_loads_nothing) {
    const auto coded = base64_encode;
    // Line numbers count from 1. Some contents cannot be decoded or are no whole number that fits;
    // others are whole numbers outside what the field takes, such as form 25, one above the
    // crown's 24.
    const std::vector<std::pair<int, std::string>> damages{
        {1, "nonsense"},    {2, "YQ==:$!;"},   {3, "!!!"},        {4, coded("five")},
        {5, coded("1e30")}, {5, coded("0.5")}, {6, coded("25")},  {7, coded("-9")},
        {12, coded("3")},   {13, coded("4")},  {15, coded("16")}, {30, coded("-29")},
    };
    for (const auto& [line, content] : damages) {
        game_state state;
        EXPECT_FALSE(read_save_text(with_line(line, content), state)) << "line " << line;
        EXPECT_EQ(save_text(state), save_text({})) << "line " << line;
    }
}

TEST(save_file, a_writer_killed_at_any_moment_leaves_the_old_save_or_the_new) {
    const windowless_host machine{""};
    const std::array states{game_state{}, well_on_the_way()};
    ASSERT_TRUE(save(machine.files, "SaveA.sav", states[0]));

    std::array<int, 2> found{};
    for (int round = 0; round < 200; ++round) {
        std::array<int, 2> started{};
        ASSERT_EQ(::pipe(started.data()), 0);
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        // The child must not return into the test. It saves until it is killed, or leaves through
        // _exit, which skips the exit handlers and the buffered output copied from the parent.
        if (writer == 0) {
            ::close(started[1]);
            // Odd and even rounds begin with different states, and the two then alternate. The
            // loop ends by itself only when a save fails.
            for (int turn = round; save(machine.files, "SaveA.sav", states[turn % 2]);) ++turn;
            ::_exit(1);
        }
        ::close(started[1]);
        // Nothing is sent through the pipe; its end of file tells that the writer is running. The
        // parent has to close its own writing end first, or the read would wait for ever.
        char unused = 0;
        ASSERT_EQ(::read(started[0], &unused, 1), 0);  // ends when the writer has closed its end too
        ::close(started[0]);
        // The delay grows with the square of the round: 0 at first, 25 microseconds in round 10
        // and about 9900 in the last. Short delays are thus tried more densely than long ones.
        std::this_thread::sleep_for(std::chrono::microseconds{round * round / 4});
        ::kill(writer, SIGKILL);
        int status = 0;
        ::waitpid(writer, &status, 0);
        // False if the writer left through _exit, that is, if one of its saves failed.
        ASSERT_TRUE(WIFSIGNALED(status));

        const auto text = machine.files.read("SaveA.sav");
        const bool second = text == save_text(states[1]);
        ASSERT_TRUE(second || text == save_text(states[0])) << "round " << round;
        ++found[second];
    }
    // The file began with the first state, so only the second one proves that a writer finished a
    // save.
    EXPECT_GT(found[1], 0) << "no writer lived to finish a save";
}

TEST(title, takes_the_file_chosen_in_its_thirty_steps) {
    scene s;
    ASSERT_TRUE(save(s.machine().files, "SaveC.sav", well_on_the_way()));
    s.enter(rm_title);
    s.press(keys::up);
    EXPECT_FALSE(s.heard(snd_move));
    for (int times = 0; times < 3; ++times) s.press(keys::down);
    // One Up, three Downs and 25 steps make 29, so the next step is the thirtieth. The presses do
    // not start the count again, and the third Down finds no further file.
    s.step(25);
    EXPECT_TRUE(s.in_room(rm_title));
    s.step();
    EXPECT_TRUE(s.in_room(rm_worldmap));
    EXPECT_EQ(std::pair(s.shared().file, s.shared().score), std::pair(std::string{"SaveC.sav"}, 90500));
}

TEST(title, takes_up_before_down_when_both_come_at_once) {
    // On the first file Up does nothing and Down moves on; on the last they go up and back.
    for (auto [downs, file] : {std::pair{0, "SaveB.sav"}, {2, "SaveC.sav"}}) {
        // Down before Up would give SaveA.sav in the first case and SaveB.sav in the second.
        scene s;
        s.enter(rm_title);
        for (int times = 0; times < downs; ++times) s.press(keys::down);
        s.hold(keys::up);
        s.hold(keys::down);
        s.step();
        s.release(keys::up);
        s.release(keys::down);
        s.step(30);
        EXPECT_EQ(s.shared().file, file) << downs;
    }
}

TEST(title, keeps_every_damaged_file_and_starts_afresh) {
    scene s;
    for (const char* kept : {"SaveA.sav.damaged", "SaveA.sav.damaged2"}) {
        // The name of the expected copy serves as the bad last line, so the two damaged texts
        // differ. The scene is kept for both rounds, so the second finds the first name taken.
        const std::string damaged = with_line(30, kept);
        ASSERT_TRUE(s.machine().files.write("SaveA.sav", damaged));
        s.enter(rm_title);
        s.step(31);
        ASSERT_TRUE(s.here().dialogs().open());
        EXPECT_NE(s.here().dialogs().open()->words.find(kept), std::string::npos);
        s.press(keys::enter);
        EXPECT_TRUE(s.in_room(rm_worldmap));
        EXPECT_EQ(s.shared().score, 0);
        EXPECT_EQ(s.machine().files.read(kept), damaged);
    }
}

TEST(title, a_save_without_lives_leads_through_game_over_to_a_new_game) {
    scene s;
    ASSERT_TRUE(s.machine().files.write("SaveA.sav", with_line(4, "")));
    s.enter(rm_title);
    s.step(30 + 299);
    EXPECT_TRUE(s.in_room(rm_gameover));
    s.step();
    EXPECT_TRUE(s.in_room(rm_title));
    EXPECT_EQ(std::pair(s.shared().lives, s.shared().score), std::pair(5, 0));
}

/// With the save menu open after the first level.
void clear_first_level(campaign& s) {
    // The 33 coins set below mark this game: a new one has 0, so they tell whether it was saved
    // and whether it is still running.
    s.walk("UR");
    s.enter_place();
    s.shared().coins = 33;
    s.come_back(room_result::cleared);
    ASSERT_EQ(s.count(kind::savemenu), 1);
}

TEST(save_menu, saves_and_quits_as_its_entry_says) {
    for (auto [entry, saves, quits] : {std::tuple{0, true, false}, {1, true, true}, {2, false, false}}) {
        SCOPED_TRACE(entry);
        campaign s;
        clear_first_level(s);
        for (int times = 0; times < entry; ++times) s.press(keys::down);
        s.press(keys::jump);
        game_state on_disk;
        EXPECT_EQ(load(s.machine().files, "SaveA.sav", on_disk), saves);
        // Without a file, load fails and on_disk keeps the 0 coins of a new state.
        EXPECT_EQ(on_disk.coins, saves ? 33 : 0);
        EXPECT_EQ(s.heard(snd_whistle), saves);
        EXPECT_EQ(s.shared().coins, quits ? 0 : 33);
        EXPECT_TRUE(quits ? s.in_room(rm_title) : s.token().waiting());
    }
}

TEST(save_menu, a_failed_save_says_so_and_does_not_quit) {
    // The folder does not exist, so the save cannot be written. The second entry would also quit,
    // which would close the menu and clear the 33 coins.
    campaign s{{.files = "/no/such/folder"}};
    clear_first_level(s);
    s.press(keys::down);
    s.press(keys::jump);
    s.step();
    EXPECT_TRUE(s.here().dialogs().open());
    s.press(keys::enter);
    s.step();
    EXPECT_FALSE(s.heard(snd_whistle));
    EXPECT_EQ(std::pair(s.count(kind::savemenu), s.shared().coins), std::pair(1, 33));
}

}  // namespace
}  // namespace game
