/*
 * Checks the promotion banner from the request to the opened link, against small servers on this
 * machine. Json and Http build a reply around a generated image, a LoopbackServer sends it, and
 * the game fetches it on arriving at the menu. The network runs in real time while the game moves
 * by steps, so StepUntil joins the two: the tests first wait for the exchange to end and then run
 * the game clock for the banner's delay and slide. Tests of timing and place skip the network and
 * speak to AdsController directly.
 */
#include <openssl/ssl.h>

#include <csignal>
#include <fstream>

#include "framework/config/config_main.h"
#include "framework/util/text.h"
#include "framework/util/useful_features.h"
#include "menu/loopback_server.h"
#include "menu/main_menu_game_button.h"
#include "menu/menu_game.h"
#include "menu/promotion/ads_controller.h"
#include "menu/promotion/jsono_controller.h"
#include "platform/media/image_file.h"
#include "platform/services/http_request.h"

namespace zimblora {
namespace {

using namespace std::chrono_literals;

const std::string kLink = "https://example.org/game";
constexpr Vec2 kOnTile{-100, 100};
// The reply gives no length and its body stops after one brace. As the server also keeps the
// connection open, the client never learns that the reply is over.
const std::string kNeverEnding = "HTTP/1.1 200 OK\r\n\r\n{";

std::string PngFile(int width, int height) {
    // The process id in the name keeps tests that run side by side from overwriting each other's
    // file.
    const auto file =
        std::filesystem::temp_directory_path() / ("banner-" + std::to_string(getpid()) + ".png");
    // Four bytes of 255 per pixel make a plain opaque white image.
    SavePng({width, height, std::vector<std::uint8_t>(4 * width * height, 255)}, file);
    std::ifstream stream(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(stream), {}};
    std::filesystem::remove(file);
    return bytes;
}

std::string Base64Png(int width, int height) {
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    unsigned bits = 0;
    int count = 0;
    for (const unsigned char byte : PngFile(width, height)) {
        bits = bits << 8 | byte;
        // Each byte adds 8 bits, and digits are taken from the top while 6 or more remain. The
        // first byte of a PNG, 137, gives 137 >> 2 = 34, the digit "i", and leaves 2 bits for the
        // next. Older bits run off the top of the unsigned value, which does no harm because of
        // the mask.
        for (count += 8; count >= 6;) text += kDigits[bits >> (count -= 6) & 63];
    }
    // Two bits left over give one more digit and two equals signs, and four bits give one digit
    // and one sign.
    if (count > 0) text += kDigits[bits << (6 - count) & 63] + std::string(3 - count / 2, '=');
    return text;
}

std::string Json(const std::string& data, const std::string& link = kLink) {
    // Both texts go in as they are, without escaping, so they must not contain a quote or a
    // backslash.
    return R"({"url": ")" + link + R"(", "data": ")" + data + "\"}";
}

std::string Http(const std::string& body, const std::string& status = "200 OK") {
    // The length is needed because the server does not close the connection, and the client could
    // not tell otherwise where the body ends.
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// Offers a certificate that is right in every way, except that nobody has vouched for it.
void OfferSelfSignedCertificate(int client) {
    // The client hangs up during the handshake, and writing to the closed socket would otherwise
    // end the whole test process.
    std::signal(SIGPIPE, SIG_IGN);
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // Issuer and subject are the same name, and the certificate is signed with its own key, so no
    // known authority stands behind it.
    X509_set_issuer_name(certificate, name);
    // It is valid from an hour ago to an hour from now, so its dates give no ground for refusal.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    X509_sign(certificate, key, EVP_sha256());

    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    SSL* connection = SSL_new(context);
    SSL_use_certificate(connection, certificate);
    SSL_use_PrivateKey(connection, key);
    SSL_set_fd(connection, client);
    // SSL_accept returns 1 only for a completed handshake.
    EXPECT_NE(SSL_accept(connection), 1) << "the game trusted it";
    // Freeing the connection leaves the socket open, and the server's loop closes it after the
    // conversation.
    SSL_free(connection);
    SSL_CTX_free(context);
    X509_free(certificate);
    EVP_PKEY_free(key);
}

// The network runs on the real clock.
bool StepUntil(TestGame& game, const std::function<bool()>& isDone) {
    // Each round takes one game frame and at least a millisecond of real time, so the wait ends
    // after 10,000 rounds if nothing happens.
    for (int tries = 0; tries < 10'000 && !isDone(); ++tries) {
        game.Step();
        std::this_thread::sleep_for(1ms);
    }
    // The condition is asked once more here, so it must keep its answer after it has come true.
    return isDone();
}

class Promotion : public testing::Test {
protected:
    // The game is a member and is already built when this body runs, so the preference is stored
    // in its engine.
    Promotion() { PopUp_RateApp::SetIsRateNotShow(true); }

    // Arrives at the menu, and gives the banner if one has slid in.
    AdsObject* Fetch(LoopbackServer& server) {
        engine().settings.promotionUrl = server.url;
        game.Arrive();
        // A request is finished when the client has hung up, so by then the game has taken the
        // reply or given up on it.
        EXPECT_TRUE(StepUntil(game, [&] { return !server.Finished().empty(); }));
        // Three seconds cover the two-second delay after arriving and the slide itself. Without a
        // banner the result is null.
        game.Run(3);
        return game.Find<AdsObject>();
    }

    MenuGame game;
};

TEST(PromotionInBothLanguages, AsksOnEveryStartButTheFirst) {
    LoopbackServer server(Http(Json(Base64Png(201, 100))));
    MenuGame game({.settings = {.promotionUrl = server.url}});
    game.Arrive();
    ASSERT_TRUE(StepUntil(game, [&] { return !server.Finished().empty(); }));
    game.Run(3);
    // The menu has been shown twice, by the constructor and by Arrive, and exactly one request is
    // expected.
    EXPECT_EQ(server.Finished(),
              std::vector{"GET /ad.php?platform=IOS&lang=" + ConfigMain::CurrentLanguage() +
                          "&fromapp=" + ConfigMain::GetCurrentAppID() + " HTTP/1.1"});
    // The view reaches 384 to the right and 512 down. Half the image, rounded down, is 100 by 50,
    // which gives 384 - 100 = 284 and -512 + 50 = -462.
    EXPECT_EQ(game.Find<AdsObject>()->object().Position(), Vec3(284, -462, -10));

    game.Click({0, 500});
    EXPECT_FALSE(game.Find<AdsObject>()) << "a touch elsewhere sends it away";
}

TEST_F(Promotion, OpensOnlyARemoteLinkAndOnlyPastTheLock) {
    // The refused links include a file scheme in mixed case or after a space, a path with a colon
    // in it, a drive letter that looks like a scheme, and texts with no scheme.
    const std::pair<std::string, bool> links[] = {
        {kLink, true},           {"market://details?id=a", true}, {"file:///bin/sh", false},
        {"FiLe:/bin/sh", false}, {" file:/bin/sh", false},        {"/tmp/a:b", false},
        {"C:/a.exe", false},     {"example.org", false},          {"", false},
    };
    for (const auto& [link, opens] : links) {
        LoopbackServer server(Http(Json(Base64Png(200, 100), link)));
        const AdsObject* banner = Fetch(server);
        ASSERT_TRUE(banner);
        game.Click(banner->object().Position());
        ASSERT_FALSE(MainMenu_General::isLevelLoad) << "the tile behind it took the tap";
        EXPECT_TRUE(game.backend.device.openedUrls.empty());
        game.Click(game.PlaceOfAnswer(game.RightAnswer()));
        // The flag serves as a count: true expects the link once, and false expects an empty list.
        EXPECT_EQ(std::exchange(game.backend.device.openedUrls, {}), std::vector(opens, link));
    }
}

TEST_F(Promotion, ABadReplyShowsNoBanner) {
    const std::string image = Base64Png(200, 100);
    const std::string good = Json(image);
    // "Too long" adds only spaces, which JSON allows, so the size alone is at fault. "Cut off"
    // drops the last brace, but its length header matches, so the transfer succeeds and the parser
    // has to notice. The last two are one pixel over the limit in one direction.
    const std::pair<const char*, std::string> replies[] = {
        {"an error status", Http(good, "500 Broken")},
        {"too long", Http(good + std::string(HttpRequest::kLargestReply, ' '))},
        {"empty", Http("")},
        {"cut off", Http(good.substr(0, good.size() - 1))},
        {"nested too deep", Http(std::string(100'000, '[') + good + std::string(100'000, ']'))},
        {"no link", Http(R"({"url": 5, "data": ")" + image + "\"}")},
        {"bad base64", Http(Json("!" + image))},
        {"no image", Http(Json("aGVsbG8="))},
        {"too wide", Http(Json(Base64Png(4097, 40)))},
        {"wider than its corner", Http(Json(Base64Png(AdsController::kLargestImage.x + 1, 40)))},
        {"taller than its corner", Http(Json(Base64Png(40, AdsController::kLargestImage.y + 1)))},
    };
    // A failed promotion must leave the menu usable, so a tap on a tile still has to start a
    // level. The next Fetch returns to the menu.
    const auto menuWorks = [&] {
        game.Click(kOnTile);
        return MainMenu_General::isLevelLoad;
    };
    for (const auto& [name, reply] : replies) {
        LoopbackServer server(reply);
        EXPECT_FALSE(Fetch(server)) << name;
        EXPECT_TRUE(menuWorks()) << name;
    }

    // The last server is gone, so its port refuses.
    game.notes.clear();
    // The settings still hold the address of that server, so this arrival asks there again.
    game.Arrive();
    ASSERT_TRUE(StepUntil(game, [&] { return !game.notes.empty(); }));
    EXPECT_TRUE(game.notes.back().starts_with("Promo - "));
    game.Run(3);
    EXPECT_FALSE(game.Find<AdsObject>());
    EXPECT_TRUE(menuWorks());
}

TEST_F(Promotion, WithoutAServerNothingIsAsked) {
    game.notes.clear();
    game.Arrive();
    // The real time gives a request the chance to fail and leave a note, as the refused one in the
    // test above does.
    for (int i = 0; i < 300; ++i) {
        game.Step();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(game.notes, std::vector<std::string>());
}

TEST_F(Promotion, TheBannerComesTwoSecondsAfterTheMenuOrAtOnce) {
    const AdsStruct ads(PngFile(200, 100), kLink);
    for (const float replyTime : {0.5f, 3.f}) {
        SCOPED_TRACE(replyTime);
        engine().scenes.Load(kMainMenuScene);
        game.Step();
        // A reply at 0.5 seconds is still hidden at 1.9 and on its way at 2.1. One at 3 seconds is
        // past the delay, so it moves within the next 0.2.
        game.Run(replyTime);
        AdsController& promotion = *game.Find<AdsController>();
        promotion.Show(ads);
        const Vec3 hidden = promotion.baner->HidePos();
        if (replyTime < 2) {
            game.Run(1.4f);
            EXPECT_EQ(promotion.baner->object().Position(), hidden);
        }
        game.Run(0.2f);
        EXPECT_NE(promotion.baner->object().Position(), hidden);
    }
}

TEST_F(Promotion, TheBannerTakesNoTouchUntilItHasSlidIn) {
    engine().scenes.Load(kMainMenuScene);
    // The two-second delay is over by now, so Show starts the slide at once and six frames later
    // the banner is between its two places.
    game.Run(3);
    AdsController& promotion = *game.Find<AdsController>();
    promotion.Show(AdsStruct(PngFile(200, 100), kLink));
    game.Step(6);
    const Vec3 sliding = promotion.baner->object().Position();
    ASSERT_NE(sliding, promotion.baner->HidePos());
    ASSERT_NE(sliding, promotion.baner->showPos);
    // The image is 100 high, so 45 above the centre is still on the banner, yet no lock may open.
    game.Tap(Vec2(sliding) + Vec2(0, 45));
    EXPECT_FALSE(game.Find<PopUp_ParentLock>());
    // A touch elsewhere sends a resting banner away, but during the slide it must have no effect.
    game.Tap({-200, 0});
    game.Run(0.3f);
    EXPECT_EQ(promotion.baner->object().Position(), promotion.baner->showPos) << "the touch sent it away";
}

TEST_F(Promotion, TheBannerStandsInItsCornerAndHidesBeyondIt) {
    using enum AdsController::ADS_POSITION;
    using enum AdsController::ADS_SHOW;
    // The places depend only on the size, so no picture needs to be loaded.
    Texture image;
    image.width = 201;
    image.height = 100;
    // The centre stands half an image, rounded down to 100 by 50, inside the edges at 384 and 512.
    // Hiding moves it by a whole image, so 284 + 201 = 485 sideways or 462 + 100 = 562 upwards.
    // NONE gives the same place as the top right corner.
    const struct {
        AdsController::ADS_POSITION corner;
        AdsController::ADS_SHOW way;
        Vec3 shown, hidden;
    } cases[] = {
        {TOP_RIGHT, HORISONTAL, {284, 462, -10}, {485, 462, -10}},
        {NONE, VERTICAL, {284, 462, -10}, {284, 562, -10}},
        {TOP_LEFT, HORISONTAL, {-284, 462, -10}, {-485, 462, -10}},
        {BOTTOM_LEFT, VERTICAL, {-284, -462, -10}, {-284, -562, -10}},
        {BOTTOM_RIGHT, HORISONTAL, {284, -462, -10}, {485, -462, -10}},
    };
    AdsController& promotion = *game.Find<AdsController>();
    for (const auto& [corner, way, shown, hidden] : cases) {
        promotion.adsPos = corner;
        promotion.adsShow = way;
        promotion.positionKoeff = {};
        EXPECT_EQ(promotion.GetShowPos(image), shown) << static_cast<int>(corner);
        EXPECT_EQ(promotion.GetHidePos(shown, image), hidden) << static_cast<int>(corner);
    }
}

class PromotionOnScreensOfWidth : public testing::TestWithParam<float> {};
INSTANTIATE_TEST_SUITE_P(Widest, PromotionOnScreensOfWidth, testing::Values(768, 460));

TEST_P(PromotionOnScreensOfWidth, TheLargestBannerStaysInItsCornerAndLeavesTheTilesAround) {
    const glm::ivec2 largest = AdsController::kLargestImage;
    LoopbackServer server(Http(Json(Base64Png(largest.x, largest.y))));
    MenuGame game({.screen = {GetParam(), 1024}, .settings = {.promotionUrl = server.url}});
    game.Arrive();
    ASSERT_TRUE(StepUntil(game, [&] { return !server.Finished().empty(); }));
    game.Run(3);
    const AdsObject* banner = game.Find<AdsObject>();
    ASSERT_TRUE(banner);

    // The corner is the lower right quarter of the view, from the middle of the bottom edge up to
    // the centre.
    const Rect corner{{View().center().x, View().bottom()}, View().size / 2.f};
    const auto isWithin = [&](const Rect& area) {
        return glm::all(glm::greaterThanEqual(area.min, corner.min - 1.f)) &&
               glm::all(glm::lessThanEqual(area.max(), corner.max() + 1.f));
    };
    // The touch area is checked as well as the drawn one, since a larger collider would take taps
    // meant for the tiles.
    const Rect shown = banner->object().Get<Collider>()->Bounds();
    EXPECT_TRUE(isWithin(banner->object().Get<Renderer>()->Bounds()));
    EXPECT_TRUE(isWithin(shown));

    // The tile nearest to it of those wholly in view beside it.
    std::optional<Rect> beside;
    const auto isNearer = [&](const Rect& area) {
        return !beside ||
               Distance(area.center(), shown.center()) < Distance(beside->center(), shown.center());
    };
    for (const auto* tile : engine().world.FindActive<MainMenu_GameButton>()) {
        const Rect area = tile->selfSprite->Bounds();
        // A tile is beside the banner when it lies wholly to the left of the quarter or wholly
        // above it.
        const bool isBeside = area.right() <= corner.left() || area.bottom() >= corner.top();
        if (isBeside && View().Contains(area.min) && View().Contains(area.max()) && isNearer(area))
            beside = area;
    }
    ASSERT_TRUE(beside);
    // The nearest such tile is the first to suffer if the banner takes touches beyond its corner.
    game.Click(beside->center());
    EXPECT_TRUE(MainMenu_General::isLevelLoad) << "the banner took the tap";
}

TEST_F(Promotion, AServerThatCannotProveItselfIsRefused) {
    LoopbackServer server("", OfferSelfSignedCertificate);
    // The same port is now addressed over TLS, so the client meets the certificate.
    engine().settings.promotionUrl = Replaced(server.url, "http:", "https:");
    game.notes.clear();
    game.Arrive();
    ASSERT_TRUE(StepUntil(game, [&] { return !game.notes.empty(); }));
    // The note has to name the certificate, or an ordinary connection failure would pass as well.
    EXPECT_NE(game.notes.back().find("certificate"), std::string::npos) << game.notes.back();
}

TEST_F(Promotion, AThinBannerIsDrawn) {
    LoopbackServer server(Http(Json(Base64Png(320, 32))));
    const AdsObject* banner = Fetch(server);
    ASSERT_TRUE(banner);
    DrawList drawn;
    // Drawing this one renderer into an empty list leaves out the rest of the menu, so the single
    // entry is the banner.
    banner->object().Get<Renderer>()->Draw(drawn);
    EXPECT_EQ(drawn.size(), 1u);
}

TEST_F(Promotion, AReplyThatNeverEndsHoldsUpNeitherAFrameNorTheWayOut) {
    using Clock = std::chrono::steady_clock;
    LoopbackServer server(kNeverEnding);
    engine().settings.promotionUrl = server.url;
    // Measures real time, because waiting for the network would not show on the game clock.
    const auto timed = [](const std::function<void()>& work) {
        const auto start = Clock::now();
        work();
        return Clock::now() - start;
    };
    // A request that waited would wait for its whole time limit.
    engine().scenes.Load(kMainMenuScene);
    Clock::duration longestFrame{};
    for (int i = 0; i < 300; ++i) {
        // The request stays open through these frames, and the slowest of them shows whether a
        // step ever waits for it.
        longestFrame = std::max(longestFrame, timed([&] { game.Step(); }));
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_LT(longestFrame, 1s);
    // Starting a level leaves the menu while its request is still open.
    EXPECT_LT(timed([&] { game.Click(kOnTile); }), 1s) << "the menu waited for its request as it went";
    EXPECT_EQ(engine().scenes.ActiveName(), kLoadingScene);

    // With a limit of its own of 100 milliseconds, the request must end by itself and report an
    // error.
    HttpRequest request(server.url, 100ms);
    EXPECT_TRUE(StepUntil(game, [&] { return request.Poll(); }));
    EXPECT_NE(request.Error(), "");
}

TEST(JsonLookup, TakesTheFirstMatchDepthFirst) {
    const auto tree =
        JSONObject::Parse(R"({"z": [{"url": "first"}], "url": "second", "a": {"x": 1}, "c": {"b": "2"}})")
            .value();
    // The url inside z comes first in the text, so it wins over the one at the top level although
    // it lies deeper.
    EXPECT_EQ(JSONOController::GetObject(tree, "url")->text, "first");
    // Here b lies under c, after a and not within it, and is still found.
    EXPECT_EQ(JSONOController::GetObject(tree, std::vector<std::string>{"a", "b"})->text, "2");
    // In this order nothing is found, as no a follows b.
    EXPECT_EQ(JSONOController::GetObject(tree, std::vector<std::string>{"b", "a"}), nullptr);
}

}  // namespace

}  // namespace zimblora
