#include <fstream>

#include <gmock/gmock.h>
#include <httplib.h>

#include "server_support/peer.h"
#include "server_support/raw_socket.h"

namespace test {
namespace {

using enum wire::login_result;
using testing::HasSubstr;
using testing::Not;

const std::string password = "correct horse";

wire::login_result try_login(test_server& server, const std::string& name, const std::string& given = "") {
    peer player{server->destination()};
    player.say(wire::hello{});
    return player.log_in(name, given);
}

std::uint16_t web_port(test_server& server) {
    const std::string address = server->registration_address();
    return static_cast<std::uint16_t>(std::stoi(address.substr(address.rfind(':') + 1)));
}

/// From another address of 127.0.0.0/8, if it is given one.
httplib::Response post_form(test_server& server, const std::string& name, const std::string& first,
                            const std::string& again, const char* from = "127.0.0.1") {
    httplib::SSLClient browser{"127.0.0.1", web_port(server)};
    browser.set_ca_cert_path((server.folder() / "certificate.pem").c_str());
    browser.set_read_timeout(20s);
    browser.set_socket_options([from](int socket) {
        sockaddr_in source{.sin_family = AF_INET};
        ::inet_pton(AF_INET, from, &source.sin_addr);
        ::bind(socket, reinterpret_cast<sockaddr*>(&source), sizeof source);
    });
    const auto page =
        browser.Post("/en/register/", httplib::Params{{"name", name}, {"password", first}, {"again", again}});
    if (!page) throw std::runtime_error(httplib::to_string(page.error()));
    return *page;
}

TEST(login, each_refusal_has_its_own_code) {
    test_server server;
    server.add_account("Ada", password);
    server::records records{server.folder()};
    records.ban("Rude", server::ban_scope::game);
    records.ban("Ruder", server::ban_scope::service);
    peer present{server->destination(), "Guest"};

    struct attempt {
        std::string name, password;
        wire::login_result result;
    };
    for (const attempt& each : {attempt{"ada", "", password_needed},
                                {"Bob", password, no_such_account},
                                {"Ada", "wrong horse", wrong_password},
                                {"GUEST", "", name_in_use},
                                {"rude", "", banned_from_game},
                                {"Ruder", "", banned_from_service},
                                {"", "", invalid_name},
                                {"x' OR '1'='1", "", invalid_name},
                                {"ADA", password, logged_in}}) {
        EXPECT_EQ(try_login(server, each.name, each.password), each.result) << each.name;
    }
    EXPECT_EQ(present.log_in("Another"), already_logged_in);
}

TEST(login, a_place_and_a_name_come_free_when_their_player_goes) {
    auto options = test_server::quick();
    options.max_players = 1;
    test_server server{options};
    std::optional<peer> first{std::in_place, server->destination(), "Ada"};
    EXPECT_EQ(try_login(server, "Bob"), server_full);

    first.reset();
    EXPECT_TRUE(eventually([&] { return try_login(server, "Ada") == logged_in; }));
}

TEST(login, guessing_is_limited_across_connections_and_spares_guests) {
    auto options = test_server::quick();
    options.password_attempts = {0, 2};
    test_server server{options};
    server.add_account("Ada", password);

    EXPECT_EQ(try_login(server, "Ada", "one"), wrong_password);
    EXPECT_EQ(try_login(server, "Ada", "two"), wrong_password);
    EXPECT_EQ(try_login(server, "Ada", password), too_many_attempts);
    EXPECT_EQ(try_login(server, "Guest"), logged_in);
}

TEST(login, a_flood_of_wrong_passwords_from_many_addresses_waits_behind_honest_players) {
    auto options = test_server::quick();
    options.hashing.first_wait = 5s;  // so that no guesser's second try comes before the players, however slow we are
    test_server server{options};
    const std::vector<std::string> names{"Bob", "Cid", "Dee"};
    server.add_account("Ada", password);
    for (const std::string& name : names) server.add_account(name, password);

    std::vector<std::unique_ptr<peer>> players;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const peer::address from{"127.0.2." + std::to_string(i + 1)};
        peer& player = *players.emplace_back(std::make_unique<peer>(server->destination(), from));
        player.say(wire::hello{});
        player.next<wire::welcome>();
    }
    // From enough addresses to fill a line of any fixed length, each within what one address may try at once.
    constexpr int guessers = 12, tries_each = 8;
    std::vector<std::unique_ptr<peer>> flood;
    for (int address = 1; address <= guessers; ++address) {
        for (int i = 0; i < tries_each; ++i) {
            const peer::address from{"127.0.1." + std::to_string(address)};
            peer& guess = *flood.emplace_back(std::make_unique<peer>(server->destination(), from));
            guess.say(wire::hello{});
            guess.say(wire::login{"Ada", "wrong horse"});
        }
    }
    for (const auto& guess : flood) guess->catch_up();  // every guess is in line now

    for (std::size_t i = 0; i < names.size(); ++i) players[i]->say(wire::login{names[i], password});
    for (const auto& player : players) EXPECT_EQ(player->next<wire::login_answer>().result, logged_in);
    int tried = 0;
    for (const auto& guess : flood) {
        const auto answer = guess->take<wire::login_answer>();
        if (!answer) continue;
        EXPECT_THAT(answer->result, testing::AnyOf(wrong_password, too_many_attempts));
        tried += answer->result == wrong_password;
    }
    EXPECT_LE(tried, guessers);  // the first of each address, which was no worse than the players' when it came
}

TEST(limits, count_an_ipv6_host_by_its_64_and_an_ipv4_one_by_itself_even_when_mapped) {
    struct pair {
        const char *first, *second;
        bool same;
    };
    for (const auto& [first, second, same] : {pair{"2001:db8:1:2::1", "2001:db8:1:2:ffff:ffff:ffff:ffff", true},
                                              {"2001:db8:1:2::1", "2001:DB8:1:2:0:0:0:7", true},
                                              {"2001:db8:1:2::1", "2001:db8:1:3::1", false},
                                              {"::ffff:192.0.2.1", "192.0.2.1", true},
                                              {"::ffff:192.0.2.1", "::ffff:192.0.2.2", false},
                                              {"192.0.2.1", "192.0.2.2", false},
                                              {"192.0.2.1", "::ffff:c000:201", true},
                                              {"fe80::1%lo", "fe80::2:3:4:5%lo", true},
                                              {"fe80::1%2", "fe80::1%3", false}}) {
        server::address_allowances attempts{{0, 1}};
        ASSERT_TRUE(attempts.take(first));
        EXPECT_EQ(attempts.take(second), !same) << first << " and " << second;
    }
}

TEST(bans, throw_out_a_player_who_is_there_and_can_be_lifted) {
    test_server server;
    server::records records{server.folder()};
    for (const char* target : {"ADA", "127.0.0.1"}) {
        peer player{server->destination(), "Ada"};
        records.ban(target, server::ban_scope::game);
        EXPECT_EQ(player.next<wire::farewell>().reason, wire::farewell_reason::banned);
        EXPECT_EQ(try_login(server, "Ada"), banned_from_game);
        EXPECT_TRUE(records.unban(target));
    }
}

TEST(registration, the_account_outlives_the_server_and_its_password_is_kept_nowhere) {
    test_server server;
    const std::string fingerprint = server->destination().fingerprint;
    ASSERT_EQ(post_form(server, "Ada", password, password).status, 200);

    server.restart();
    EXPECT_EQ(server->destination().fingerprint, fingerprint);
    peer player{server->destination()};
    player.say(wire::hello{});
    player.say(wire::account_question{"ada"});
    EXPECT_TRUE(player.next<wire::account_answer>().exists);
    EXPECT_EQ(player.log_in(password, password), no_such_account);
    EXPECT_EQ(player.log_in("Ada", password), logged_in);

    namespace fs = std::filesystem;
    EXPECT_THAT(server.log(), Not(HasSubstr(password)));
    for (const auto& file : fs::directory_iterator{server.folder()}) {
        std::ifstream in{file.path()};
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>{in}, {}).find(password), std::string::npos) << file;
        EXPECT_EQ(file.status().permissions() & ~fs::perms::owner_all, fs::perms::none) << file;
    }
}

TEST(registration, says_why_it_refuses_and_never_replaces_an_account) {
    auto options = test_server::quick();
    options.registrations = {0, 1};
    test_server server{options};
    server.add_account("Ada", password);

    struct form {
        std::string name, first, again;
        int status;
        std::string says;
    };
    for (const form& each : {form{"<script>", password, password, 400, "nickname cannot"},
                             {"Bob", password, "another", 400, "differ"},
                             {"Bob", "short", "short", 400, "password cannot"},
                             {"Bob", "with # in it", "with # in it", 400, "password cannot"},
                             {"aDA", "a thief's own", "a thief's own", 409, "taken"},
                             {"Bob", password, password, 429, "Too many"}}) {
        const auto page = post_form(server, each.name, each.first, each.again);
        EXPECT_EQ(page.status, each.status) << each.says;
        EXPECT_THAT(page.body, testing::AllOf(HasSubstr(each.says), Not(HasSubstr("<script>"))));
    }
    EXPECT_EQ(try_login(server, "Ada", password), logged_in);
}

TEST(registration, one_address_cannot_keep_the_others_out) {
    test_server server;  // whose page waits a minute for a visitor who says nothing
    using server::registration_page;
    std::vector<std::unique_ptr<raw_socket>> crowd;
    for (int i = 0; i < registration_page::threads; ++i) {
        crowd.push_back(std::make_unique<raw_socket>(web_port(server), "127.0.0.2"));
    }
    EXPECT_TRUE(eventually([&] {
        return std::ranges::count_if(crowd, [](const auto& each) { return each->was_hung_up_on(); }) ==
               registration_page::threads - registration_page::visits_per_address;
    }));
    EXPECT_EQ(post_form(server, "Ada", password, password).status, 200);
    EXPECT_THROW(post_form(server, "Bob", password, password, "127.0.0.2"), std::runtime_error);

    crowd.clear();
    EXPECT_TRUE(eventually([&] {
        try {
            return post_form(server, "Bob", password, password, "127.0.0.2").status == 200;
        } catch (const std::runtime_error&) {
            return false;
        }
    }));
}

/// All but its last byte, one at a time, for as long as the page lets it.
TEST(registration, a_handshake_that_comes_byte_by_byte_is_cut_off) {
    auto options = test_server::quick();
    options.page_visit = 300ms;
    test_server server{options};

    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> tls{SSL_CTX_new(TLS_client_method()), SSL_CTX_free};
    const std::unique_ptr<SSL, decltype(&SSL_free)> visit{SSL_new(tls.get()), SSL_free};
    BIO* written = BIO_new(BIO_s_mem());
    SSL_set_bio(visit.get(), BIO_new(BIO_s_mem()), written);
    ASSERT_LE(SSL_connect(visit.get()), 0);
    char* bytes = nullptr;
    const std::string client_hello(bytes, BIO_get_mem_data(written, &bytes));

    const raw_socket socket{web_port(server)};
    bool cut_off = false;
    for (std::size_t sent = 0; sent + 1 < client_hello.size() && !cut_off; ++sent) {
        socket.send(client_hello.substr(sent, 1));
        std::this_thread::sleep_for(20ms);
        cut_off = socket.was_hung_up_on();
    }
    EXPECT_TRUE(cut_off);
}

TEST(registration, an_endless_header_is_cut_off) {
    test_server server;
    const raw_socket socket{web_port(server)};
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> tls{SSL_CTX_new(TLS_client_method()), SSL_CTX_free};
    const std::unique_ptr<SSL, decltype(&SSL_free)> visit{SSL_new(tls.get()), SSL_free};
    SSL_set_fd(visit.get(), socket.descriptor());
    ASSERT_EQ(SSL_connect(visit.get()), 1);

    constexpr int far_beyond_any_buffer = 4000;
    const std::string filler(16 * 1024, 'a');
    int pieces = 0;
    while (pieces < far_beyond_any_buffer && SSL_write(visit.get(), filler.data(), std::ssize(filler)) > 0) ++pieces;
    EXPECT_LT(pieces, far_beyond_any_buffer);
    EXPECT_EQ(post_form(server, "Ada", password, password).status, 200);
}

}  // namespace
}  // namespace test
