/*
 * Tests how the sync dialog stores login data. Group and user go into Data.ini, while the password
 * goes only into the credential store and only while remembering is ticked. A plain-text password
 * found in Data.ini is moved into the store once, and without a working store nothing is
 * remembered. Each test builds fresh ScorbexAbgleich objects on the same session, so a later
 * oeffnen shows what an earlier verlassen wrote.
 */
#include "online/SyncAnmeldedaten.h"

#include "LigaFixtures.h"
#include "SyncUmgebung.h"
#include "core/IniDatei.h"

#include <gtest/gtest.h>

namespace brax::test {
namespace {

// Shares one session folder and one in-memory credential store, so objects made one after another
// by neu() see the same Data.ini and the same stored entries.
class SyncAnmeldedaten : public testing::Test {
protected:
    ScorbexAbgleich neu() { return ScorbexAbgleich(t.sitzung, {}, schluessel); }
    IniDatei dataIni() const { return IniDatei::lesen(t.ordner / "Data.ini"); }

    TestSitzung t;
    MerkSchluessel schluessel;
};

TEST_F(SyncAnmeldedaten, RememberedLoginKeepsThePasswordOutOfDataIni)
{
    ScorbexAbgleich a = neu();
    a.oeffnen();
    EXPECT_FALSE(a.Merken);
    EXPECT_EQ(a.seite(), SyncSeite::Verbindungsdaten);
    a.Gruppe = "Baden";
    a.Benutzer = "leiter@example.org";
    a.Passwort = "geheim";
    a.Merken = true;
    ASSERT_TRUE(a.verlassen());
    EXPECT_EQ(dataIni().wert("Scorbex", "Gruppe"), "Baden");
    EXPECT_EQ(dataIni().wert("Scorbex", "Benutzer"), "leiter@example.org");
    EXPECT_EQ(dataIni().wert("Scorbex", "Passwort"), "");
    // Searches the raw file, so the password cannot sit in any section or key that wert would not
    // look at.
    EXPECT_EQ(dateiLesen(t.ordner / "Data.ini").find("geheim"), std::string::npos);

    // A second object opened afterwards must rebuild the whole login from Data.ini plus the store,
    // with Merken ticked again.
    ScorbexAbgleich b = neu();
    b.oeffnen();
    EXPECT_TRUE(b.Merken);
    EXPECT_EQ(b.Gruppe, "Baden");
    EXPECT_EQ(b.Benutzer, "leiter@example.org");
    EXPECT_EQ(b.Passwort, "geheim");

    // Unticked: the three keys are emptied and the stored password is gone.
    b.Merken = false;
    ASSERT_TRUE(b.verlassen());
    EXPECT_EQ(dataIni().wert("Scorbex", "Benutzer"), "");
    // Unticking also deletes the store entry, which leaves the in-memory map empty.
    EXPECT_TRUE(schluessel.eintraege.empty());
    ScorbexAbgleich c = neu();
    c.oeffnen();
    EXPECT_FALSE(c.Merken);
    EXPECT_EQ(c.Passwort, "");
}

TEST_F(SyncAnmeldedaten, PasswordInTheClearIsTakenOnceAndThenLeavesTheFile)
{
    // Data.ini is written by hand with a plain-text password under [Scorbex], as if left by an
    // older setup.
    dateiSchreiben(t.ordner / "Data.ini", "[Scorbex]\r\nGruppe=\r\nBenutzer=\r\nPasswort=alt\r\n");
    ScorbexAbgleich a = neu();
    a.oeffnen();
    EXPECT_TRUE(a.Merken);
    EXPECT_EQ(a.Passwort, "alt");
    a.Benutzer = "neu@example.org";
    ASSERT_TRUE(a.verlassen());
    EXPECT_EQ(dataIni().wert("Scorbex", "Passwort"), "");
    // The store entry is keyed by the user name set before verlassen, not by the empty name in the
    // file.
    EXPECT_EQ(schluessel.lesen(kOnlineSchluesseldienst, "neu@example.org"), "alt");
}

TEST_F(SyncAnmeldedaten, WithoutCredentialStoreThePasswordIsNotRemembered)
{
    KeinSchluesselbund kein;
    // Built directly on a store that keeps nothing, instead of through neu().
    ScorbexAbgleich a(t.sitzung, {}, kein);
    a.Benutzer = "leiter@example.org";
    a.Passwort = "geheim";
    a.Merken = true;
    ASSERT_TRUE(a.verlassen());
    EXPECT_EQ(dateiLesen(t.ordner / "Data.ini").find("geheim"), std::string::npos);
    ScorbexAbgleich b(t.sitzung, {}, kein);
    b.oeffnen();
    EXPECT_EQ(b.Benutzer, "leiter@example.org");
    // The user name survives in Data.ini, but the password comes back empty because the store held
    // nothing.
    EXPECT_EQ(b.Passwort, "");
}

}  // namespace
}  // namespace brax::test
