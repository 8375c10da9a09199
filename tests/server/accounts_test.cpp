#include <array>
#include <fstream>
#include <future>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include "server_support/peer.h"
#include "server_support/raw_socket.h"

namespace test {
namespace {

using enum wire::login_result;
using testing::HasSubstr;
using testing::Not;

// The space matters in the forms written by hand further down, where it has to travel as a plus
// sign. Those tests pass only if the server stores the decoded password.
const std::string password = "correct horse";

// Each call makes a connection of its own and drops it on return, so even a successful login does
// not last beyond the call. The name and the place come free a little later, when the server
// notices.
wire::login_result try_login(test_server& server, const std::string& name, const std::string& given = "",
                             const peer::address& from = {}) {
    peer player{server->destination(), from};
    // A peer made from an address has greeted nobody yet, so the hello has to go out before the
    // login. One made with a name, as in other tests, is already logged in under it.
    player.say(wire::hello{});
    return player.log_in(name, given);
}

std::uint16_t web_port(test_server& server) {
    const std::string address = server->registration_address();
    return static_cast<std::uint16_t>(std::stoi(address.substr(address.rfind(':') + 1)));
}

/// From another address of 127.0.0.0/8, if it is given one.
std::unique_ptr<httplib::SSLClient> browser(test_server& server, const char* from) {
    auto made = std::make_unique<httplib::SSLClient>("127.0.0.1", web_port(server));
    // The client checks whom it talks to, so it is given the certificate from the server's own
    // folder to check against. Without it the handshake would fail.
    made->set_ca_cert_path((server.folder() / "certificate.pem").c_str());
    made->set_read_timeout(20s);
    // This runs when the client connects, not here, and it keeps only the pointer, so the text
    // behind from must live as long as the client is used. Binding before the connect is what sets
    // the source address; the port stays zero, so the system picks one.
    made->set_socket_options([from](int socket) {
        sockaddr_in source{.sin_family = AF_INET};
        ::inet_pton(AF_INET, from, &source.sin_addr);
        ::bind(socket, reinterpret_cast<sockaddr*>(&source), sizeof source);
    });
    return made;
}

httplib::Response post_form(test_server& server, const std::string& name, const std::string& first,
                            const std::string& again, const char* from = "127.0.0.1") {
    const auto page =
        browser(server, from)
            ->Post("/en/register/", httplib::Params{{"name", name}, {"password", first}, {"again", again}});
    // No answer at all is an exception, while a refusal that comes as a page is an ordinary
    // response with its status. Tests that expect to be hung up on rely on the difference.
    if (!page) throw std::runtime_error(httplib::to_string(page.error()));
    return *page;
}

using tls_settings = std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)>;
using tls_state = std::unique_ptr<SSL, decltype(&SSL_free)>;

// An OpenSSL client context does not verify the other side unless told to, so these visits work
// without the server's certificate.
tls_settings client_settings() { return {SSL_CTX_new(TLS_client_method()), SSL_CTX_free}; }

// Gets the first bytes of a real handshake without any connection, by letting OpenSSL write into
// memory.
std::string client_hello() {
    const tls_settings tls = client_settings();
    const tls_state visit{SSL_new(tls.get()), SSL_free};
    BIO* written = BIO_new(BIO_s_mem());
    // The SSL object owns both buffers from here on, so neither is freed by hand. The text must
    // therefore be copied out before visit goes, which the return does.
    SSL_set_bio(visit.get(), BIO_new(BIO_s_mem()), written);
    // This is bound to fail, as the buffer to read from is empty, but by then the opening message
    // has been written to the other one. That message is all that is wanted, so the result is not
    // looked at.
    SSL_connect(visit.get());
    char* bytes = nullptr;
    const auto size = static_cast<std::size_t>(BIO_get_mem_data(written, &bytes));
    return {bytes, size};
}

/// A visitor who stops halfway through its handshake, or through its request, and then goes on a byte at a time.
class slow_visitor {
public:
    enum class halfway { handshake, request };

    // Sends half of what it has at once and keeps the other half for go_on. In the handshake case
    // those are raw bytes of the opening message; in the request case the handshake is completed
    // first and the request goes through TLS.
    slow_visitor(std::uint16_t port, const char* from, halfway where) : socket_(port, from), where_(where) {
        // A server that never answers makes the handshake below fail after 20 seconds instead of
        // blocking the test for ever.
        const timeval patience{20, 0};
        ::setsockopt(socket_.descriptor(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        if (where == halfway::handshake) {
            rest_ = client_hello();
        } else {
            SSL_set_fd(visit_.get(), socket_.descriptor());
            if (SSL_connect(visit_.get()) != 1) throw std::runtime_error("no handshake");
            // The request can never become complete: it announces 50 bytes of body and has only
            // 19. It is 87 bytes long in all, so the constructor sends 43, which ends inside the
            // Host line, and leaves 44.
            rest_ = "POST /en/register/ HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 50\r\n\r\nname=Slow&password=";
        }
        go_on(rest_.size() / 2);
    }

    void go_on(std::size_t bytes = 1) {
        const std::string next = rest_.substr(0, bytes);
        // Erases what was really taken, not what was asked for, so asking for more than is left
        // just uses up the rest.
        rest_.erase(0, next.size());
        if (where_ == halfway::handshake) {
            socket_.send(next);
        } else {
            // One write for each byte gives each a TLS record of its own, so they reach the server
            // apart and not as one piece.
            for (const char byte : next) SSL_write(visit_.get(), &byte, 1);
        }
    }

    // Looks at the connection below TLS, so it works for a visitor whose handshake was never
    // finished as well.
    bool was_hung_up_on() const { return socket_.was_hung_up_on(); }

private:
    raw_socket socket_;
    halfway where_;
    // Has to stay before visit_, which is made from it. Members are initialised in the order of
    // their declaration, whatever the constructor's list says.
    tls_settings tls_ = client_settings();
    tls_state visit_{SSL_new(tls_.get()), SSL_free};
    std::string rest_;
};

/// The whole answer, as it comes.
std::string ask(test_server& server, const std::string& request, const char* from) {
    const raw_socket socket{web_port(server), from};
    const tls_settings tls = client_settings();
    const tls_state visit{SSL_new(tls.get()), SSL_free};
    SSL_set_fd(visit.get(), socket.descriptor());
    // An empty answer stands for a visit that got nowhere, whether in the handshake or in the
    // writing. A server that hangs up without a word gives the same, as the loop below then reads
    // nothing.
    if (SSL_connect(visit.get()) != 1 || SSL_write(visit.get(), request.data(), std::ssize(request)) <= 0) return "";
    std::string answer;
    // The loop ends when the server closes or the reading fails, not at the end of a response, so
    // this depends on the server closing the connection after its answer.
    std::array<char, 4096> piece;
    for (int size = 0; (size = SSL_read(visit.get(), piece.data(), piece.size())) > 0;)
        answer.append(piece.data(), size);
    return answer;
}

TEST(login, each_refusal_has_its_own_code) {
    test_server server;
    server.add_account("Ada", password);
    // Opens the same folder that the running server uses. Bans written through it take effect
    // there without a restart.
    server::records records{server.folder()};
    records.ban("Rude", server::ban_scope::game);
    records.ban("Ruder", server::ban_scope::service);
    // Stays connected through the whole test: it holds the name that GUEST is refused for, and it
    // makes the second login at the end.
    peer present{server->destination(), "Guest"};

    struct attempt {
        std::string name, password;
        wire::login_result result;
    };
    // Names are written in another case than the one they were stored in, to show that case makes
    // no difference to accounts, bans or names in use. An account without a password given asks
    // for one, while a password for a name without an account is refused instead of ignored.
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
    // The check is on the connection, not on the name: the new name is free, yet a peer that is
    // logged in cannot log in again.
    EXPECT_EQ(present.log_in("Another"), already_logged_in);
}

TEST(login, a_place_and_a_name_come_free_when_their_player_goes) {
    auto options = test_server::quick();
    options.max_players = 1;
    test_server server{options};
    // In an optional, so that the player can leave in the middle of the test.
    std::optional<peer> first{std::in_place, server->destination(), "Ada"};
    EXPECT_EQ(try_login(server, "Bob"), server_full);

    first.reset();
    // The server learns of the departure in its own time, so the first tries may still be refused.
    // A single login proves both things, as it needs the only place and the same name.
    EXPECT_TRUE(eventually([&] { return try_login(server, "Ada") == logged_in; }));
}

TEST(login, guessing_is_limited_across_connections_and_spares_guests) {
    auto options = test_server::quick();
    // With a 2 here, two wrong passwords are answered as wrong, and the third try is turned away
    // although its password is right. Each try comes over a new connection, so the count cannot be
    // one kept by connection.
    options.password_attempts = {0, 2};
    test_server server{options};
    server.add_account("Ada", password);

    EXPECT_EQ(try_login(server, "Ada", "one"), wrong_password);
    EXPECT_EQ(try_login(server, "Ada", "two"), wrong_password);
    EXPECT_EQ(try_login(server, "Ada", password), too_many_attempts);
    // Comes from the same address as the guesses, but needs no password and so is not held up by
    // them.
    EXPECT_EQ(try_login(server, "Guest"), logged_in);
}

/// A house or a school shares one address. Once, each right password counted against it too, and its players were
/// locked out after ten logins.
TEST(login, players_who_share_an_address_and_come_and_go_are_let_in_each_time) {
    auto options = test_server::quick();
    // Takes the limit that a server has by default in place of the one in the quick options, as
    // the test is about a full address under ordinary settings.
    options.max_per_address = server::options{}.max_per_address;
    test_server server{options};
    std::vector<std::string> names;
    for (int i = 0; i < options.max_per_address; ++i) {
        server.add_account(names.emplace_back(fmt::format("Pupil {}", i + 1)), password);
    }

    const peer::address school{"127.0.4.1"};
    // The second round is the one that tells: by then each pupil's right password has been heard
    // once from this address, and would have used up its attempts if such logins counted.
    for (int visit = 0; visit < 2; ++visit) {
        std::vector<std::unique_ptr<peer>> pupils;
        for (const std::string& name : names) {
            peer& pupil = *pupils.emplace_back(std::make_unique<peer>(server->destination(), school));
            pupil.say(wire::hello{});
            EXPECT_EQ(pupil.log_in(name, password), logged_in) << name << ", visit " << visit + 1;
        }
        pupils.clear();
        // The next round needs every place of the address and every name again, so it must not
        // start while the server still counts a connection of this one.
        ASSERT_TRUE(eventually([&] { return server->connections() == 0; }));
    }
}

TEST(login, a_flood_of_wrong_passwords_from_many_addresses_waits_behind_honest_players) {
    auto options = test_server::quick();
    options.hashing.first_wait = 5s;  // so that no guesser's second try comes before the players, however slow we are
    test_server server{options};
    const std::vector<std::string> names{"Bob", "Cid", "Dee"};
    server.add_account("Ada", password);
    for (const std::string& name : names) server.add_account(name, password);

    // The players connect and read their welcome before the flood begins, so that their logins
    // later wait for nothing but the line of passwords.
    std::vector<std::unique_ptr<peer>> players;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Each player has an address of his own, none of them shared with the guessers, so no
        // failure is held against them.
        const peer::address from{"127.0.2." + std::to_string(i + 1)};
        peer& player = *players.emplace_back(std::make_unique<peer>(server->destination(), from));
        player.say(wire::hello{});
        player.next<wire::welcome>();
    }
    // From enough addresses to fill a line of any fixed length, each within what one address may try at once.
    constexpr int guessers = 12, tries_each = 8;
    // 12 addresses with 8 tries each make 96 guesses, all at one account.
    std::vector<std::unique_ptr<peer>> flood;
    for (int address = 1; address <= guessers; ++address) {
        for (int i = 0; i < tries_each; ++i) {
            const peer::address from{"127.0.1." + std::to_string(address)};
            peer& guess = *flood.emplace_back(std::make_unique<peer>(server->destination(), from));
            guess.say(wire::hello{});
            // Only sent, not waited for. Waiting for each answer would leave one guess in line at
            // a time and no flood.
            guess.say(wire::login{"Ada", "wrong horse"});
        }
    }
    for (const auto& guess : flood) guess->catch_up();  // every guess is in line now

    // All the players ask before any answer is awaited, so they stand in line together behind the
    // flood.
    for (std::size_t i = 0; i < names.size(); ++i) players[i]->say(wire::login{names[i], password});
    for (const auto& player : players) EXPECT_EQ(player->next<wire::login_answer>().result, logged_in);
    int tried = 0;
    for (const auto& guess : flood) {
        // Takes an answer if one has come and does not wait: many guesses may still be in line
        // when the players are done.
        const auto answer = guess->take<wire::login_answer>();
        if (!answer) continue;
        EXPECT_THAT(answer->result, testing::AnyOf(wrong_password, too_many_attempts));
        // Only wrong_password shows that a password was looked at, since too_many_attempts is also
        // given to a right one. With the long first wait, at most the first guess of each address
        // gets that far, so 12 of the 96.
        tried += answer->result == wrong_password;
    }
    EXPECT_LE(tried, guessers);  // the first of each address, which was no worse than the players' when it came
}

/// Nothing marks a network before its first failure: fresh ones by the dozen that each guess one account once all go
/// before a player of another, unless the accounts take turns too.
TEST(login, a_player_waits_for_no_crowd_of_first_guesses_at_another_account) {
    auto options = test_server::quick();
    // With one thread the hashes are made one after another, so the number of guesses answered
    // while Bob waits shows his place in the line.
    options.hashing.threads = 1;
    test_server server{options};
    server.add_account("Ada", password);
    server.add_account("Bob", password);
    peer bob{server->destination(), peer::address{"127.0.6.1"}};
    bob.say(wire::hello{});
    bob.next<wire::welcome>();

    constexpr int guessers = 30;
    std::vector<std::unique_ptr<peer>> flood;
    // One guess from each of 30 addresses, so no address has failed before when its guess joins
    // the line. Sorting by past failures alone could not put Bob ahead of them.
    for (int i = 1; i <= guessers; ++i) {
        peer& guess = *flood.emplace_back(
            std::make_unique<peer>(server->destination(), peer::address{fmt::format("127.0.5.{}", i)}));
        guess.say(wire::hello{});
        guess.say(wire::login{"Ada", "wrong horse"});
    }
    for (const auto& guess : flood) guess->catch_up();  // every guess is in line now
    // Counts the answers that came since the last call, because take removes those it finds. The
    // second call therefore gives only what was answered after the first.
    const auto answered = [&] {
        return std::ranges::count_if(
            flood, [](const auto& guess) { return guess->template take<wire::login_answer>().has_value(); });
    };

    // Has to come before Bob's login, both to clear away earlier answers and to show that there
    // was still a line for him to pass.
    const auto before = answered();
    bob.say(wire::login{"Bob", password});
    EXPECT_EQ(bob.next<wire::login_answer>().result, logged_in);
    ASSERT_LT(before, guessers) << "the line was empty before he came";
    // The one being hashed, one for the account whose turn was due before his, and one done as his answer came.
    EXPECT_LE(answered(), 3) << "of the guesses, while he waited";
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
        // A new allowance of one for each pair, so that nothing carries over between rows. The
        // second address is refused exactly when it is counted as the first.
        server::address_allowances attempts{{0, 1}};
        ASSERT_TRUE(attempts.take(first));
        EXPECT_EQ(attempts.take(second), !same) << first << " and " << second;
    }
}

TEST(bans, throw_out_a_player_who_is_there_and_can_be_lifted) {
    test_server server;
    server::records records{server.folder()};
    // A ban can be by name, in any case, or by address, and both must reach the player who is
    // already in the game.
    for (const char* target : {"ADA", "127.0.0.1"}) {
        peer player{server->destination(), "Ada"};
        records.ban(target, server::ban_scope::game);
        EXPECT_EQ(player.next<wire::farewell>().reason, wire::farewell_reason::banned);
        EXPECT_EQ(try_login(server, "Ada"), banned_from_game);
        // Has to be lifted before the next round, which could not let Ada in otherwise, and before
        // which a remaining ban would hide whether the other kind works.
        EXPECT_TRUE(records.unban(target));
    }
}

TEST(registration, the_account_outlives_the_server_and_its_password_is_kept_nowhere) {
    test_server server;
    // Kept from before the restart, as players know the server by it: a new one afterwards would
    // look like another server.
    const std::string fingerprint = server->destination().fingerprint;
    ASSERT_EQ(post_form(server, "Ada", password, password).status, 200);

    server.restart();
    EXPECT_EQ(server->destination().fingerprint, fingerprint);
    peer player{server->destination()};
    player.say(wire::hello{});
    player.say(wire::account_question{"ada"});
    EXPECT_TRUE(player.next<wire::account_answer>().exists);
    // Someone may type his password where the name belongs. It is sent as a name here so that the
    // look through the log below covers this too.
    EXPECT_EQ(player.log_in(password, password), no_such_account);
    EXPECT_EQ(player.log_in("Ada", password), logged_in);

    namespace fs = std::filesystem;
    EXPECT_THAT(server.log(), Not(HasSubstr(password)));
    // Reads each file in the folder as plain bytes, whatever its format, and wants no permission
    // bit set but the owner's.
    for (const auto& file : fs::directory_iterator{server.folder()}) {
        std::ifstream in{file.path()};
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>{in}, {}).find(password), std::string::npos) << file;
        EXPECT_EQ(file.status().permissions() & ~fs::perms::owner_all, fs::perms::none) << file;
    }
}

TEST(registration, says_why_it_refuses_and_never_replaces_an_account) {
    auto options = test_server::quick();
    // One registration is allowed, and the order of the forms below depends on it. The four with
    // 400 cost nothing, the one for the taken name uses up the allowance, and the last, which is
    // in order, gets 429. Were the invalid ones counted, the taken name would hear 429 already.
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
        // The refused name must not come back as markup in the page, whichever refusal it is.
        EXPECT_THAT(page.body, testing::AllOf(HasSubstr(each.says), Not(HasSubstr("<script>"))));
    }
    // The old password still works, so the attempt to register aDA changed nothing in the account
    // that it collides with.
    EXPECT_EQ(try_login(server, "Ada", password), logged_in);
}

TEST(registration, one_address_cannot_keep_the_others_out) {
    test_server server;  // whose page waits a minute for a visitor who says nothing
    // The address opens four times as many connections as it may hold, so three quarters of them
    // have to be hung up on.
    constexpr int held = server::page_door::visits_per_address, tried = 4 * held;
    std::vector<std::unique_ptr<raw_socket>> crowd;
    for (int i = 0; i < tried; ++i) crowd.push_back(std::make_unique<raw_socket>(web_port(server), "127.0.0.2"));
    EXPECT_TRUE(eventually([&] {
        return std::ranges::count_if(crowd, [](const auto& each) { return each->was_hung_up_on(); }) == tried - held;
    }));
    EXPECT_EQ(post_form(server, "Ada", password, password).status, 200);
    // The address is still full, so its visitor is dropped without a page, which post_form turns
    // into an exception.
    EXPECT_THROW(post_form(server, "Bob", password, password, "127.0.0.2"), std::runtime_error);

    // Closing the sockets gives the places back, but only once the server has noticed. An
    // exception in the loop below thus means not yet, and the form is sent again.
    crowd.clear();
    EXPECT_TRUE(eventually([&] {
        try {
            return post_form(server, "Bob", password, password, "127.0.0.2").status == 200;
        } catch (const std::runtime_error&) {
            return false;
        }
    }));
}

TEST(registration, a_visitor_who_sends_a_byte_at_a_time_is_cut_off_when_its_time_is_up) {
    auto options = test_server::quick();
    // This is the time for the whole visit. A byte comes every 20 ms, so a limit on silence alone
    // would never cut this visitor off.
    options.page_visit = 300ms;
    test_server server{options};

    using enum slow_visitor::halfway;
    // An address for each case, so that the line in the log can be told apart and counts one
    // request only.
    for (const auto& [where, from] : {std::pair{handshake, "127.0.0.3"}, {request, "127.0.0.4"}}) {
        slow_visitor visitor{web_port(server), from, where};
        bool cut_off = false;
        // 100 rounds of 20 ms give the server at least 2 seconds for a cut that is due after 300
        // ms. The request has 44 bytes left at the start, enough for more than twice the rounds
        // that should be needed.
        for (int sent = 0; sent < 100 && !cut_off; ++sent) {
            visitor.go_on();
            std::this_thread::sleep_for(20ms);
            cut_off = visitor.was_hung_up_on();
        }
        const std::string line = fmt::format("refused from {}: 1 slow request\n", from);
        EXPECT_TRUE(cut_off) << from;
        EXPECT_TRUE(eventually([&] { return server.log().find(line) != std::string::npos; }));
    }
}

/// Twenty such visitors from five addresses once held all of the page's threads, and a visit from elsewhere waited
/// until their time was up.
TEST(registration, slow_visitors_keep_nobody_else_out) {
    auto options = test_server::quick();
    // Long enough that nobody's time runs out during the test; otherwise the page might be reached
    // just because the crowd had been cut off.
    options.page_visit = 60s;
    test_server server{options};
    std::vector<std::unique_ptr<slow_visitor>> crowd;
    for (int i = 0; i < 20; ++i) {
        // Four visitors for each of the addresses from .10 to .14. As the kinds alternate and five
        // is odd, each address has two that stop in the handshake and two in the request: .10 gets
        // numbers 0, 5, 10 and 15.
        const std::string from = fmt::format("127.0.0.{}", 10 + i % 5);
        crowd.push_back(std::make_unique<slow_visitor>(
            web_port(server), from.c_str(), i % 2 ? slow_visitor::halfway::request : slow_visitor::halfway::handshake));
    }

    const auto form = browser(server, "127.0.0.100")->Get("/en/register/");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->status, 200);
    EXPECT_EQ(post_form(server, "Ada", password, password, "127.0.0.100").status, 200);
    // The whole crowd is still connected, so the two visits above were served beside it and not in
    // its place.
    EXPECT_EQ(std::ranges::count_if(crowd, [](const auto& each) { return each->was_hung_up_on(); }), 0);
}

/// A registration holds a thread of the page until its hash is done, and those of addresses whose passwords failed
/// come last: once, a few of them kept the form itself from everybody. Their turns come after they were told that the
/// server is busy.
TEST(registration, those_who_wait_for_their_hash_keep_nobody_from_the_form) {
    auto options = test_server::quick();
    options.hashing.first_wait = 3s;
    // Shorter than the first wait, so that those who register are told to come back before their
    // hash can have its turn.
    options.registration_wait = 1s;
    test_server server{options};
    server.add_account("Ada", password);
    const std::array guessers{"127.0.3.1", "127.0.3.2"};
    // One failure for each address is what sends its later hashes to the end of the line. It must
    // be answered before the registrations start.
    for (const char* from : guessers) {
        peer guesser{server->destination(), peer::address{from}};
        guesser.say(wire::hello{});
        ASSERT_EQ(guesser.log_in("Ada", "wrong horse"), wrong_password);
    }
    std::vector<std::future<int>> held;
    for (int i = 0; i < 8; ++i) {
        // Each post blocks until its answer comes, so each needs a thread of its own. The number
        // is captured by value, as the loop goes on while the threads run.
        held.push_back(std::async(std::launch::async, [&, i] {
            return post_form(server, fmt::format("Held {}", i), password, password, guessers[i % 2]).status;
        }));
    }
    std::this_thread::sleep_for(500ms);  // they have all come, and wait

    const auto asked = wire::clock::now();
    const auto form = browser(server, "127.0.0.100")->Get("/en/register/");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->status, 200);
    EXPECT_LT(wire::clock::now() - asked, 2s);
    for (auto& each : held) EXPECT_EQ(each.get(), 503) << "told that the server is busy";

    // A login from there goes after their turns, once the line of that address has room again.
    for (const char* from : guessers) {
        EXPECT_TRUE(eventually([&] { return try_login(server, "Ada", password, peer::address{from}) == logged_in; }))
            << from;
    }
    // The logins above came after the turns of these registrations, so a missing hash means that
    // they were dropped and not that they are still waiting.
    for (int i = 0; i < 8; ++i) {
        EXPECT_FALSE(server::records{server.folder()}.password_hash(fmt::format("Held {}", i)))
            << "and not registered behind his back";
    }
}

TEST(registration, one_who_goes_while_his_answer_is_made_still_holds_his_place_until_it_comes) {
    auto options = test_server::quick();
    // Keeps the registrations in line well beyond the end of the test, so that none of them is
    // finished by its hash.
    options.hashing.first_wait = 60s;
    options.hashing.longest_stay = 10min;  // so that all of his wait in line
    // The visits end on their own when this is over, so the question whether the places are still
    // held has to be asked before then.
    options.registration_wait = 2s;
    test_server server{options};
    server.add_account("Ada", password);
    const char* from = "127.0.3.1";
    {
        // In a block of its own, so that the failed player has left before the visits to the page
        // begin.
        peer guesser{server->destination(), peer::address{from}};
        guesser.say(wire::hello{});
        ASSERT_EQ(guesser.log_in("Ada", "wrong horse"), wrong_password);
    }
    const std::string form = "name=Gone&password=correct+horse&again=correct+horse";
    const std::string request = fmt::format(
        "POST /en/register/ HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
        "Content-Length: {}\r\n\r\n{}",
        form.size(), form);
    // As many visits as one address may have, each left before its answer. Together they hold all
    // of its places.
    for (int i = 0; i < server::page_door::visits_per_address; ++i) {
        const raw_socket socket{web_port(server), from};
        const tls_settings tls = client_settings();
        const tls_state visit{SSL_new(tls.get()), SSL_free};
        SSL_set_fd(visit.get(), socket.descriptor());
        ASSERT_EQ(SSL_connect(visit.get()), 1);
        ASSERT_GT(SSL_write(visit.get(), request.data(), std::ssize(request)), 0);
        std::this_thread::sleep_for(100ms);  // till it is with the page, waiting for its hash; then he goes
        // With a linger time of zero, closing resets the connection at once instead of ending it
        // in order, so the server can tell that the visitor is gone and not just done with
        // sending.
        constexpr linger reset_on_close{1, 0};
        ::setsockopt(socket.descriptor(), SOL_SOCKET, SO_LINGER, &reset_on_close, sizeof reset_on_close);
    }
    // Gives the server time to notice the resets. If leaving alone freed a place, it would be free
    // by now and the next request would be answered.
    std::this_thread::sleep_for(300ms);
    // An empty answer means that the address was turned away without a page, while another address
    // is served as usual just after.
    EXPECT_EQ(ask(server, "GET /en/register/ HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", from), "");
    EXPECT_THAT(ask(server, "GET /en/register/ HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", "127.0.0.100"),
                testing::StartsWith("HTTP/1.1 200 "));
}

TEST(registration, what_the_web_library_refuses_comes_with_the_page_and_a_word_on_why) {
    test_server server;
    const std::string form_there = R"(<form method="post" action="/en/register/">)";
    // Sent through the ordinary client, as only the length of the name is wrong with it. The
    // answer must still name the real limit and offer the form again.
    const auto too_long = post_form(server, std::string(10'000, 'a'), password, password, "127.0.0.20");
    EXPECT_EQ(too_long.status, 413);
    EXPECT_THAT(too_long.body, testing::AllOf(HasSubstr("at most 32 characters"), HasSubstr(form_there)));

    struct refused {
        std::string request;
        int status;
        std::string says;
        const char* from;
    };
    // Written by hand because a proper client would not send them, and each from its own address,
    // so that the log shows which of them was noted.
    for (const refused& each :
         {refused{"GET /en/register/?" + std::string(10'000, 'a') + " HTTP/1.1\r\n\r\n", 414, "too long", "127.0.0.21"},
          {"GET /en/register/ HTTP/7\r\n\r\n", 400, "no sense", "127.0.0.22"},
          {"GET /elsewhere HTTP/1.1\r\n\r\n", 404, "no such page", "127.0.0.23"}}) {
        const std::string answer = ask(server, each.request, each.from);
        EXPECT_THAT(answer, testing::AllOf(testing::StartsWith(fmt::format("HTTP/1.1 {} ", each.status)),
                                           HasSubstr(each.says), HasSubstr(form_there)));
    }
    for (const char* from : {"127.0.0.20", "127.0.0.21"}) {
        EXPECT_TRUE(eventually(
            [&] {
                return server.log().find(fmt::format("refused from {}: 1 oversized request\n", from)) !=
                       std::string::npos;
            },
            3s))
            << server.log();
    }
    // Asked only after the other notes have appeared, so that one for this address would have had
    // time to come too. Nonsense is answered but not noted as oversized.
    EXPECT_THAT(server.log(), Not(HasSubstr("refused from 127.0.0.22"))) << server.log();
}

TEST(registration, what_the_door_refuses_itself_comes_with_the_page_too) {
    test_server server;
    const std::string head =
        "POST /en/register/ HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n";
    const std::string chunked = head + "Transfer-Encoding: chunked\r\n\r\n";
    // Each line has about 1000 bytes, but together they come to 17,245, so it is the head as a
    // whole that is too large and not one line of it.
    std::string many_headers;
    for (int i = 0; i < 17; ++i) many_headers += fmt::format("X-Filler-{}: {}\r\n", i, std::string(1000, 'a'));

    struct refused {
        std::string request;
        int status;
        std::string says;
        const char* from;
        // Whether the log is to mention the address: the two oversized requests are noted, the
        // malformed one and the one in an unknown coding are not.
        bool noted;
    };
    // The first request is one chunk of hexadecimal 800, which is 2048 bytes, and it is complete:
    // it is refused for its size alone. The size 5x in the third is no hexadecimal number.
    for (const refused& each : {refused{chunked + "800\r\n" + std::string(2048, 'a') + "\r\n0\r\n\r\n", 413,
                                        "at most 32 characters", "127.0.5.1", true},
                                {head + many_headers + "\r\n", 431, "too long", "127.0.5.2", true},
                                {chunked + "5x\r\nname=\r\n0\r\n\r\n", 400, "no sense", "127.0.5.3", false},
                                {head + "Transfer-Encoding: gzip\r\n\r\n", 501, "cannot read", "127.0.5.4", false}}) {
        EXPECT_THAT(ask(server, each.request, each.from),
                    testing::AllOf(testing::StartsWith(fmt::format("HTTP/1.1 {} ", each.status)), HasSubstr(each.says),
                                   HasSubstr(R"(<form method="post" action="/en/register/">)")))
            << each.status;
        const std::string note = fmt::format("refused from {}: 1 oversized request\n", each.from);
        if (each.noted) {
            EXPECT_TRUE(eventually([&] { return server.log().find(note) != std::string::npos; }, 3s)) << server.log();
        } else {
            EXPECT_THAT(server.log(), Not(HasSubstr(each.from)));
        }
    }

    const std::string form = "name=Ada&password=correct+horse&again=correct+horse";
    // The same form in two chunks, with an extension after the first size and a trailer at the
    // end. The form has 51 bytes: the first chunk, of size a, takes 10 and ends in the middle of
    // the word password, and the second has 41, written as 29.
    const std::string cut = fmt::format("a;piece=1\r\n{}\r\n{:X}\r\n{}\r\n0\r\nChecked: yes\r\n\r\n",
                                        form.substr(0, 10), form.size() - 10, form.substr(10));
    EXPECT_THAT(ask(server, chunked + cut, "127.0.5.5"),
                testing::AllOf(testing::StartsWith("HTTP/1.1 200 "), HasSubstr("Welcome, <b>Ada</b>")));
    // A login with the plain password shows that the pieces were joined without loss and the plus
    // sign was read as a space.
    EXPECT_EQ(try_login(server, "Ada", password), logged_in);
}

/// Each place that it gives back can be taken again: once, an answer that never came held one for ever.
TEST(registration, a_request_that_no_thread_can_take_hears_that_the_server_is_busy) {
    auto options = test_server::quick();
    // Leaves no room for a request to wait for a thread, so each is answered with 503 instead of
    // being served.
    options.page_line = 0;
    test_server server{options};
    // The visits come one after another from one address, twice as many as it may hold at once. If
    // a place were not given back after its answer, the later ones would get no page at all.
    for (int i = 0; i < 2 * server::page_door::visits_per_address; ++i) {
        EXPECT_THAT(ask(server, "GET /en/register/ HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", "127.0.5.6"),
                    testing::AllOf(testing::StartsWith("HTTP/1.1 503 "), HasSubstr("busy"),
                                   HasSubstr(R"(<form method="post" action="/en/register/">)")))
            << i;
    }
}

/// Newcomers to a full page push out the crowd that holds it, the longest waiting of its fullest networks first.
TEST(registration, a_full_page_lets_a_newcomer_in_in_place_of_the_longest_waiting_of_the_fullest_network) {
    auto options = test_server::quick();
    options.page_visits = 8;
    test_server server{options};
    const char *four = "127.0.6.1", *three = "127.0.6.2", *one = "127.0.6.3";
    std::vector<std::unique_ptr<raw_socket>> crowd;
    // The order decides who goes. The address with four holds numbers 0, 2, 5 and 7, the one with
    // three holds 1, 4 and 6, and the last holds 3 alone, which fills all eight places.
    for (const char* from : {four, three, four, one, three, four, three, four}) {
        crowd.push_back(std::make_unique<raw_socket>(web_port(server), from));
    }
    // Gives the numbers and not just how many, so that the comparisons below show who was pushed
    // out.
    const auto hung_up = [&] {
        std::vector<int> which;
        for (int i = 0; i < std::ssize(crowd); ++i) {
            if (crowd[i]->was_hung_up_on()) which.push_back(i);
        }
        return which;
    };
    const raw_socket first_newcomer{web_port(server), "127.0.6.4"};
    EXPECT_TRUE(eventually([&] { return hung_up() == std::vector{0}; }, 3s)) << "the first of four";
    // The first newcomer cost the network of four its oldest, so now there are two with three.
    // Number 1 has waited longer than number 2 and goes.
    const raw_socket second_newcomer{web_port(server), "127.0.6.5"};
    EXPECT_TRUE(eventually([&] { return hung_up() == std::vector{0, 1}; }, 3s)) << "of the two threes, the first";

    const auto form = browser(server, "127.0.6.6")->Get("/en/register/");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->status, 200);
    EXPECT_EQ(post_form(server, "Ada", password, password, "127.0.6.6").status, 200);
    // The networks were left with three and two, so number 2 made room for the browser's visit.
    // The form that followed pushed out nobody else.
    EXPECT_EQ(hung_up(), (std::vector{0, 1, 2}));
    EXPECT_FALSE(first_newcomer.was_hung_up_on());
    EXPECT_FALSE(second_newcomer.was_hung_up_on());
    // The first address lost two visits, which may be noted together or apart, so its count is
    // left open. The second lost one.
    EXPECT_TRUE(eventually(
        [&] {
            const std::string log = server.log();
            return log.find("refused from 127.0.6.1: ") != log.npos &&
                   log.find("refused from 127.0.6.2: 1 slow request\n") != log.npos;
        },
        3s))
        << server.log();
    EXPECT_THAT(server.log(), Not(HasSubstr("refused from 127.0.6.3")));
}

/// A browser's last visit may still be closing when its next comes, and that one must not count as the second of its
/// network: the crowd of one to a network would then push it out first.
TEST(registration, a_full_page_counts_only_the_visits_still_arriving) {
    auto options = test_server::quick();
    options.page_visits = 3;
    test_server server{options};
    // These two have waited longest, in this order, and with the visit below they fill the three
    // places.
    const raw_socket oldest{web_port(server), "127.0.7.1"}, older{web_port(server), "127.0.7.2"};
    const raw_socket answered{web_port(server), "127.0.7.3"};
    const tls_settings tls = client_settings();
    const tls_state visit{SSL_new(tls.get()), SSL_free};
    SSL_set_fd(visit.get(), answered.descriptor());
    const std::string request = "GET /en/register/ HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    ASSERT_EQ(SSL_connect(visit.get()), 1);
    ASSERT_GT(SSL_write(visit.get(), request.data(), std::ssize(request)), 0);
    std::array<char, 4096> piece;
    // Reads the answer to its end but leaves the socket open, so on this side the visit is over
    // and yet not closed.
    while (SSL_read(visit.get(), piece.data(), piece.size()) > 0) {
    }

    // The second connection from its address. Counted with the answered one it would make the
    // fullest network; counted alone it ties with the others, and the longest waiting goes first.
    const raw_socket next_visit{web_port(server), "127.0.7.3"};
    EXPECT_TRUE(eventually([&] { return oldest.was_hung_up_on(); }, 3s));
    const raw_socket newcomer{web_port(server), "127.0.7.4"};
    // This is the step that tells: had the answered visit counted, next_visit would have been
    // pushed out here instead of this one.
    EXPECT_TRUE(eventually([&] { return older.was_hung_up_on(); }, 3s));
    EXPECT_FALSE(next_visit.was_hung_up_on());
}

TEST(registration, a_request_is_answered_once_it_has_all_come_or_its_body_is_too_large) {
    using enum server::arrival;
    struct request {
        std::string text;
        server::arrival is;
        // True when the client waits for a 100 Continue before it sends its body.
        bool go_ahead_asked = false;
    };
    const std::string post = "POST / HTTP/1.1\r\nHost: a\r\n", chunked = post + "Transfer-Encoding: chunked\r\n\r\n";
    // 300 chunks of one byte each, with 37 bytes on the wire for each. The 11,100 bytes are far
    // above the limit of 1024, the 300 of body are not, and only those may count.
    std::string small_in_large_framing;
    for (int i = 0; i < 300; ++i) small_in_large_framing += "1;an-extension=that-says-nothing\r\na\r\n";
    // The five bytes taken off are those of the name, colon and space and of the line's end, so
    // the line is exactly as long as allowed. One more letter in front makes it too long.
    const std::string header_line_of_8_kib = "X: " + std::string(server::page_door::longest_line - 5, 'b') + "\r\n";
    // The body limit is 1024. A chunk size of 401 is 1025 and is refused before its data comes, as
    // are 200 and 201 together, 512 and 513. Eighteen digits f do not fit into 64 bits and must
    // not wrap round to a small size. An announced length of 5000, or one that is no number,
    // counts as whole: there is nothing to wait for, and the refusal is left to the web library.
    for (const request& each :
         {request{"GET / HTTP/1.1\r\nHost: a\r\n", partial},
          {"GET / HTTP/1.1\r\nHost: a\r\n\r\n", whole},
          {post + "content-length: 5\r\n\r\nname", partial},
          {post + "Content-Length:  5 \r\n\r\nname=", whole},
          {post + "Content-Length: 5000\r\n\r\n", whole},
          {post + "Content-Length: 5\r\nExpect: 100-continue\r\n\r\n", partial, true},
          {post + "Content-Length: x\r\n\r\n", whole},
          {chunked + "5\r\nname=\r\n", partial},
          {chunked + "5\r\nname=\r\n0\r\n\r\n", whole},
          {chunked + "5;x=1\r\nname=\r\n0;x=\"1\"\r\n\r\n", whole},
          {chunked + "5\r\nname=\r\n0\r\nChecked: yes\r\n", partial},
          {chunked + "5\r\nname=\r\n0\r\nChecked: yes\r\n\r\n", whole},
          {chunked + "1A\r\n" + std::string(26, 'a') + "\r\n0\r\n\r\n", whole},
          {chunked + small_in_large_framing + "0\r\n\r\n", whole},
          {chunked + "401\r\n", body_too_large},
          {chunked + "200\r\n" + std::string(512, 'a') + "\r\n201\r\n", body_too_large},
          {chunked + "ffffffffffffffffff\r\n", body_too_large},
          {chunked + std::string(1100, 'a'), body_too_large},
          {chunked + "5x\r\nname=\r\n0\r\n\r\n", malformed},
          {chunked + "-5\r\nname=\r\n0\r\n\r\n", malformed},
          {chunked + "\r\n", malformed},
          {chunked + "5\r\nname=and more\r\n0\r\n\r\n", malformed},
          {chunked + "5\nname=\n0\n\n", malformed},
          {chunked + "5\r\nname=\r\n0\r\nno field\r\n\r\n", malformed},
          // What follows a lone LF is a header line to the web library, and part of the line before to the door.
          {post + "X: y\nTransfer-Encoding: chunked\r\n\r\n5\r\nname=\r\n0\r\n\r\n", malformed},
          {post + "X: y\rContent-Length: 5\r\n\r\n", malformed},
          {post + "Transfer-Encoding: gzip\r\nContent-Length: 9\r\n\r\n", unknown_coding},
          {post + "Transfer-Encoding: gzip, chunked\r\n\r\n", unknown_coding},
          {post + "Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", malformed},
          {"GET /" + std::string(server::page_door::longest_line, 'a'), line_too_long},
          {"GET / HTTP/1.1\r\n" + header_line_of_8_kib + "\r\n", whole},
          {"GET / HTTP/1.1\r\nY" + header_line_of_8_kib + "\r\n", head_too_large},
          {"GET / HTTP/1.1\r\n" + std::string(20'000, 'a'), head_too_large},
          {"GET / HTTP/1.1\r\n" + header_line_of_8_kib + header_line_of_8_kib + "\r\n", head_too_large}}) {
        // A copy, because arrival_of rewrites the text that it is given, and the messages below
        // need the original.
        std::string text = each.text;
        bool go_ahead_asked = false;
        EXPECT_EQ(server::arrival_of(text, 1024, go_ahead_asked), each.is) << each.text.substr(0, 200);
        EXPECT_EQ(go_ahead_asked, each.go_ahead_asked) << each.text.substr(0, 200);
        // The header must be gone from the text in every case, asked for or not, as the door deals
        // with it and the web library is not to see it.
        EXPECT_EQ(text.find("Expect"), std::string::npos);
    }
}

/// The web library is given chunks put together, whichever way they are cut on their way.
TEST(registration, chunks_are_put_together_however_they_come) {
    // The chunks have 5 and hexadecimal A, so 10, bytes, which makes the 15 of the rewritten head.
    // The length of 3 that came along contradicts them and must be dropped, as must the extension
    // and the trailer.
    const std::string chunked =
        "POST / HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: Chunked\r\nContent-Length: 3\r\nAccept: */*\r\n\r\n"
        "5;part=\"one\"\r\nname=\r\nA\r\nAda&again=\r\n00\r\nChecked: yes\r\n\r\n";
    // Each shorter beginning, from nothing up to all but the last byte, has to be partial. Taking
    // one for whole would cut the request short; taking one for malformed would refuse a visitor
    // who is merely slow.
    for (std::size_t come = 0; come < chunked.size(); ++come) {
        std::string so_far = chunked.substr(0, come);
        bool go_ahead_asked = false;
        ASSERT_EQ(server::arrival_of(so_far, 1024, go_ahead_asked), server::arrival::partial) << so_far;
    }
    std::string all = chunked;
    bool go_ahead_asked = false;
    ASSERT_EQ(server::arrival_of(all, 1024, go_ahead_asked), server::arrival::whole);
    EXPECT_EQ(all, "POST / HTTP/1.1\r\nHost: a\r\nAccept: */*\r\nContent-Length: 15\r\n\r\nname=Ada&again=");
}

/// As the door reads a request, a piece at a time, it keeps what it learnt of the head once that has come, and reads
/// only the body again: a crafted head of thousands of lines once cost its thread tens of milliseconds a visit.
TEST(registration, a_request_that_comes_a_byte_at_a_time_is_read_as_one_that_comes_at_once) {
    const std::string post = "POST / HTTP/1.1\r\nHost: a\r\n";
    for (const auto& [sent, read] :
         {std::pair{post + "Transfer-Encoding: chunked\r\n\r\n5\r\nname=\r\n3\r\nAda\r\n0\r\n\r\n",
                    post + "Content-Length: 8\r\n\r\nname=Ada"},
          {post + "Expect: 100-continue\r\nContent-Length: 8\r\n\r\nname=Ada",
           post + "Content-Length: 8\r\n\r\nname=Ada"}}) {
        std::string so_far;
        // Carries what is known of the head from one call to the next, so it belongs to one
        // request and has to be new for each.
        server::read_head known;
        server::arrival last = server::arrival::partial;
        int go_aheads = 0;
        for (const char byte : sent) {
            // Checked before each further byte, so the request may become whole only with its last
            // one.
            ASSERT_EQ(last, server::arrival::partial) << so_far;
            // Added to the text as the last call left it, which may already be rewritten, just as
            // the next piece from a connection would be.
            so_far += byte;
            bool go_ahead_asked = false;
            last = server::arrival_of(so_far, 1024, go_ahead_asked, known);
            // Summed over all the calls: the go-ahead has to be reported once, not again with each
            // byte of the body.
            go_aheads += go_ahead_asked;
        }
        EXPECT_EQ(last, server::arrival::whole) << sent;
        EXPECT_EQ(so_far, read);
        EXPECT_EQ(go_aheads, sent.find("Expect") == std::string::npos ? 0 : 1);
    }
}

TEST(registration, an_endless_header_is_cut_off) {
    test_server server;
    const raw_socket socket{web_port(server)};
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> tls{SSL_CTX_new(TLS_client_method()), SSL_CTX_free};
    const std::unique_ptr<SSL, decltype(&SSL_free)> visit{SSL_new(tls.get()), SSL_free};
    SSL_set_fd(visit.get(), socket.descriptor());
    ASSERT_EQ(SSL_connect(visit.get()), 1);

    // 4000 pieces of 16 KiB are 62.5 MiB. Buffers on the way can take some of it after the server
    // has stopped reading, but not that much, so a write that fails earlier means that the server
    // hung up.
    constexpr int far_beyond_any_buffer = 4000;
    // Has no line end in it, so however much is sent, the first line of the request never ends.
    const std::string filler(16 * 1024, 'a');
    int pieces = 0;
    while (pieces < far_beyond_any_buffer && SSL_write(visit.get(), filler.data(), std::ssize(filler)) > 0) ++pieces;
    EXPECT_LT(pieces, far_beyond_any_buffer);
    // The page still serves others after it has cut off the endless one.
    EXPECT_EQ(post_form(server, "Ada", password, password).status, 200);
}

}  // namespace
}  // namespace test
