/*
 * Checks that a support request sent over SMTP arrives intact at a Python SMTP server. The server
 * is started through PeerServer and writes each received message into a numbered folder under
 * tmp/post, holding kopf.txt, text.txt and the attachments. SetUp must run first: it starts the
 * server and points the settings at its loopback port. The anfrage helper builds each request from
 * the mode's defaults plus two body lines. The tests cover headers, body and footer, attachments,
 * CR/LF flattening in the subject and error dialogs. Two further tests need no server: settings
 * read from Setting.ini, and the mapping of Windows versions to names.
 */
#include "PeerServer.h"
#include "SkriptDialoge.h"
#include "TempOrdner.h"
#include "core/Ordner.h"
#include "online/MailVersand.h"
#include "online/SupportAnfrage.h"
#include "online/SupportEinstellungen.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <sstream>

namespace brax {
namespace {

namespace fs = std::filesystem;
using test::SkriptDialoge;

// A real SMTP server that takes every message apart into a folder.
class MailServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(tmp / "post");
        fs::create_directories(tmp / "Files");
        try {
            // The script gets the post folder, the one account name it accepts and that account's
            // password. A start failure becomes a test failure, and FAIL() returns from SetUp, so
            // the settings below never read the port of a null server.
            server = std::make_unique<test::PeerServer>(test::peerSkript("smtp_server.py"),
                std::vector<std::string>{(tmp / "post").string(), "anfrage@vrdx.example", "Pa ss"});
        } catch (const std::exception& e) {
            FAIL() << e.what();
        }
        // The user set here must match the account given to the script, so AUTH succeeds only when
        // "Pa ss" is passed as the password.
        einstellungen.server = "127.0.0.1";
        einstellungen.port = server->port();
        einstellungen.benutzer = "anfrage@vrdx.example";
        einstellungen.empfaenger = "support@vrdx.example";
    }

    SupportAnfrage anfrage(SupportModus modus) const
    {
        const SupportVorgaben v = supportVorgaben(modus);
        SupportAnfrage a{modus, "Jürgen Groß", "jg@verein.example", v.betreff, v.mitteilung, {}};
        a.mitteilung.push_back("Die Tabelle stimmt nicht.");
        // A line holding only "." would end the SMTP DATA section if it were sent unchanged, so it
        // checks the sender's dot handling; the first test expects it back as ".\r\n".
        a.mitteilung.push_back(".");
        return a;
    }

    // "key=value" lines of what the server received.
    std::map<std::string, std::string> kopf(int nr) const
    {
        // Splits each line at its first '=', so values may contain further '='. For
        // "auth=LOGIN:u:ok" the key is "auth". A line without '=' makes find return npos, which
        // gives the whole line as both key and value. Repeated keys keep the last value.
        std::map<std::string, std::string> k;
        std::istringstream ein(test::dateiLesen(tmp / "post" / ("mail" + std::to_string(nr)) / "kopf.txt"));
        for (std::string zeile; std::getline(ein, zeile);)
            k[zeile.substr(0, zeile.find('='))] = zeile.substr(zeile.find('=') + 1);
        return k;
    }
    // Messages are counted from 1 in the order the server received them.
    fs::path post(int nr) const { return tmp / "post" / ("mail" + std::to_string(nr)); }

    test::TempOrdner tmp;
    std::unique_ptr<test::PeerServer> server;
    SupportEinstellungen einstellungen;
    SkriptDialoge dialoge;
};

TEST_F(MailServerTest, MalfunctionReportArrivesWithHeadersBodyFooterAndBothAttachments)
{
    // The files come from the build tree and are copied into tmp/Files, which is the folder later
    // passed to SupportAnfrageSenden. The catalogue is attached from there even though only the
    // league file is set as anhang.
    const std::string liga = test::dateiLesen(fs::path(BRAX_BUILD_DIR) / "Files" / "Test.Lga");
    const std::string katalog = test::dateiLesen(fs::path(BRAX_BUILD_DIR) / "Files" / "SplSystem.ssy");
    ASSERT_FALSE(liga.empty());
    test::dateiSchreiben(tmp / "Files" / "Test.Lga", liga);
    test::dateiSchreiben(tmp / "Files" / "SplSystem.ssy", katalog);
    SupportAnfrage a = anfrage(SupportModus::Fehlfunktion);
    a.anhang = tmp / "Files" / "Test.Lga";

    ASSERT_TRUE(SupportAnfrageSenden(a, einstellungen, "Pa ss", tmp / "Files", dialoge));
    EXPECT_EQ(dialoge.texte(),
        std::vector<std::string>{"Vielen Dank für Ihre Anfrage. Wir werden diese schnellstmöglich bearbeiten."});
    const auto k = kopf(1);
    EXPECT_EQ(k.at("mail_from"), "jg@verein.example");
    EXPECT_EQ(k.at("rcpt_to"), "support@vrdx.example");
    // The server records the mechanism, the user and the result of AUTH.
    EXPECT_EQ(k.at("auth"), "LOGIN:anfrage@vrdx.example:ok");
    EXPECT_EQ(k.at("From"), "Jürgen Groß <jg@verein.example>");
    EXPECT_EQ(k.at("To"), "support@vrdx.example");
    EXPECT_EQ(k.at("Subject"), "Fehlfunktion von BRAX melden");
    // A malfunction report is sent with priority 1, and a plain request (next test) with 3.
    EXPECT_TRUE(k.at("X-Priority").starts_with("1")) << k.at("X-Priority");
    EXPECT_FALSE(k.at("Date").empty());
    // The greeting and intro come from the mode defaults, followed by the two added lines. Then
    // come a blank line, a 58-dash rule, the version and a "Windows : " line with nothing after
    // it, each ending in CRLF.
    EXPECT_EQ(test::dateiLesen(post(1) / "text.txt"),
        "Hallo VRDX-Team !\r\nIch möchte eine Fehlfunktion von BRAX melden :\r\nDie Tabelle stimmt nicht.\r\n.\r\n"
        "\r\n"
            + std::string(58, '-') + "\r\nBRAX Version : 9.01\r\nWindows : \r\n");
    EXPECT_EQ(test::dateiLesen(post(1) / "Test.Lga"), liga);
    EXPECT_EQ(test::dateiLesen(post(1) / "SplSystem.ssy"), katalog);
}

TEST_F(MailServerTest, SupportRequestWithoutLeagueFileAndHeadersCannotBeInjected)
{
    SupportAnfrage a = anfrage(SupportModus::Anfrage);
    a.anhang = tmp / "Files" / "Fehlt.Lga";  // named but missing: nothing is attached
    test::dateiSchreiben(tmp / "Files" / "SplSystem.ssy", "ssy");
    // CR and LF in the subject would start a new header line if they were sent unchanged.
    a.betreff = "Frage\r\nBcc: fremd@example.org";
    ASSERT_TRUE(SupportAnfrageSenden(a, einstellungen, "Pa ss", tmp / "Files", dialoge));
    const auto k = kopf(1);
    EXPECT_EQ(k.at("rcpt_to"), "support@vrdx.example");
    // Each of CR and LF becomes one space, which is why there are two spaces before "Bcc".
    EXPECT_EQ(k.at("Subject"), "Frage  Bcc: fremd@example.org") << "one header line, no second";
    EXPECT_TRUE(k.at("X-Priority").starts_with("3")) << k.at("X-Priority");
    std::size_t dateien = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(post(1)))
        ++dateien;
    // Neither the missing league file nor the catalogue written above shows up in the message
    // folder.
    EXPECT_EQ(dateien, 2u) << "kopf.txt and text.txt only";
}

TEST_F(MailServerTest, FailuresShowTheErrorText)
{
    const std::string kopfzeile = "Die Anfrage konnte nicht versand werden. Es trat folgender Fehler auf : \r";
    const SupportAnfrage a = anfrage(SupportModus::Anfrage);
    // A wrong password makes AUTH fail, and exactly one error dialog is shown.
    EXPECT_FALSE(SupportAnfrageSenden(a, einstellungen, "falsch", tmp / "Files", dialoge));
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_EQ(dialoge.meldungen[0].art, SkriptDialoge::Art::Fehler);
    // The fixed headline ends in "\r" and is followed by the error text, so the text must be
    // longer than the headline.
    EXPECT_TRUE(dialoge.meldungen[0].text.starts_with(kopfzeile));
    EXPECT_GT(dialoge.meldungen[0].text.size(), kopfzeile.size());

    dialoge.leeren();
    // The connection to port 1 is refused, so no message folder may exist afterwards.
    einstellungen.port = 1;  // refused
    EXPECT_FALSE(SupportAnfrageSenden(a, einstellungen, "Pa ss", tmp / "Files", dialoge));
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_TRUE(dialoge.meldungen[0].text.starts_with(kopfzeile));
    EXPECT_GT(dialoge.meldungen[0].text.size(), kopfzeile.size());
    EXPECT_FALSE(fs::exists(post(1)));
}

TEST(Support, SettingsFromSettingIni)
{
    test::TempOrdner tmp;
    const Ordner ordner = Ordner::standard(tmp.pfad());
    // Without a Setting.ini the port defaults to 25.
    const SupportEinstellungen standard = supportEinstellungen(ordner);
    EXPECT_EQ(standard.port, 25);
    test::dateiSchreiben(
        tmp / "Setting.ini", "[Support]\r\nServer=smtp.example.org\r\nPort=587\r\nEmpfaenger=hilfe@example.org\r\n");
    SupportEinstellungen e = supportEinstellungen(ordner);
    EXPECT_EQ(e.server, "smtp.example.org");
    EXPECT_EQ(e.port, 587);
    // A key that is absent from [Support] keeps its default.
    EXPECT_EQ(e.benutzer, standard.benutzer);
    EXPECT_EQ(e.empfaenger, "hilfe@example.org");
    test::dateiSchreiben(tmp / "Setting.ini", "[Support]\r\nPort=abc\r\n");
    // A Port value that is not a number falls back to 25.
    EXPECT_EQ(supportEinstellungen(ordner).port, 25);
}

TEST(Support, WindowsNames)
{
    using P = WindowsVersion::Plattform;
    // In this table every NT version from 6.0 up, including 10.0, maps to "Windows Vista". For
    // Win9x with minor 0 only the build value decides between Millennium and 95, and Andere gives
    // an empty name.
    const struct {
        WindowsVersion v;
        const char* name;
    } faelle[] = {
        {{P::NT, 10, 0, 0}, "Windows Vista"},
        {{P::NT, 6, 1, 0}, "Windows Vista"},
        {{P::NT, 5, 0, 0}, "Windows 2000"},
        {{P::NT, 5, 1, 0}, "Windows XP"},
        {{P::NT, 4, 0, 0}, "Windows NT"},
        {{P::Win9x, 4, 90, 90u << 16}, "Windows Millennium"},
        {{P::Win9x, 4, 0, 0x05000000u}, "Windows Millennium"},
        {{P::Win9x, 4, 10, 89u << 16}, "Windows 98"},
        {{P::Win9x, 4, 10, 10u << 16}, "Windows 98"},
        {{P::Win9x, 4, 0, 9u << 16}, "Windows 95"},
        {{P::Andere, 6, 0, 0}, ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(windowsName(f.v), f.name) << f.v.major << "." << f.v.minor << " " << f.v.build;
}

}  // namespace
}  // namespace brax
