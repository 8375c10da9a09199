/*
 * Fills in the login room's boxes and buttons against a running test server and checks the room,
 * the messages and the texts that follow. The usual path is to enter a name, wait until the
 * server's answer makes the password box visible, enter the password and reach rm_play. Other
 * operating systems, a missing browser and a stopped server each bend that path. Every test has
 * its own server, which is declared before the game that uses it.
 */
#include "online/online_game.h"

#include "names/music.h"

namespace game {
namespace {

// The password box shows only after the name has gone to the server and come back, so this keeps
// the game running until then. Filling in the password sooner would address a hidden box.
bool asks_for_password(online_game& game) {
    return game.runs_until([&] { return game.the(kind::pass).visible; });
}

TEST(login_room, asks_an_account_for_its_password_and_starts_afresh_after_a_wrong_one) {
    test::test_server server;
    server.add_account("Ada", "open sesame");
    online_game game{server};
    EXPECT_FALSE(game.the(kind::pass).visible);

    game.fill_in(kind::name, "Ada");
    ASSERT_TRUE(asks_for_password(game));
    game.fill_in(kind::pass, "barley");
    // The six letters of the wrong password appear as six asterisks right behind the name.
    EXPECT_TRUE(game.shows("Ada******"));
    game.click_on(kind::login);
    EXPECT_EQ(game.read_message(), "Wrong password!");
    // Joining the two lets one comparison show that both are empty, which is why the name has to
    // be entered again below.
    EXPECT_EQ(game.shared().username + game.shared().password, "");

    game.fill_in(kind::name, "Ada");
    ASSERT_TRUE(asks_for_password(game));
    game.fill_in(kind::pass, "open sesame");
    game.tap(keys::enter);
    ASSERT_TRUE(game.reaches(rm_play));

    game.tap(keys::escape);
    EXPECT_TRUE(game.in_room(rm_menu));
    EXPECT_FALSE(game.playing(snd_music_house));
    // Leaving by escape did not log him out, so the login room passes him on without asking.
    game.enter(rm_login);
    game.step();
    EXPECT_TRUE(game.in_room(rm_play)) << "he is still logged in";
}

TEST(login_room, opens_the_registration_page_and_can_be_left_without_a_server) {
    test::test_server server;
    online_game game{server};
    game.click_on(kind::registerbutton);
    ASSERT_EQ(game.machine().opened_addresses.size(), 1U);
    EXPECT_TRUE(game.machine().opened_addresses[0].ends_with("/en/register/"));

    // Stopped before a name is entered, so the login is what runs into the missing server.
    server.stop();
    game.fill_in(kind::name, "Ada");
    game.click_on(kind::login);
    EXPECT_EQ(game.read_message(), "Could not connect to server");
    game.click_on(kind::backbutton);
    EXPECT_TRUE(game.in_room(rm_menu));
}

TEST(login_room, shows_the_address_of_the_registration_page_where_it_cannot_be_opened) {
    test::test_server server;
    server.add_account("Ada", "open sesame");
    online_game game{server};
    game.machine().has_browser = false;
    game.fill_in(kind::name, "Ada");
    ASSERT_TRUE(asks_for_password(game));
    game.click_on(kind::registerbutton);
    const std::string shown = "To register, open " + server->registration_address();
    // The text has to remain for a long time, as the player must copy it by hand.
    game.step(1000);
    const std::optional<box> address = game.where_shown(shown);
    // Guards the dereferences below, since where_shown yields nothing when the text is not in the
    // picture.
    ASSERT_TRUE(address);
    constexpr int air = 2;  // pixels
    EXPECT_GT(address->top, game.the(kind::pass).bounds().bottom + air) << "below the password box";
    EXPECT_LT(address->bottom, game.the(kind::registerbutton).bounds().top - air) << "above the buttons";
    const extent screen = game.here().picture().size;
    // Clipping leaves a box unchanged only if it lies wholly inside. The last pixel of the screen
    // is its size minus one.
    EXPECT_EQ(address->clipped({0, 0, screen.width - 1, screen.height - 1}), *address) << "on the screen";

    game.fill_in(kind::pass, "open sesame");
    game.click_on(kind::login);
    ASSERT_TRUE(game.runs_until([&] { return game.in_room(rm_play); }));
    game.step();
    EXPECT_FALSE(game.shows(shown));
}

TEST(login_room, prompts_for_both_texts_on_android) {
    test::test_server server;
    server.add_account("Ada", "open sesame");
    online_game game{server, operating_system::android};
    // The name has not been entered yet, so the password box is hidden and a click on its place
    // must not open a prompt.
    game.click_on(kind::pass);
    EXPECT_FALSE(game.here().dialogs().open()) << "it is hidden";

    game.click_on(kind::name);
    EXPECT_EQ(game.read_message(), "Nickname");
    game.fill_in(kind::name, "Ada");
    ASSERT_TRUE(asks_for_password(game));
    game.fill_in(kind::pass, "open sesame");
    game.click_on(kind::login);
    EXPECT_TRUE(game.reaches(rm_play));
}

TEST(login_room, falls_back_to_the_window_of_the_service_on_other_systems) {
    test::test_server server;
    server.add_account("Ada", "open sesame");
    online_game game{server, operating_system::ios};
    game.fill_in(kind::name, "Ada");
    ASSERT_TRUE(asks_for_password(game));
    game.fill_in(kind::pass, "open sesame");  // which never leaves its box here
    game.click_on(kind::login);
    EXPECT_EQ(game.read_message(), "Server Error, loading generic login");
    ASSERT_TRUE(game.in_room(rm_login2));

    game.tap(keys::escape);
    game.step(2);
    ASSERT_TRUE(game.in_room(rm_login2)) << "closing the window opens it again";
    // The window has boxes of its own: what is typed goes to the name first, tab moves on to the
    // password and enter submits both.
    game.type("Ada");
    game.tap(keys::tab);
    game.type("open sesame");
    game.tap(keys::enter);
    EXPECT_TRUE(game.reaches(rm_play));
}

}  // namespace
}  // namespace game
