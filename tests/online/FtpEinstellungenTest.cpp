/*
 * Checks the FTP settings in several steps. It loads an old settings file whose profile-1 password
 * is combined with a key, and it saves with the password moved to a credential store. It also
 * covers the fallbacks for missing, short and unwritable files, the parsing of both server listing
 * styles and the resolving of paths against the current server folder. MerkSchluesselbund keeps
 * credentials in a map, and SkriptDialoge collects the messages each call would show.
 */
#include "online/FtpEinstellungen.h"

#include "SkriptDialoge.h"
#include "TempOrdner.h"
#include "core/Ordner.h"
#include "online/FtpClient.h"
#include "online/FtpListe.h"
#include "online/Schluesselbund.h"

#include <gtest/gtest.h>
#include <map>

namespace brax {
namespace {

using test::SkriptDialoge;
using test::TempOrdner;

// A credential store in memory.
class MerkSchluesselbund : public Schluesselbund {
public:
    // Entries are keyed by the two names joined with "|", so one user on two servers gets two
    // entries.
    std::optional<std::string> lesen(const std::string& d, const std::string& k) override
    {
        const auto it = eintraege.find(d + "|" + k);
        return it == eintraege.end() ? std::nullopt : std::optional(it->second);
    }
    // Always succeeds, so saving never fails for lack of a store.
    bool speichern(const std::string& d, const std::string& k, const std::string& p) override
    {
        eintraege[d + "|" + k] = p;
        return true;
    }
    void loeschen(const std::string& d, const std::string& k) override { eintraege.erase(d + "|" + k); }
    std::map<std::string, std::string> eintraege;
};

std::string bytes(const FtpSettingDatei& d)
{
    // Returns the struct's raw bytes, exactly sizeof d of them.
    return {reinterpret_cast<const char*>(&d), sizeof d};
}

// A file as the earlier program wrote it: profile 1's password combined with
// the key, character by character, the key repeated after ten characters.
std::string alteDatei(const std::string& passwort, const std::string& schluessel)
{
    // Profile 1 gets every field set. Profile 2's password stays plain so the test can show that
    // only profile 1 is combined.
    FtpSettingDatei d = ftpSettingStandard();
    d.Benutzer[1].setzen("webmaster");
    d.Server[1].setzen("ftp.example.org");
    d.Startverzeichnis[1].setzen("/htdocs");
    d.Port[1] = 2121;
    d.Passiv[1] = 1;
    d.Uebertragung[1] = 1;
    d.Passwort[2].setzen("zwei");
    std::string roh = bytes(d);
    // Byte 1010 holds the length and the bytes from 1011 hold the combined characters. For twelve
    // characters, the eleventh and twelfth reuse key characters 0 and 1.
    roh[1010] = static_cast<char>(passwort.size());
    for (std::size_t i = 0; i < passwort.size(); ++i)
        roh[1011 + i] = static_cast<char>(passwort[i] ^ schluessel[i % 10]);
    return roh;
}

TEST(FtpEinstellungen, OldFileRestoresScrambledPasswordWithKeyFromSettingIni)
{
    TempOrdner tmp;
    const Ordner ordner = Ordner::standard(tmp.pfad());
    // With no Setting.ini in the folder, this is the built-in key.
    const std::string standard = ftpSchluessel(ordner);
    ASSERT_EQ(standard.size(), 10u);
    // Twelve characters: the key wraps round.
    const std::string passwort = "Geheim-123xy";
    SkriptDialoge dialoge;
    KeinSchluesselbund keiner;

    test::dateiSchreiben(tmp / "alt.FTP", alteDatei(passwort, standard));
    const FtpEinstellungen e = ftpEinstellungenLaden(tmp / "alt.FTP", standard, keiner, dialoge);
    const FtpSettingDatei& d = e.datei;
    const FtpProfil& p = e.profil;
    EXPECT_EQ(p.passwort, passwort);
    // The loaded file keeps the password field's length as well as filling the profile.
    EXPECT_EQ(d.Passwort[1].laenge, passwort.size());
    EXPECT_EQ(p.benutzer, "webmaster");
    EXPECT_EQ(p.server, "ftp.example.org");
    EXPECT_EQ(p.startverzeichnis, "/htdocs");
    EXPECT_EQ(p.port, 2121);
    EXPECT_TRUE(p.passiv);
    // Uebertragung 1 loads as ascii true.
    EXPECT_TRUE(p.ascii);
    EXPECT_EQ(d.Passwort[2].text(), "zwei") << "only profile 1 is scrambled";

    // A key of ten characters in Setting.ini replaces the built-in one; any other length is ignored.
    test::dateiSchreiben(tmp / "Setting.ini", "[FTP]\r\nSchluessel=0123456789\r\n");
    EXPECT_EQ(ftpSchluessel(ordner), "0123456789");
    test::dateiSchreiben(tmp / "alt.FTP", alteDatei(passwort, "0123456789"));
    EXPECT_EQ(ftpEinstellungenLaden(tmp / "alt.FTP", ftpSchluessel(ordner), keiner, dialoge).profil.passwort, passwort);
    test::dateiSchreiben(tmp / "Setting.ini", "[FTP]\r\nSchluessel=kurz\r\n");
    EXPECT_EQ(ftpSchluessel(ordner), standard);
    // None of these loads showed a message.
    EXPECT_TRUE(dialoge.meldungen.empty());
}

TEST(FtpEinstellungen, SavedFileKeepsPasswordInCredentialStoreOnly)
{
    TempOrdner tmp;
    const auto datei = tmp / "FTPSetting.FTP";
    SkriptDialoge dialoge;
    MerkSchluesselbund bund;
    // The profile lists user, password, server, start folder, port, passive and ascii; the port is
    // 0 here.
    FtpEinstellungen e{
        ftpSettingStandard(), {"webmaster", "Geheim-123xy", "ftp.example.org", "/htdocs", 0, true, false}, {}};
    e.datei.Benutzer[3].setzen("dritter");  // other profiles travel unchanged
    e.datei.Passwort[7].setzen("altes-Profil-7");

    ASSERT_TRUE(ftpEinstellungenSpeichern(datei, e, bund, dialoge));
    const std::string roh = test::dateiLesen(datei);
    // The saved file keeps its fixed size while every password field is emptied, including profile
    // 7's.
    ASSERT_EQ(roh.size(), 4100u);
    EXPECT_EQ(roh[1010], 0) << "no password in the file";
    EXPECT_EQ(roh.substr(1011, 100), std::string(100, '\0'));
    EXPECT_EQ(roh.find("Geheim"), std::string::npos);
    EXPECT_EQ(roh.find("altes-Profil"), std::string::npos) << "no profile keeps a password on disk";
    // The store entry is named by the user and the server joined with @.
    EXPECT_EQ(bund.eintraege.at("BRAX FTP|webmaster@ftp.example.org"), "Geheim-123xy");

    FtpEinstellungen gelesen = ftpEinstellungenLaden(datei, "Tq4#Lm9!Zx", bund, dialoge);
    EXPECT_EQ(gelesen.profil.passwort, "Geheim-123xy");
    EXPECT_EQ(gelesen.profil.port, 21) << "a port of 0 is stored as 21";
    EXPECT_EQ(gelesen.datei.Benutzer[3].text(), "dritter");

    // A password the file's field could not hold comes back whole; the old login keeps none.
    const std::string lang = "Zażółć-ключ-" + std::string(120, 'x');
    gelesen.profil.server = "ftp.example.net";
    gelesen.profil.passwort = lang;
    // Saving under a new server moves the password, and the entry for the old server is deleted.
    ASSERT_TRUE(ftpEinstellungenSpeichern(datei, gelesen, bund, dialoge));
    EXPECT_EQ(bund.eintraege.count("BRAX FTP|webmaster@ftp.example.org"), 0u);
    EXPECT_EQ(ftpEinstellungenLaden(datei, "Tq4#Lm9!Zx", bund, dialoge).profil.passwort, lang);

    // Without a credential store the password is not remembered.
    KeinSchluesselbund keiner;
    EXPECT_EQ(ftpEinstellungenLaden(datei, "Tq4#Lm9!Zx", keiner, dialoge).profil.passwort, "");
    EXPECT_TRUE(dialoge.meldungen.empty());
}

TEST(FtpEinstellungen, MissingShortAndUnwritableFiles)
{
    TempOrdner tmp;
    SkriptDialoge dialoge;
    KeinSchluesselbund keiner;
    const auto datei = tmp / "FTPSetting.FTP";

    // A missing file loads defaults without a message: port 21, active mode and ascii off.
    FtpProfil leer = ftpEinstellungenLaden(datei, "Tq4#Lm9!Zx", keiner, dialoge).profil;
    EXPECT_EQ(leer.port, 21);
    EXPECT_FALSE(leer.passiv);
    EXPECT_FALSE(leer.ascii);
    EXPECT_TRUE(dialoge.meldungen.empty());
    EXPECT_FALSE(ftpSpeichernNoetig(datei, leer)) << "no file, no server: nothing is written";
    leer.server = "ftp.example.org";
    // A server name alone is enough to need a save.
    EXPECT_TRUE(ftpSpeichernNoetig(datei, leer));

    // A 100-byte file is too short to load. It always needs a save, loads as defaults and shows
    // one error.
    test::dateiSchreiben(datei, std::string(100, 'x'));
    EXPECT_TRUE(ftpSpeichernNoetig(datei, FtpProfil{}));
    const FtpProfil kaputt = ftpEinstellungenLaden(datei, "Tq4#Lm9!Zx", keiner, dialoge).profil;
    EXPECT_EQ(kaputt.benutzer, "");
    EXPECT_EQ(kaputt.port, 21);
    EXPECT_EQ(dialoge.texte(), std::vector<std::string>{"Die FTP-Daten konnten nicht geladen werden !"});

    dialoge.leeren();
    FtpEinstellungen standard{ftpSettingStandard(), {}, {}};
    // A missing parent folder makes the save fail with its own message.
    EXPECT_FALSE(ftpEinstellungenSpeichern(tmp / "fehlt" / "FTPSetting.FTP", standard, keiner, dialoge));
    EXPECT_EQ(dialoge.texte(), std::vector<std::string>{"Die FTP-Daten konnten nicht gespeichert werden !"});
}

TEST(FtpListe, ServerListingsInBothStyles)
{
    // MLSD facts may come in any order and case, and the name follows the first "; " and may
    // itself contain one. The cdir and pdir entries are dropped, and folders get size 0 whatever
    // size they state.
    const std::string mlsd = "type=cdir;modify=20240101;perm=el; .\r\n"
                             "type=pdir;modify=20240101;perm=el; ..\r\n"
                             "modify=20240101;perm=el;size=4096;type=dir; Saison 2024\r\n"
                             "Type=File;Size=1234;modify=20240101; index.htm\r\n"
                             "size=0;type=file; leer; mit Semikolon.txt\r\n";
    EXPECT_EQ(mlsdLesen(mlsd), (std::vector<FtpEintrag>{{"Saison 2024", 0, true}, {"index.htm", 1234, false},
                                   {"leer; mit Semikolon.txt", 0, false}}));

    // Parses LIST lines in Unix and DOS styles. The total line, the "." entry and lines that fit
    // neither style are skipped, while a line without a group column still parses. A link keeps
    // only the name before " -> ", with its own size, and DOS names keep inner double spaces.
    const std::string liste = "total 12\r\n"
                              "drwxr-xr-x   2 web  web      4096 Jan 01 12:00 .\r\n"
                              "drwxr-xr-x   2 web  web      4096 Jan 01 12:00 Saison 2024\r\n"
                              "-rw-r--r--   1 web  web      1234 Jan 01  2023 index.htm\r\n"
                              "lrwxrwxrwx   1 web  web        11 Jan 01 12:00 neu -> index.htm\r\n"
                              "-rw-r--r--   1 web         77 Jan 01 12:00 ohne Gruppe.txt\r\n"
                              "01-31-24  09:15PM       <DIR>          Bilder  alt\r\n"
                              "01-31-24  09:15PM                 5678 Style.css\r\n"
                              "kein Eintrag\r\n";
    EXPECT_EQ(listeLesen(liste),
        (std::vector<FtpEintrag>{{"Saison 2024", 0, true}, {"index.htm", 1234, false}, {"neu", 11, false},
            {"ohne Gruppe.txt", 77, false}, {"Bilder  alt", 0, true}, {"Style.css", 5678, false}}));
}

TEST(FtpPfad, ResolvesNamesAndPathsAgainstTheCurrentFolder)
{
    // An absolute target replaces the base, and trailing slashes, doubled slashes and "." are
    // dropped. ".." removes one part but stops at the root, and an empty target keeps the base.
    const struct {
        const char* basis;
        const char* ziel;
        const char* ergebnis;
    } faelle[] = {
        {"/", "a", "/a"},
        {"/a/b", "..", "/a"},
        {"/", "..", "/"},
        {"/a", "/x/y/", "/x/y"},
        {"/a", "", "/a"},
        {"/a", "./b/../c", "/a/c"},
        {"/a", "b//c", "/a/b/c"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(ftpPfad(f.basis, f.ziel), f.ergebnis) << f.basis << " + " << f.ziel;
}

}  // namespace
}  // namespace brax
