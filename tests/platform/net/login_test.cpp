/*
 * Runs the real client against a test server, or against none, and checks the codes a login
 * answers with. Requests are made through the game's online service, and their callbacks fire
 * during later steps, so the tests step the world until the answers are in. Where the server is
 * found depends on services.toml and the local-server folder in the machine's own folder. The last
 * tests ask after accounts and use the login window by clicking labels found in the picture.
 */
#include <gmock/gmock.h>

#include "platform/net/small_game.h"
#include "server_support/raw_socket.h"

namespace engine::small {
namespace {

using namespace std::chrono_literals;
using test::test_server;

std::string settings(std::uint16_t port, const std::string& more = "") {
    return "[online]\nhost = '127.0.0.1'\nport = " + std::to_string(port) + "\n" + more;
}

TEST(client_login, a_server_that_never_answers_holds_up_no_step_and_gives_13_within_five_seconds) {
    const test::raw_socket never_answers;
    game ada;
    ASSERT_TRUE(ada.machine.files.write("services.toml", settings(never_answers.port())));
    // No answer has the code -1, so it stands for a callback that has not run.
    int result = -1;
    ada.online->online_login([&](int code) { result = code; });
    ada.here.step();
    EXPECT_EQ(result, -1);

    // No step runs meanwhile, so the time limit must go by the clock; the next step alone delivers
    // the answer.
    std::this_thread::sleep_for(5s);
    ada.here.step();
    EXPECT_EQ(result, 13);
}

TEST(client_login, without_a_trusted_server_the_answer_is_13) {
    test_server server;
    // Each case pairs the text of the settings with words the picture must show afterwards; an
    // empty note asks for the code alone.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {settings(1), ""},
        {settings(server->destination().port, "fingerprint = '" + std::string(64, 'A') + "'"), "certificate"},
        {settings(server->destination().port, "fingerprint = 'abc'"), "services.toml:4"},
        {"[online", "services.toml:1"},
    };
    for (const auto& [file, note] : cases) {
        SCOPED_TRACE(file);
        game ada;
        ASSERT_TRUE(ada.machine.files.write("services.toml", file));
        EXPECT_EQ(ada.log_in("Ada"), 13);
        EXPECT_TRUE(note.empty() || ada.shows(note));
    }
}

TEST(client_login, finds_the_local_server_unless_the_settings_name_another) {
    test_server local;
    game ada;
    std::filesystem::create_directory(ada.machine.folder() / "local-server");
    local.introduce_to(ada.machine.folder() / "local-server");

    // Port 1 is tried although a local server is at hand, so settings that name a server win. The
    // next file has no online section, and the same client, reading it anew, falls back to the
    // local one.
    ASSERT_TRUE(ada.machine.files.write("services.toml", "[online]\nhost = '127.0.0.1'\nport = 1"));
    EXPECT_EQ(ada.log_in("Ada"), 13);
    ASSERT_TRUE(ada.machine.files.write("services.toml", "[adverts]\nbanner = 'top'"));
    EXPECT_EQ(ada.log_in("Ada"), 0);
    ada.online->online_open_registration_page();
    EXPECT_THAT(ada.machine.opened, testing::ElementsAre(local->registration_address()));
}

TEST(client_login, every_request_gets_one_answer_in_order) {
    test_server server;
    game ada{server};
    std::vector<int> answers;
    // All three requests go out before any step, so each has to keep the name that was set when it
    // was made.
    for (const std::string& name : {std::string(1000, 'a'), std::string{"Ada"}, std::string{"Ada"}}) {
        ada.online->online_set_username(name);
        ada.online->online_login([&](int code) { answers.push_back(code); });
    }
    ASSERT_TRUE(ada.runs_until([&] { return answers.size() == 3; }));
    EXPECT_THAT(answers, testing::ElementsAre(11, 0, 6));
}

TEST(client_login, learns_of_an_account_even_one_made_after_it_first_asked) {
    test_server server;
    server.add_account("Bob", "his password");
    game ada{server};
    const auto has_account = [&](const char* name) { return ada.online->online_has_account(name); };

    // The first question cannot be answered at once and gives false; asking again in later steps
    // brings the truth.
    EXPECT_FALSE(has_account("Bob"));
    // Ada is asked about here while she has no account, so a no that was kept for good would fail
    // the wait below.
    ASSERT_TRUE(ada.runs_until([&] { return !has_account("Ada") && has_account("Bob"); }));
    server.add_account("Ada", "her password");
    EXPECT_TRUE(ada.runs_until([&] { return has_account("Ada"); }));
    EXPECT_EQ(ada.log_in("Ada", "her password"), 0);
}

TEST(login_window, takes_both_keyboards_shows_a_refusal_and_closes_logged_in) {
    test_server server;
    server.add_account("Q7", "secret word");
    game ada{server};
    std::vector<bool> closings;
    const auto open = [&] {
        ada.online->online_show_login_window([&](bool logged_in) { closings.push_back(logged_in); });
        ada.online->online_show_keyboard();
        // The step draws the window, which click_on needs in order to find its labels in the
        // picture.
        ada.here.step();
    };

    open();
    ada.click_on("Close");
    open();
    // A click lands on the first character of its label, so "QWERTY" types Q and "7890" types 7;
    // the longer text singles out the right key. The 8 is typed only to be erased, which leaves
    // "Q7".
    for (const char* key : {"Shift", "QWERTY", "890-", "Erase", "7890", "Enter"}) ada.click_on(key);
    ASSERT_TRUE(ada.runs_until([&] { return ada.shows("A password is required"); }));

    ada.click_on("Next");
    ada.here.input().type("secret word");
    ada.here.step();
    EXPECT_TRUE(ada.shows("***********") && !ada.shows("secret"));
    ada.click_on("Login");
    ASSERT_TRUE(ada.runs_until([&] { return closings.size() == 2; }));
    EXPECT_THAT(closings, testing::ElementsAre(false, true));
    EXPECT_FALSE(ada.shows("Nickname"));
}

}  // namespace
}  // namespace engine::small
