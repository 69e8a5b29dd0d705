// The quit, erase-data and newsletter pop-ups, their buttons and the banner.
#include <gtest/gtest.h>

#include "menus/PopUps.h"
#include "menus/ScreenWorld.h"

namespace {
// Returns the sounds from index `from` to the end. Callers take `from` as `audio.played.size()`
// before an action, so that list and `played()` must run in step. The `min` keeps the start inside
// the list: with 3 sounds and `from` 5 the result is empty rather than a range that starts past
// the end.
std::vector<std::string> playedSince(const ScreenWorld& g, std::size_t from) {
    auto all = g.w.played();
    return {all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end()};
}
}  // namespace

TEST(PopUps, APressOnTheZoneClosesAndOnlyTheNewsletterClicks) {
    // Each list is the complete sequence expected, compared as a whole, so an empty one demands
    // silence and one extra sound fails the case.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"PopUpQuit", {}},
        {"PopUpResetDatas", {}},
        {"PopUpNewsletter", {"Sound/Menu_Button_Click.mp3"}},
    };
    for (auto& [name, sounds] : cases) {
        ScreenWorld g;
        ASSERT_NE(g.open(name), nullptr) << name;
        // Counted after `open`, so sounds made while the pop-up came in stay out of the
        // comparison.
        const std::size_t before = g.w.audio.played.size();
        g.w.tap(kOutsideX, kOutsideY);
        EXPECT_EQ(g.popUp(), nullptr) << name;
        EXPECT_EQ(playedSince(g, before), sounds) << name;
        EXPECT_NE(g.game->findPath("ContainerMain/Level3"), nullptr) << "the screen beneath stays: " << name;
    }
}

TEST(PopUps, APressOnTheWindowItselfKeepsItOpen) {
    for (const char* name : {"PopUpQuit", "PopUpResetDatas", "PopUpNewsletter"}) {
        ScreenWorld g;
        eng::Clip* p = g.open(name);
        // The stage centre lies on the window's 500 by 400 hit area and also on `zone` beneath it,
        // so this holds only while the window keeps the press from reaching the zone. The buttons,
        // 150 lower with a radius of 40, are not touched.
        g.w.tap(512, 384);
        // Compares node pointers, so a pop-up that closed and was replaced by a new one of the
        // same class would normally fail too.
        EXPECT_EQ(g.popUp(), p) << name;
    }
}

TEST(PopUps, TheCloseButtonClicksAndClosesEveryPopUp) {
    for (const char* name : {"PopUpQuit", "PopUpResetDatas", "PopUpNewsletter"}) {
        ScreenWorld g;
        g.open(name);
        const std::size_t before = g.w.audio.played.size();
        g.w.tap(kPopUpRightButtonX, kPopUpButtonY);
        EXPECT_EQ(g.popUp(), nullptr) << name;
        EXPECT_EQ(playedSince(g, before), std::vector<std::string>{"Sound/Menu_Button_Click.mp3"}) << name;
    }
}

TEST(PopUps, ConfirmingTheQuitEndsTheAppAtOnce) {
    ScreenWorld g;
    g.w.e.key(eng::Key::Back);
    // The same wait as `ScreenWorld::open`, needed here because the key, not the helper, brings
    // the pop-up: the tap below aims at where the button stands once the pop-in has settled.
    g.w.ticks(25);
    ASSERT_NE(g.popUp(), nullptr);
    EXPECT_EQ(g.popUp()->className(), "PopUpQuit");
    g.w.tap(kPopUpLeftButtonX, kPopUpButtonY);
    EXPECT_TRUE(g.browser.quitAsked);
    EXPECT_EQ(g.w.played().back(), "Sound/Menu_Button_Click.mp3");
}

TEST(PopUps, ConfirmingTheEraseResetsTheRecordAndLandsOnTheMainMenuInTheDeviceLanguageAndBestQuality) {
    ScreenWorld g("de");
    // These calls move the record and the picture quality away from the values expected after the
    // erase, so no check below can pass merely because nothing was ever stored.
    g.game->SaveZibou(3, true);
    g.game->SaveBonusClef(3, true);
    g.game->Save(16, 2, true);
    g.game->AddZibouCount();
    g.game->SaveLanguage("fr");
    g.game->SaveQuality(1);
    g.browser.setQuality(1);
    // Three languages are in play: the game started in "de", the record says "fr" and the device
    // now says "ja". Only asking the device again at the erase gives the "ja" expected at the end.
    g.browser.language = "ja";  // the device has changed language since the record was made
    g.open("PopUpResetDatas");
    const std::size_t before = g.w.audio.played.size();
    g.w.tap(kPopUpLeftButtonX, kPopUpButtonY);
    auto sounds = playedSince(g, before);
    // Guards `front()` and `back()`, which are undefined on an empty vector.
    ASSERT_FALSE(sounds.empty());
    // Only the first and last sounds are fixed: the delete click comes before the reset, and the
    // main menu's music ends the sequence. What plays between them is left open.
    EXPECT_EQ(sounds.front(), "Sound/Menu_Button_Delete.mp3");
    EXPECT_EQ(sounds.back(), "Music/Theme_Main.mp3");
    EXPECT_EQ(g.popUp(), nullptr);
    EXPECT_NE(g.game->findPath("ContainerMain/MenuMain"), nullptr);
    EXPECT_EQ(g.game->findPath("ContainerMain/Level3"), nullptr);
    EXPECT_FALSE(g.game->LoadZibou(3));
    EXPECT_FALSE(g.game->LoadBonusClef(3));
    EXPECT_FALSE(g.game->LoadData(16, 2));
    EXPECT_EQ(g.game->LoadZibouCount(), 0);
    EXPECT_EQ(g.game->LoadQuality(), 3);
    EXPECT_EQ(g.browser.quality, 3) << "the picture takes the quality the record is back to";
    EXPECT_EQ(g.game->LoadLanguage(), "ja");
}

TEST(PopUps, ClosingTheEraseConfirmationKeepsTheRecord) {
    // Both ways out of the confirmation are tried, the zone and the close button, each in a fresh
    // world with its own record.
    for (bool throughZone : {true, false}) {
        ScreenWorld g;
        g.game->SaveZibou(3, true);
        g.open("PopUpResetDatas");
        if (throughZone) g.w.tap(kOutsideX, kOutsideY);
        else g.w.tap(kPopUpRightButtonX, kPopUpButtonY);
        EXPECT_EQ(g.popUp(), nullptr);
        EXPECT_TRUE(g.game->LoadZibou(3)) << throughZone;
        EXPECT_NE(g.game->findPath("ContainerMain/Level3"), nullptr) << throughZone;
    }
}

TEST(PopUps, TheNewsletterButtonOpensTheAppsPageAndTheWindowStays) {
    for (bool browserWorks : {true, false}) {
        ScreenWorld g;
        g.browser.canOpen = browserWorks;
        eng::Clip* p = g.open("PopUpNewsletter");
        g.w.tap(kPopUpLeftButtonX, kPopUpButtonY);
        EXPECT_EQ(g.w.played().back(), "Sound/Menu_Button_Click.mp3");
        ASSERT_EQ(g.browser.opened.size(), 1u);
        // The expected address comes from the same function and tag as the button uses, so the
        // test holds whatever host the game is built with.
        EXPECT_EQ(g.browser.opened[0], Bt_YES_NewsLetter::PageUrl(g.game->CheckOS()));
        EXPECT_EQ(g.popUp(), p) << browserWorks;
        EXPECT_FALSE(g.browser.quitAsked);
        // A double tap opens the page once; a browser that failed is asked again.
        g.w.tap(kPopUpLeftButtonX, kPopUpButtonY);
        // `BrowserPlatform` records a request before answering it, so a refused one counts as
        // well: a working browser stays at 1, a failing one goes to 2.
        EXPECT_EQ(g.browser.opened.size(), browserWorks ? 1u : 2u);
        EXPECT_EQ(g.w.played().back(), "Sound/Menu_Button_Click.mp3") << "the tap still answers";
        // The pop-up shown again opens the page again.
        g.game->ClearPopUpContainer();
        g.open("PopUpNewsletter");
        g.w.tap(kPopUpLeftButtonX, kPopUpButtonY);
        // Adds one request to either count, 1 + 1 = 2 or 2 + 1 = 3. What blocks a second opening
        // must therefore end with the pop-up and not outlive it.
        EXPECT_EQ(g.browser.opened.size(), browserWorks ? 2u : 3u);
    }
}

TEST(PopUps, TheAppsPageDependsOnlyOnThePlatformTag) {
    // The tag has to match exactly. Another letter case, an empty tag or extra text after a known
    // tag falls back to the general page, and no part of the tag reaches the address.
    const std::pair<const char*, const char*> cases[] = {
        {"iOS", "/zibouapps/appsios.html"},
        {"Ostrel", "/zibouapps/appsostrel.html"},
        {"Desktop", "/zibouapps/"},
        {"", "/zibouapps/"},
        {"ios", "/zibouapps/"},
        {"iOS; rm -rf ~", "/zibouapps/"},
    };
    const std::string site = Bt_YES_NewsLetter::PageUrl("");
    ASSERT_NE(site.find("://"), std::string::npos) << "a scheme and a host, set when the game is built";
    // Cuts the 11 characters of the path off the end and leaves scheme and host. The row with the
    // empty tag confirms the cut, since host and path joined again must give the same address.
    const std::string host = site.substr(0, site.size() - std::string("/zibouapps/").size());
    for (auto& [tag, page] : cases) EXPECT_EQ(Bt_YES_NewsLetter::PageUrl(tag), host + page) << tag;
    ScreenWorld g;
    EXPECT_EQ(Bt_YES_NewsLetter::PageUrl(g.game->CheckOS()), host + "/zibouapps/") << "this build is neither tag";
}

TEST(PopUps, TheBannerIsInvisibleAndPressesGoToWhatLiesBeneath) {
    // "Ad" comes after "Under" in the holder and covers the same 200 by 200 area. "Inner" gives
    // the banner a child with a hit area of its own, so switching off the banner alone would not
    // be enough.
    TestWorld w(R"({"symbols":{
      "Target": {"hit": {"rect": [0, 0, 200, 200]}},
      "Banniere": {"hit": {"rect": [0, 0, 200, 200]}, "layers": [{"symbol": "Target", "name": "Inner"}]},
      "Holder": {"frames": 10, "layers": [{"symbol": "Target", "name": "Under"}, {"symbol": "Banniere", "name": "Ad"}]}
    }})");
    w.e.registry().addBase<Banniere>("Banniere");
    // Placed by code, and placed by a parent's timeline, which shows each new child with its keyframe.
    auto holder = w.place("Holder");
    auto byCode = w.place("Banniere", "ByCode");
    int hits = 0;
    holder->childByName("Under")->on(eng::EventType::PointerDown, [&](const eng::InputEvent&) { ++hits; });
    // The cast gives both entries one pointer type, which the braced list needs to deduce its
    // element type.
    for (eng::DisplayObject* b : {static_cast<eng::DisplayObject*>(byCode.get()), holder->childByName("Ad")}) {
        ASSERT_NE(b, nullptr);
        EXPECT_FALSE(b->visible());
        EXPECT_FALSE(b->mouseEnabled);
        EXPECT_FALSE(b->mouseChildren);
    }
    w.tap(100, 100);
    EXPECT_EQ(hits, 1);
    // Lets the holder's ten-frame timeline run on, since it could make the child visible again
    // after the banner had hidden itself.
    w.ticks(3);
    EXPECT_FALSE(holder->childByName("Ad")->visible()) << "the timeline does not show it again";
}
