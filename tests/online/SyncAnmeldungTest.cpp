/*
 * Drives the login step of the sync dialog against the stub service. It checks the SOAP request
 * sent, how the division list in the answer is parsed, which messages appear, and how the chosen
 * division sets status, pictures and preset direction. SyncUmgebung starts the stub and builds the
 * dialog object before each test. Its anmelden() logs in with a canned CheckLogIn answer and then
 * clears the recorded dialogs, so later checks see only their own messages.
 */
#include "SyncUmgebung.h"

#include <gtest/gtest.h>

namespace brax::test {
namespace {

using Art = SkriptDialoge::Art;

// Text shown both when the service cannot be reached and when it answers with a SOAP fault; its
// lines are separated by \r.
constexpr const char* kNichtGefunden
    = "Achtung der Webservice konnte nicht gefunden werden !\r\r1.) Haben sie eine Internetverbundung hergestellt ?\r"
      "2.) Ist Port 80 an ihrer Firewall freigegeben ?\r\rBitte probieren sie später noch einmal. Sollte das Problem\r"
      "weiterhin bestehen, wenden sie sich bitte an Vardel Software.";

using SyncAnmeldung = SyncUmgebung;

// A password containing &, < and > checks that all three fields are XML-escaped in the SOAP body.
// The path list checks that the WSDL document is fetched first and that its endpoint then takes
// the login.
TEST_F(SyncAnmeldung, LoginSendsTheThreeFieldsToTheEndpointOfTheWsdlDocument)
{
    abgleich->Gruppe = "Württemberg";
    abgleich->Benutzer = "leiter@example.org";
    abgleich->Passwort = "p&ss<wört>";
    stub.setzen("CheckLogIn", kEineStaffel);
    abgleich->anmeldenKlick();

    ASSERT_TRUE(abgleich->angemeldet()) << testing::PrintToString(t.dialoge.texte());
    EXPECT_EQ(abgleich->sitzungsNummer(), 42);
    EXPECT_EQ(abgleich->knopfText(), "Abmelden");
    EXPECT_EQ(abgleich->seite(), SyncSeite::Datenabgleich);
    // Exactly two requests: the WSDL document, then the SOAP call to the endpoint it names.
    EXPECT_EQ(stub.pfade(), "/XML/IServerInfo90.xml\n/wsdl/soap/IServerInfo\n");
    const std::string anfrage = stub.koerper("/wsdl/soap/IServerInfo");
    EXPECT_NE(anfrage.find("<Group xsi:type=\"xsd:string\">Württemberg</Group>"
                           "<Email xsi:type=\"xsd:string\">leiter@example.org</Email>"
                           "<Password xsi:type=\"xsd:string\">p&amp;ss&lt;wört&gt;</Password>"),
        std::string::npos)
        << anfrage;
    EXPECT_NE(stub.kopf("/wsdl/soap/IServerInfo").find("Content-Type: text/xml; charset=utf-8"), std::string::npos);

    ASSERT_EQ(t.dialoge.meldungen.size(), 1u);
    EXPECT_EQ(t.dialoge.meldungen[0].art, Art::Information);
    EXPECT_EQ(t.dialoge.meldungen[0].text,
        "Sie sind jetzt am Server angemeldet !\rBitte wählen Sie eine Staffel für den Abgleich aus !");
    // kEineStaffel lists one managed, matching division whose online change is newer than the last
    // sync, so it is selected, its pictures show and fetching is preset.
    ASSERT_EQ(abgleich->auswahl(), 0u);
    EXPECT_EQ(abgleich->zustand().Status, "Die Daten können jetzt synchronisiert werden");
    // The last sync time comes first, then the online change, joined by \r.
    EXPECT_EQ(abgleich->zustand().Aenderungszeiten, "13.12.2026 20:00:00\r14.12.2026 10:00:00");
    EXPECT_TRUE(abgleich->bilderSichtbar());
    EXPECT_EQ(abgleich->vorgabe(), Richtung::Holen);
}

TEST_F(SyncAnmeldung, WithoutWsdlDocumentsTheFixedEndpointServes)
{
    // With the stub's WSDL documents hidden, the WSDL fetch is still tried, and the login then
    // goes to the fixed endpoint path.
    stub.setzen("wsdl", "0");
    anmelden();
    EXPECT_EQ(stub.pfade(), "/XML/IServerInfo90.xml\n/ScorbexWS90.exe/soap/IServerInfo\n");
}

TEST_F(SyncAnmeldung, AnswersThatAreNoDivisionListAreRefused)
{
    // sechs holds one division's six fields. The first case has one part too many, the second too
    // few, the third is no list at all, and the fourth is a valid answer spoiled by a SOAP fault.
    const std::string sechs = "#*#Kreisliga#*#Kreis Liga#*#100#*#17#*#t1#*#t2";
    struct Fall {
        std::string antwort;
        std::string fault;
        std::string meldung;
    } faelle[] = {
        {"#*#5" + sechs + sechs + "#*#x", "",
            "Achtung es trat folgender Fehler auf :\rDie Liste der Staffel wurde nicht korrekt geladen !"},
        {"#*#5#*#x", "", "Achtung es trat folgender Fehler auf :\rDie Liste der Staffel wurde nicht korrekt geladen !"},
        {"Benutzer oder Passwort falsch", "", "Achtung es trat folgender Fehler auf :\rBenutzer oder Passwort falsch"},
        {"#*#5", "Interner Fehler", kNichtGefunden},
    };
    for (const Fall& f : faelle) {
        stub.setzen("CheckLogIn", f.antwort);
        stub.setzen("fault", f.fault);
        // Clears recorded dialogs for each case, so exactly one error message can be counted for
        // it.
        t.dialoge.leeren();
        abgleich->anmeldenKlick();
        EXPECT_FALSE(abgleich->angemeldet()) << f.antwort;
        EXPECT_FALSE(abgleich->bilderSichtbar()) << f.antwort;
        EXPECT_EQ(abgleich->seite(), SyncSeite::Verbindungsdaten) << f.antwort;
        ASSERT_EQ(t.dialoge.meldungen.size(), 1u) << f.antwort;
        EXPECT_EQ(t.dialoge.meldungen[0].art, Art::Fehler);
        EXPECT_EQ(t.dialoge.meldungen[0].text, f.meldung);
    }
}

TEST_F(SyncAnmeldung, ServiceDownShowsTheConnectionHint)
{
    // Killing the stub makes the connection fail, which must show the same hint as a SOAP fault.
    stub.beenden();
    abgleich->anmeldenKlick();
    EXPECT_FALSE(abgleich->angemeldet());
    EXPECT_EQ(t.dialoge.texte(), std::vector<std::string>{kNichtGefunden});
}

TEST_F(SyncAnmeldung, ListWithoutDivisionsLogsInWithNothingToSynchronise)
{
    // An answer holding only the session number still logs in, with selection 0, no status and no
    // pictures.
    anmelden("#*#7");
    EXPECT_FALSE(abgleich->auswahl());
    EXPECT_EQ(abgleich->zustand().Status, "");
    EXPECT_FALSE(abgleich->bilderSichtbar());
    // Nothing is asked, nothing is sent.
    EXPECT_EQ(abgleich->abgleichen(Richtung::Holen).aktion, Sperranzeige::Aktion::Keine);
    EXPECT_TRUE(t.dialoge.meldungen.empty());
}

TEST_F(SyncAnmeldung, ChoosingAnotherDivisionAppliesItsRules)
{
    // Three divisions are listed: rights 50, a lower-case file name, and a match whose online
    // change (08:00) predates its last sync (09:00). So the start selection is index 2 and sending
    // is preset.
    anmelden("#*#42#*#Fremd#*#Kreis Liga#*#50#*#1#*#t#*#t"
             "#*#Klein#*#kreis liga#*#100#*#2#*#t#*#t"
             "#*#Passt#*#Kreis Liga#*#100#*#3#*#01.01.2026 08:00:00#*#01.01.2026 09:00:00");
    ASSERT_EQ(abgleich->auswahl(), 2u);
    EXPECT_EQ(abgleich->vorgabe(), Richtung::Schicken);
    EXPECT_EQ(abgleich->stil(2).farbe, Farbe::Gruen);

    abgleich->staffelWaehlen(1);
    EXPECT_EQ(abgleich->zustand().Status, "Die Scorbex-Staffel ist mit Ihrer BRAX-Staffel nicht kompatibel");
    EXPECT_EQ(abgleich->zustand().Aenderungszeiten, "");
    EXPECT_FALSE(abgleich->bilderSichtbar());
    abgleich->staffelWaehlen(0);
    EXPECT_EQ(abgleich->zustand().Status, "Sie haben keine Staffelleiterberechtigung für diese Staffel");
    // A division without leader rights gives no action for a sync, so nothing is asked or sent.
    EXPECT_EQ(abgleich->abgleichen(Richtung::Schicken).aktion, Sperranzeige::Aktion::Keine);
    abgleich->staffelWaehlen(2);
    EXPECT_TRUE(abgleich->bilderSichtbar());
}

TEST_F(SyncAnmeldung, LogoutEndsTheLoginLocally)
{
    anmelden();
    // Snapshot of the path list, to prove that logout sends no request and only resets local
    // state.
    const std::string vorher = stub.pfade();
    abgleich->anmeldenKlick();
    EXPECT_FALSE(abgleich->angemeldet());
    EXPECT_EQ(abgleich->knopfText(), "Am Server anmelden");
    EXPECT_FALSE(abgleich->bilderSichtbar());
    EXPECT_EQ(t.dialoge.texte(), std::vector<std::string>{"Sie sind jetzt wieder abgemeldet !"});
    EXPECT_EQ(stub.pfade(), vorher);
    EXPECT_EQ(abgleich->abgleichen(Richtung::Holen).aktion, Sperranzeige::Aktion::Keine);
}

TEST_F(SyncAnmeldung, GroupListIsLoadedAfterTheQuestion)
{
    stub.setzen("GetAllGroups", "#A#B#C");
    t.dialoge.antworte(Antwort::Nein);
    // gruppenLaden asks first; answering No returns false before any request reaches the stub.
    EXPECT_FALSE(abgleich->gruppenLaden());
    EXPECT_EQ(stub.pfade(), "");

    t.dialoge.antworte(Antwort::Ja);
    ASSERT_TRUE(abgleich->gruppenLaden());
    // "#A#B#C" yields only A and B, because each name must be followed by a hash.
    EXPECT_EQ(abgleich->gruppen(), (std::vector<std::string>{"A", "B"}));
    // The question was shown twice, once for the refused call and once for this one.
    EXPECT_EQ(t.dialoge.texte(), (std::vector<std::string>{"Wollen Sie alle verfügbaren Verbände vom Server einlesen ?",
                                     "Wollen Sie alle verfügbaren Verbände vom Server einlesen ?"}));
    // The service expects the login action for this call as well; the stub refuses any other.
    EXPECT_NE(stub.kopf("/wsdl/soap/IServerInfo").find("SOAPAction: \"urn:ServerInfoIntf-IServerInfo#CheckLogIn\""),
        std::string::npos);

    // A text not starting with a hash is shown as the error itself. "#" and "#nur" parse to no
    // names and report an empty list. In every case the earlier list A, B is kept.
    const std::pair<const char*, const char*> fehler[] = {
        {"Zugriff verweigert", "Achtung es trat folgender Fehler auf :\rZugriff verweigert"},
        {"#", "Achtung es trat folgender Fehler auf :\rDie Liste vom Server war leer."},
        {"#nur", "Achtung es trat folgender Fehler auf :\rDie Liste vom Server war leer."},
    };
    for (const auto& [antwort, meldung] : fehler) {
        stub.setzen("GetAllGroups", antwort);
        t.dialoge.leeren();
        t.dialoge.antworte(Antwort::Ja);
        EXPECT_FALSE(abgleich->gruppenLaden());
        // Two messages are recorded: the question first, then the error.
        ASSERT_EQ(t.dialoge.meldungen.size(), 2u);
        EXPECT_EQ(t.dialoge.meldungen[1].art, Art::Fehler);
        EXPECT_EQ(t.dialoge.meldungen[1].text, meldung);
        EXPECT_EQ(abgleich->gruppen(), (std::vector<std::string>{"A", "B"}));
    }
}

}  // namespace
}  // namespace brax::test
