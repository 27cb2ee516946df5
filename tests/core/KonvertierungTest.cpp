/*
 * Tests KonvertiereAlteDatei, which recognises league files of the 6.0, 7.0 and 8.0 formats by
 * their size and season and asks a yes/no question. On yes it rewrites the file as the byte image
 * of the current LigaDaten. On no it leaves the file alone, reports it as not loaded, and resets
 * the session to a new league. AltDatei builds old files byte by byte at offsets taken from a
 * Format table. A second session, created on the same fixed day, supplies the new-league values
 * that fields not taken from the old file must keep.
 */
#include "core/Konvertierung.h"
#include "LigaFixtures.h"

#include "core/LigaDatei.h"
#include "core/LigaDaten.h"
#include "core/Ordner.h"
#include "core/Sitzung.h"

#include "SkriptDialoge.h"
#include "TempOrdner.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace brax {
namespace {

using test::SkriptDialoge;
using test::TempOrdner;

// The dialogs must show these texts exactly, with \r as the line break. A kZeile text names the
// detected format and starts the question.
const std::string kFormatFehler = "Leider konnte die Datei nicht geladen werden.\rDas Format ist nicht korrekt.";
const std::string kNichtGeladen = "Die Datei wurde nicht geladen !";
const std::string kZeile80 = "Die gewählt Datei ist im Format von BRAX 8.0!\r";
const std::string kZeile70 = "Die gewählt Datei ist im Format von BRAX 7.0 oder 8.00 !\r";
const std::string kZeile60 = "Die gewählt Datei ist im Format von BRAX 6.0 !\r";

// The full yes/no question: the format line, then the fixed question about converting.
std::string frage(const std::string& zeile)
{
    return zeile
           + "Soll die Datei nach BRAX 9.01 konvertiert werden ?\r"
             "Die Datei kann danach nicht mehr mit dem alten Programm geladen werden.";
}

// Where one old format keeps its sections and the fixture fields that moved.
struct Format {
    // Becomes the suffix of each instantiated test name.
    const char* name;
    // Size in bytes of a whole old file of this format.
    std::size_t satz;
    // Bytes per fixture record; fixture records start at offset 72384.
    std::size_t paarung;
    // Offset where the base data begin in the old file.
    std::size_t basis;
    std::size_t doppelKampflos;  // SpielKampflos follows
    std::size_t spielNr;
    std::size_t system;
    std::size_t spielbeginn;  // Spielende follows
    std::size_t trikots;
    std::size_t altWerte;  // Bestaetigt 16 bytes later
    std::size_t akzeptiert;  // AkzeptiertGast 31 bytes later
    std::size_t unterschriftSR;  // 0: none
    // Whether players have a HES byte at 88; without it, VereinsWechsel starts at 88.
    bool hes;
    // The format line that begins the question.
    std::string zeile;
};

// V70 and V80 share record size and base offset, but V80 places DoppelKampflos, SpielNr and System
// one byte later, has HES and is a larger file. V60 has shorter fixture records and no referee
// signature.
const Format k60{"V60", 206856, 456, 200064, 231, 272, 276, 280, 296, 304, 390, 0, false, kZeile60};
const Format k70{"V70", 218056, 496, 211264, 236, 277, 281, 288, 304, 312, 398, 460, false, kZeile70};
const Format k80{"V80", 228160, 496, 211264, 237, 278, 282, 288, 304, 312, 398, 460, true, kZeile80};

// Bytes that no field of interest should end up with.
constexpr unsigned char kRauschen = 0x05;

// An old league file, built byte by byte.
class AltDatei {
public:
    // Every byte starts at zero, so fields never set read as zero numbers or empty strings.
    explicit AltDatei(std::size_t groesse)
        : bytes(groesse, '\0')
    {
    }

    template <class T>
    void setze(std::size_t offset, T wert)
    {
        // Every write is checked, so a wrong offset in a test throws instead of growing or
        // overrunning the string.
        pruefe(offset, sizeof wert);
        // Copies the raw bytes of wert, so numbers land in the host's byte order.
        std::memcpy(bytes.data() + offset, &wert, sizeof wert);
    }
    void byte(std::size_t offset, unsigned wert) { setze(offset, static_cast<std::uint8_t>(wert)); }
    // A length-prefixed Windows-1252 string.
    void text(std::size_t offset, std::string_view cp1252)
    {
        // One length byte followed by the text bytes, with no terminator.
        pruefe(offset, cp1252.size() + 1);
        bytes[offset] = static_cast<char>(cp1252.size());
        std::memcpy(bytes.data() + offset + 1, cp1252.data(), cp1252.size());
    }
    void fuelle(std::size_t offset, std::size_t laenge, unsigned char wert)
    {
        pruefe(offset, laenge);
        std::memset(bytes.data() + offset, wert, laenge);
    }

    std::string bytes;

private:
    void pruefe(std::size_t offset, std::size_t laenge) const
    {
        if (offset + laenge > bytes.size())
            throw std::out_of_range("Feld ausserhalb der alten Datei");
    }
};

// Teams are numbered from 1, each 3024 bytes from offset 0: team 3, field 57 lies at 2*3024+57 =
// 6105.
std::size_t teamAlt(int t, std::size_t feld)
{
    return (t - 1) * 3024 + feld;
}
// Players start at 48384, 96 bytes each, so 250 records end exactly at 72384, where the fixtures
// begin.
std::size_t spielerAlt(int p, std::size_t feld)
{
    return 48384 + (p - 1) * 96 + feld;
}
std::size_t paarungAlt(const Format& f, int h, int m, std::size_t feld)
{
    // Records go by round h and match m, with 140 per round. In V70, round 2 match 140 starts at
    // 72384 + 279*496 = 210768 and ends at 211264, the base offset. In V60, 72384 + 280*456 =
    // 200064 is likewise its base offset.
    return 72384 + ((h - 1) * 140 + (m - 1)) * f.paarung + feld;
}
// The old base data has the current layout from Staffelleiter on.
std::size_t basisAlt(const Format& f, std::size_t neu)
{
    // Moves a current LigaDaten offset into the old file by its distance from 227648: new offset
    // 227700 lands at basis + 52.
    return f.basis + neu - 227648;
}

std::string bytesVon(const LigaDaten& liga)
{
    // The object image of the session's league, compared with the written file byte for byte.
    return std::string(reinterpret_cast<const char*>(&liga), sizeof liga);
}

Datum testUhr()
{
    // A fixed day for both sessions, so the values a new league stamps with the date match between
    // them.
    return Datum::ausTag(2026, 12, 13);
}

class Konvertierung : public ::testing::Test {
protected:
    bool konvertiere()
    {
        sitzung.dokument().LigaPfad = pfad;  // as the load does before it hands over
        // Returns whatever KonvertiereAlteDatei returns; false means the file was not loaded.
        return KonvertiereAlteDatei(sitzung, pfad);
    }

    TempOrdner tmp;
    SkriptDialoge dialoge;
    // sitzung does the conversion. dialoge answers with scripted replies and records every message
    // it is shown.
    Sitzung sitzung{Ordner::standard(tmp.pfad()), dialoge, [] { return testUhr(); }};
    // A new league made on the same day: the values conversion must not change.
    SkriptDialoge neuDialoge;
    Sitzung neuSitzung{Ordner::standard(tmp.pfad()), neuDialoge, [] { return testUhr(); }};
    // EXPECT_WIE_NEU compares against this. neuSitzung is declared first, so it is built before
    // the reference binds to its league.
    const LigaDaten& neu = neuSitzung.liga();
    // The old file, which a conversion rewrites in place.
    std::filesystem::path pfad = tmp / "Alt.Lga";
};

// The field has exactly the bytes of a new league.
#define EXPECT_WIE_NEU(feld) EXPECT_EQ(0, std::memcmp(&liga.feld, &neu.feld, sizeof liga.feld)) << #feld

void teamsSchreiben(AltDatei& d)
{
    // Team 3 lies on a background of noise: bytes not read must stay unseen.
    d.fuelle(teamAlt(3, 0), 3024, kRauschen);
    // Only team 3 and team 16 are written; team 1 stays all zero, so its name must come out empty.
    d.text(teamAlt(3, 0), "TTC \xD6hringen");
    // The long name stored in the old file is not taken; NameLang is expected to equal the short
    // name.
    d.text(teamAlt(3, 21), "Falscher Langname");
    d.byte(teamAlt(3, 57), 2);
    d.byte(teamAlt(3, 58), 5);
    d.byte(teamAlt(3, 59), 2);
    d.text(teamAlt(3, 60), "III/6");
    // Kader slots are 9 bytes from field 58, so slot 30 lies at 58+29*9. Slots 31 to 40 must still
    // come out 0.
    d.byte(teamAlt(3, 58 + 29 * 9), 250);
    d.byte(teamAlt(3, 328), 5);
    d.byte(teamAlt(3, 329), 1);
    // Stat lists start at 328, 60 bytes each, 2 bytes per entry: list 2, slot 30 lies at
    // 328+60+58.
    d.byte(teamAlt(3, 328 + 60 + 29 * 2), 250);
    d.byte(teamAlt(3, 328 + 120 + 29 * 2), 7);
    d.byte(teamAlt(3, 508), 1);
    d.byte(teamAlt(3, 509), 0);
    d.byte(teamAlt(3, 510), 1);
    // Addresses are 301 bytes each from 511; address 6's Email lies at 511+5*301+182.
    d.text(teamAlt(3, 511), "M\xFCller");
    d.text(teamAlt(3, 511 + 233), "0711-1");
    d.text(teamAlt(3, 511 + 5 * 301 + 182), "a@b.de");
    d.text(teamAlt(3, 2317), "19:30");
    d.byte(teamAlt(3, 2329), 3);
    d.text(teamAlt(3, 2331), "Wei\xDF");
    // Blocked names are 21 bytes each from 2347; this is entry 10.
    d.text(teamAlt(3, 2347 + 9 * 21), "Gesperrter");
    d.text(teamAlt(3, 2640), "www.ttc.de");
    d.byte(teamAlt(3, 2721), 1);
    d.setze<std::int32_t>(teamAlt(3, 2724), 123456);
    // Old bytes 3016 and 3017 become TeamByte3160 and TeamByte3161.
    d.byte(teamAlt(3, 3016), 0x2A);
    d.byte(teamAlt(3, 3017), 1);

    d.text(teamAlt(16, 0), "Letzter");
    d.byte(teamAlt(16, 57), 1);
}

void spielerSchreiben(AltDatei& d, const Format& f)
{
    d.text(spielerAlt(1, 0), "01.02.1990");
    d.text(spielerAlt(1, 11), "Sch\xE4"
                              "fer");
    d.text(spielerAlt(1, 37), "J\xF6rg");
    d.text(spielerAlt(1, 63), "N-17");
    d.byte(spielerAlt(1, 79), 1);
    d.byte(spielerAlt(1, 87), 1);
    if (f.hes)
        d.byte(spielerAlt(1, 88), 1);
    // In the formats without HES the low byte (6) lies where HES is now.
    d.setze<std::int16_t>(spielerAlt(1, f.hes ? 90 : 88), -250);
    d.setze<std::int32_t>(spielerAlt(1, 92), 77);
    // Player 250 shows the last record is read; player 251 must stay empty.
    d.text(spielerAlt(250, 11), "Zweihundertf\xFCnfzig");
}

void paarungenSchreiben(AltDatei& d, const Format& f)
{
    // Round 2 match 140 is the record just before the base data, so a wrong record size or count
    // would read it from the wrong place.
    const auto at = [&](std::size_t feld) { return paarungAlt(f, 2, 140, feld); };
    // Noise across the whole record shows that fields not read never reach the converted league.
    d.fuelle(at(0), f.paarung, kRauschen);
    d.byte(at(0), 3);
    d.byte(at(1), 16);
    d.text(at(2), "13.12.2008");
    d.text(at(13), "19:30");
    // Candidates take 1 byte each: home from 19 to 48, guest from 49 to 78, so index 30 is at 48
    // and at 78.
    d.byte(at(19), 5);
    d.byte(at(48), 250);
    d.byte(at(49), 7);
    d.byte(at(78), 9);
    // Singles from 79, home 1 at 79 and guest 6 at 90. Doubles from 91, pairs of two, home [1][1]
    // at 91 and guest [3][2] at 102.
    d.byte(at(79), 5);
    d.byte(at(90), 9);
    d.byte(at(91), 5);
    d.byte(at(102), 9);
    // Results from 103 (Ergebnis[20] at 122), then sets from 123, 5 per game, so Saetze[20][5]
    // sits at 123+99 = 222.
    d.byte(at(103), 1);
    d.byte(at(122), 6);
    d.setze<std::int8_t>(at(123), 11);
    d.setze<std::int8_t>(at(222), -11);
    // Status, points, sets, Kampflos, Verlegt and Abgebrochen follow one byte each, from 223 to
    // 230.
    d.byte(at(223), 0);
    d.byte(at(224), 9);
    d.byte(at(225), 7);
    d.byte(at(226), 30);
    d.byte(at(227), 25);
    d.byte(at(228), 2);
    d.byte(at(229), 1);
    d.byte(at(230), 1);
    d.byte(at(f.doppelKampflos), 4);
    // Clears the noise so that SpielKampflos entries 2 to 19 read 0; entries 1 and 20 are set at
    // +1 and +20.
    d.fuelle(at(f.doppelKampflos + 1), 20, 0);
    d.byte(at(f.doppelKampflos + 1), 1);
    d.byte(at(f.doppelKampflos + 20), 1);
    d.text(at(f.spielNr), "123");
    d.byte(at(f.system), 7);
    // 39795.8125 is 13.12.2008 at 19:30, because 0.8125 of 24 hours is 19.5 hours.
    d.setze(at(f.spielbeginn), 39795.8125);
    d.setze(at(f.spielbeginn + 8), 39795.9);
    d.byte(at(f.trikots), 1);
    d.byte(at(f.trikots + 1), 0);
    d.byte(at(f.trikots + 2), 1);
    d.byte(at(f.trikots + 3), 1);
    for (unsigned i = 0; i < 16; ++i)
        d.byte(at(f.altWerte + i), 0xA0 + i);
    d.setze(at(f.altWerte + 16), 39800.5);
    d.text(at(f.akzeptiert), "Heim ok");
    d.text(at(f.akzeptiert + 31), "Gast ok");
    if (f.unterschriftSR)
        d.text(at(f.unterschriftSR), "Schiri");

    // The first record checks the start of the fixture area, with System at each format's own
    // offset.
    d.byte(paarungAlt(f, 1, 1, 0), 16);
    d.byte(paarungAlt(f, 1, 1, 1), 3);
    d.byte(paarungAlt(f, 1, 1, f.system), 2);
}

void basisdatenSchreiben(AltDatei& d, const Format& f)
{
// Places each field by its offset in the current LigaDaten, passed through basisAlt.
#define BASIS(feld) basisAlt(f, offsetof(LigaDaten, feld))
    // Noise over the base data: any field that must come out as in a new league shows it was not
    // read.
    d.fuelle(f.basis, 6792, kRauschen);
    d.text(BASIS(Staffelleiter) + offsetof(Anschrift, Name), "Leiter");
    d.text(BASIS(Staffelleiter) + offsetof(Anschrift, Bank), "Volksbank");
    d.text(BASIS(Region), "W\xFCrttemberg");
    d.text(BASIS(Liga), "Bezirksliga");
    d.setze<std::int32_t>(BASIS(Saison), 2008);
    d.byte(BASIS(MinEinzel), 6);
    d.byte(BASIS(SpielSystem), 4);
    d.byte(BASIS(LigaByte228079), 9);
    d.byte(BASIS(MinDoppelR), 2);
    d.byte(BASIS(VarSysteme) + 19, 1);
    d.text(BASIS(Kurzname), "AltLiga");
    // 96 bytes fill 8 rows of 12, yet row 7 must still come out as in a new league.
    d.fuelle(BASIS(HTMLAuswahl), 96, 1);
    d.byte(BASIS(AutoVollStandard), 0);
    // Written here but expected unchanged: this flag is not taken from old files.
    d.byte(BASIS(FreiReihenfolgeStandard), 1);
    d.text(BASIS(Homepage), "www.liga.de");
    // AltListe entries are 79 bytes apart; this is entry 20.
    d.text(BASIS(AltListe) + 19 * 79, "Alt 20");
    d.text(BASIS(Paarungsmatrix), "Eigene");
    d.byte(BASIS(TabSort), 8);
    d.setze<std::int32_t>(BASIS(QuotientBasis), 1000);
    d.byte(BASIS(SpielNummern), 1);
    d.text(BASIS(SpielNrPrefix), "NR");
    d.text(BASIS(Gebuehr), "25,00");
    // Termine entries are 56 bytes; entry 60 has Art at +0, Von at +8, Bis at +16 and Bezeichnung
    // at +24.
    const std::size_t termin60 = BASIS(Termine) + 59 * 56;
    d.byte(termin60, 1);
    d.setze(termin60 + 8, 40000.0);
    d.setze(termin60 + 16, 40007.0);
    d.text(termin60 + 24, "Ferien");
    d.text(BASIS(MySQLStaffelId), "M17");
    d.text(BASIS(AnschriftArten) + 5 * 31, "Kasse");
    d.byte(BASIS(PaarungenJeRunde), 140);
    d.byte(BASIS(ErgebEingabeSaetze), 1);
    // All three are set, but only TeamsCheck[1] is expected to carry over.
    d.fuelle(BASIS(TeamsCheck), 3, 1);
    d.text(BASIS(Inhaber), "Inh");
    d.byte(BASIS(PDFKopfIndividuell), 1);
    d.byte(BASIS(IstLive), 1);
    d.setze<std::int32_t>(BASIS(LiveStaffelId), 4711);
#undef BASIS
}

AltDatei beispielDatei(const Format& f)
{
    // Starting from the zeroed file, each part is written over its own range.
    AltDatei d(f.satz);
    teamsSchreiben(d);
    spielerSchreiben(d, f);
    paarungenSchreiben(d, f);
    basisdatenSchreiben(d, f);
    return d;
}

class KonvertierungFormat : public Konvertierung, public ::testing::WithParamInterface<Format> { };

TEST_P(KonvertierungFormat, FragtUndSchreibtAktuelleDatei)
{
    test::dateiSchreiben(pfad, beispielDatei(GetParam()).bytes);
    // The scripted answer to the one conversion question.
    dialoge.antworte(Antwort::Ja);

    ASSERT_TRUE(konvertiere());

    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_EQ(dialoge.meldungen[0].art, SkriptDialoge::Art::JaNein);
    EXPECT_EQ(dialoge.meldungen[0].text, frage(GetParam().zeile));
    const std::string datei = test::dateiLesen(pfad);
    // The converted file is exactly kLigaGroesse bytes and equals the LigaDaten image the session
    // holds.
    EXPECT_EQ(datei.size(), kLigaGroesse);
    EXPECT_TRUE(datei == bytesVon(sitzung.liga())) << "die Datei ist nicht das Abbild des Satzes";
    EXPECT_TRUE(istAktuelleLigaDatei(pfad));
}

TEST_P(KonvertierungFormat, TeamsBleibenAufIhrenPlaetzen)
{
    test::dateiSchreiben(pfad, beispielDatei(GetParam()).bytes);
    // Wishes of the league open before must not end up in the converted one.
    ligaEinrichten(sitzung).Teams[3].Wuensche[1].setzen("Vorher");
    ligaEinrichten(sitzung).Teams[3].TermineAblehnen[1][1] = Datum::ausTag(2020, 1, 1);
    dialoge.antworte(Antwort::Ja);
    ASSERT_TRUE(konvertiere());
    const LigaDaten& liga = sitzung.liga();

    // Team 1 was all zero in the old file.
    EXPECT_TRUE(liga.Teams[1].Name.leer());
    EXPECT_EQ(liga.Teams[16].Name.text(), "Letzter");
    EXPECT_EQ(liga.Teams[16].NameLang.text(), "Letzter");

    const TeamEintrag& t = liga.Teams[3];
    EXPECT_EQ(t.Name.text(), "TTC Öhringen");
    EXPECT_EQ(t.NameLang.text(), "TTC Öhringen");
    EXPECT_EQ(t.TeamNr, 2);
    EXPECT_EQ(t.Kader[1].SpielerId, 5);
    EXPECT_EQ(t.Kader[1].Ersatz, 2);
    EXPECT_EQ(t.Kader[1].Position.text(), "III/6");
    EXPECT_EQ(t.Kader[30].SpielerId, 250);
    for (int k = 31; k <= 40; ++k)
        EXPECT_EQ(t.Kader[k].SpielerId, 0) << "Kaderplatz " << k;
    EXPECT_EQ(t.StatListen[1][1].SpielerId, 5);
    EXPECT_EQ(t.StatListen[1][1].Angehakt, 1);
    EXPECT_EQ(t.StatListen[2][30].SpielerId, 250);
    EXPECT_EQ(t.StatListen[3][30].SpielerId, 7);
    for (int l = 1; l <= 3; ++l)
        EXPECT_EQ(t.StatListen[l][31].SpielerId, 0) << "Liste " << l;
    EXPECT_EQ(t.StatListeAktiv[1], 1);
    EXPECT_EQ(t.StatListeAktiv[2], 0);
    EXPECT_EQ(t.StatListeAktiv[3], 1);
    EXPECT_EQ(t.Anschriften[1].Name.text(), "Müller");
    EXPECT_EQ(t.Anschriften[1].Dienst.text(), "0711-1");
    EXPECT_EQ(t.Anschriften[6].Email.text(), "a@b.de");
    EXPECT_EQ(t.Zeit.text(), "19:30");
    EXPECT_EQ(t.Spieltag, 3);
    EXPECT_EQ(t.Ballfarbe.text(), "Weiß");
    EXPECT_EQ(t.Sperrliste[10].text(), "Gesperrter");
    EXPECT_EQ(t.Internet.text(), "www.ttc.de");
    EXPECT_EQ(t.VerlegBefreit, 1);
    EXPECT_EQ(t.TeamZusatz, 123456);
    EXPECT_EQ(t.TeamByte3160, 0x2A);
    EXPECT_EQ(t.TeamByte3161, 1);

    // The old bank fields and the bytes between TeamZusatz and TeamByte3160 are not read.
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE("Anschrift " + std::to_string(k));
        EXPECT_WIE_NEU(Teams[3].Anschriften[k].BLZ);
        EXPECT_WIE_NEU(Teams[3].Anschriften[k].KontoNr);
        EXPECT_WIE_NEU(Teams[3].Anschriften[k].Bank);
    }
    EXPECT_WIE_NEU(Teams[3].Wuensche);
    EXPECT_WIE_NEU(Teams[3].TermineAblehnen);
}

TEST_P(KonvertierungFormat, SpielerMitVereinswechselUndHES)
{
    test::dateiSchreiben(pfad, beispielDatei(GetParam()).bytes);
    // A new league keeps HES; the league open before had it set.
    ligaEinrichten(sitzung).Spieler[1].HES = 1;
    ligaEinrichten(sitzung).Spieler[2].HES = 1;
    dialoge.antworte(Antwort::Ja);
    ASSERT_TRUE(konvertiere());
    const LigaDaten& liga = sitzung.liga();

    const SpielerEintrag& s = liga.Spieler[1];
    EXPECT_EQ(s.GebDatum.text(), "01.02.1990");
    EXPECT_EQ(s.Nachname.text(), "Schäfer");
    EXPECT_EQ(s.Vorname.text(), "Jörg");
    EXPECT_EQ(s.SpielerNr.text(), "N-17");
    EXPECT_EQ(s.Jugend, 1);
    EXPECT_EQ(s.JuFo, 1);
    // HES comes over only from V80. V60 and V70 give 0, although byte 88 holds the low byte of
    // -250 there.
    EXPECT_EQ(s.HES, GetParam().hes ? 1 : 0);
    // Player 2 had HES set before the conversion; it must come out 0.
    EXPECT_EQ(liga.Spieler[2].HES, 0);
    EXPECT_EQ(s.VereinsWechsel, -250);
    EXPECT_EQ(s.SpielerZusatz, 77);
    EXPECT_EQ(liga.Spieler[250].Nachname.text(), "Zweihundertfünfzig");
    EXPECT_TRUE(liga.Spieler[251].Nachname.leer());
}

TEST_P(KonvertierungFormat, PaarungenMitIhremLayout)
{
    const Format& f = GetParam();
    test::dateiSchreiben(pfad, beispielDatei(f).bytes);
    // Values of the league that was open before.
    ligaEinrichten(sitzung).Paarungen[2][140].SpielAufgegeben[3] = 1;
    ligaEinrichten(sitzung).Paarungen[2][140].UnterschriftSR.setzen("Vorher");
    ligaEinrichten(sitzung).Paarungen[2][140].HeimrechtGetauscht = 1;
    ligaEinrichten(sitzung).Paarungen[2][140].UnterschriftHeim.setzen("Vorher");
    dialoge.antworte(Antwort::Ja);
    ASSERT_TRUE(konvertiere());
    const LigaDaten& liga = sitzung.liga();

    EXPECT_EQ(liga.Paarungen[1][1].Heim, 16);
    EXPECT_EQ(liga.Paarungen[1][1].Gast, 3);
    EXPECT_EQ(liga.Paarungen[1][1].System, 2);

    const PaarungEintrag& p = liga.Paarungen[2][140];
    EXPECT_EQ(p.Heim, 3);
    EXPECT_EQ(p.Gast, 16);
    EXPECT_EQ(p.Datum.text(), "13.12.2008");
    EXPECT_EQ(p.Zeit.text(), "19:30");
    EXPECT_EQ(p.KandidatenHeim[1], 5);
    EXPECT_EQ(p.KandidatenHeim[30], 250);
    EXPECT_EQ(p.KandidatenGast[1], 7);
    EXPECT_EQ(p.KandidatenGast[30], 9);
    for (int k = 31; k <= 40; ++k) {
        EXPECT_EQ(p.KandidatenHeim[k], 0) << "Kandidat " << k;
        EXPECT_EQ(p.KandidatenGast[k], 0) << "Kandidat " << k;
    }
    EXPECT_EQ(p.EinzelHeim[1], 5);
    EXPECT_EQ(p.EinzelGast[6], 9);
    EXPECT_EQ(p.DoppelHeim[1][1], 5);
    EXPECT_EQ(p.DoppelGast[3][2], 9);
    EXPECT_EQ(p.Ergebnis[1], 1);
    EXPECT_EQ(p.Ergebnis[20], 6);
    EXPECT_EQ(p.Saetze[1][1], 11);
    EXPECT_EQ(p.Saetze[20][5], -11);
    EXPECT_EQ(p.Status, 0);
    EXPECT_EQ(p.PunkteHeim, 9);
    EXPECT_EQ(p.PunkteGast, 7);
    EXPECT_EQ(p.SaetzeHeim, 30);
    EXPECT_EQ(p.SaetzeGast, 25);
    EXPECT_EQ(p.Kampflos, 2);
    EXPECT_EQ(p.Verlegt, 1);
    EXPECT_EQ(p.Abgebrochen, 1);
    EXPECT_EQ(p.DoppelKampflos, 4);
    EXPECT_EQ(p.SpielKampflos[1], 1);
    EXPECT_EQ(p.SpielKampflos[2], 0);
    EXPECT_EQ(p.SpielKampflos[20], 1);
    EXPECT_EQ(p.SpielNr.text(), "123");
    EXPECT_EQ(p.System, 7);
    EXPECT_EQ(p.Spielbeginn.tage, 39795.8125);
    EXPECT_EQ(p.Spielende.tage, 39795.9);
    EXPECT_EQ(p.TrikotsHeim, 1);
    EXPECT_EQ(p.TrikotsGast, 0);
    EXPECT_EQ(p.Banden, 1);
    EXPECT_EQ(p.Zaehlgeraete, 1);
    EXPECT_EQ(p.AltWerte[1][1], 0xA0);
    EXPECT_EQ(p.AltWerte[2][8], 0xAF);
    EXPECT_EQ(p.Bestaetigt.tage, 39800.5);
    EXPECT_EQ(p.AkzeptiertHeim.text(), "Heim ok");
    EXPECT_EQ(p.AkzeptiertGast.text(), "Gast ok");
    // V60 has no referee signature, so it stays empty.
    EXPECT_EQ(p.UnterschriftSR.text(), f.unterschriftSR ? "Schiri" : "");
    for (int k = 1; k <= 20; ++k)
        EXPECT_EQ(p.SpielAufgegeben[k], 0) << "Spiel " << k;

    // These fields do not exist in the old formats and keep the values of a new league.
    EXPECT_WIE_NEU(Paarungen[2][140].VerlegtOhneDatum);
    EXPECT_WIE_NEU(Paarungen[2][140].HeimrechtGetauscht);
    EXPECT_WIE_NEU(Paarungen[2][140].HalleGewechselt);
    EXPECT_WIE_NEU(Paarungen[2][140].NichtAngetreten);
    EXPECT_WIE_NEU(Paarungen[2][140].Umgewertet);
    EXPECT_WIE_NEU(Paarungen[2][140].reserviert256);
    EXPECT_WIE_NEU(Paarungen[2][140].UnterschriftHeim);
    EXPECT_WIE_NEU(Paarungen[2][140].UnterschriftGast);
    EXPECT_WIE_NEU(Paarungen[2][140].fuellung303);
    EXPECT_WIE_NEU(Paarungen[2][140].fuellung324);
    EXPECT_WIE_NEU(Paarungen[2][140].fuellung507);
}

TEST_P(KonvertierungFormat, EinKurznameDerAusDemOrdnerFuehrtWirdErsetzt)
{
    AltDatei d = beispielDatei(GetParam());
    const Format& f = GetParam();
    // A short name that climbs out of the folder is replaced by the name of the file without its
    // extension, Alt from Alt.Lga.
    d.text(basisAlt(f, offsetof(LigaDaten, Kurzname)), "../../x");
    test::dateiSchreiben(pfad, d.bytes);
    dialoge.antworte(Antwort::Ja);
    ASSERT_TRUE(konvertiere());
    EXPECT_EQ(sitzung.liga().Kurzname.text(), "Alt") << "the file's own name";
}

TEST_P(KonvertierungFormat, Basisdaten)
{
    test::dateiSchreiben(pfad, beispielDatei(GetParam()).bytes);
    dialoge.antworte(Antwort::Ja);
    ASSERT_TRUE(konvertiere());
    const LigaDaten& liga = sitzung.liga();

    EXPECT_EQ(liga.Staffelleiter.Name.text(), "Leiter");
    EXPECT_EQ(liga.Staffelleiter.Bank.text(), "Volksbank");
    EXPECT_EQ(liga.Region.text(), "Württemberg");
    EXPECT_EQ(liga.Liga.text(), "Bezirksliga");
    EXPECT_EQ(liga.Saison, 2008);
    EXPECT_EQ(liga.MinEinzel, 6);
    EXPECT_EQ(liga.SpielSystem, 4);
    EXPECT_EQ(liga.LigaByte228079, 9);
    EXPECT_EQ(liga.MinDoppelR, 2);
    EXPECT_EQ(liga.VarSysteme[20], 1);
    EXPECT_EQ(liga.Kurzname.text(), "AltLiga");
    // Row 7 is skipped here and checked below against a new league.
    for (int zeile = 1; zeile <= 8; ++zeile) {
        if (zeile == 7)
            continue;
        for (int spalte = 1; spalte <= 12; ++spalte)
            EXPECT_EQ(liga.HTMLAuswahl[zeile][spalte], 1) << "HTMLAuswahl " << zeile << "/" << spalte;
    }
    EXPECT_WIE_NEU(HTMLAuswahl[7]);
    EXPECT_EQ(liga.AutoVollStandard, 0);
    EXPECT_EQ(liga.Homepage.text(), "www.liga.de");
    EXPECT_EQ(liga.AltListe[20].Text1.text(), "Alt 20");
    EXPECT_EQ(liga.Paarungsmatrix.text(), "Eigene");
    EXPECT_EQ(liga.TabSort, 8);
    EXPECT_EQ(liga.QuotientBasis, 1000);
    EXPECT_EQ(liga.SpielNummern, 1);
    EXPECT_EQ(liga.SpielNrPrefix.text(), "NR");
    EXPECT_EQ(liga.Gebuehr.text(), "25,00");
    EXPECT_EQ(liga.Termine[60].Art, 1);
    EXPECT_EQ(liga.Termine[60].Von.tage, 40000.0);
    EXPECT_EQ(liga.Termine[60].Bis.tage, 40007.0);
    EXPECT_EQ(liga.Termine[60].Bezeichnung.text(), "Ferien");
    EXPECT_EQ(liga.MySQLStaffelId.text(), "M17");
    EXPECT_EQ(liga.AnschriftArten[6].text(), "Kasse");
    EXPECT_EQ(liga.PaarungenJeRunde, 140);
    EXPECT_EQ(liga.ErgebEingabeSaetze, 1);
    EXPECT_EQ(liga.TeamsCheck[1], 1);
    EXPECT_EQ(liga.Inhaber.text(), "Inh");
    EXPECT_EQ(liga.PDFKopfIndividuell, 1);
    EXPECT_EQ(liga.IstLive, 1);
    EXPECT_EQ(liga.LiveStaffelId, 4711);

    // Everything else keeps the values of a new league.
    EXPECT_WIE_NEU(FreiReihenfolgeStandard);
    EXPECT_WIE_NEU(Farben);
    EXPECT_WIE_NEU(HTMLLink);
    EXPECT_WIE_NEU(HTMLScript);
    EXPECT_WIE_NEU(HTMLLinkBezeichnung);
    EXPECT_WIE_NEU(HTMLLinkAdresse);
    EXPECT_WIE_NEU(WordTemplate);
    EXPECT_WIE_NEU(WordBriefkopf);
    EXPECT_WIE_NEU(WordAnzeigen);
    EXPECT_WIE_NEU(WordTemplatePfad);
    EXPECT_WIE_NEU(QuittungText);
    EXPECT_WIE_NEU(QuittungText2);
    EXPECT_WIE_NEU(QuittungEuro);
    EXPECT_WIE_NEU(QuittungCent);
    EXPECT_WIE_NEU(QuittungDatum);
    EXPECT_WIE_NEU(ErsatzPktNichtWerten);
    EXPECT_WIE_NEU(TeamsCheck[2]);
    EXPECT_WIE_NEU(TeamsCheck[3]);
    EXPECT_WIE_NEU(LigaByte234080);
    EXPECT_WIE_NEU(PDFKopf);
    EXPECT_WIE_NEU(PDFKopf2);
    EXPECT_WIE_NEU(QuotErfolg);
    EXPECT_WIE_NEU(QuotSieg);
    EXPECT_WIE_NEU(QuotPos);
    EXPECT_WIE_NEU(reserviert233738);
    EXPECT_WIE_NEU(reserviert234440);
    // Padding is never read.
    EXPECT_WIE_NEU(fuellung228071);
    EXPECT_WIE_NEU(fuellung229925);
    EXPECT_WIE_NEU(fuellung229965);
    EXPECT_WIE_NEU(Termine[60].fuellung1);
    EXPECT_WIE_NEU(Termine[60].fuellung55);
    EXPECT_WIE_NEU(fuellung233339);
    EXPECT_WIE_NEU(fuellung233874);
    EXPECT_WIE_NEU(fuellung234401);
    EXPECT_WIE_NEU(fuellung234433);
}

// Runs every format test once per format, named V60, V70 and V80.
INSTANTIATE_TEST_SUITE_P(KonvertAlteFormate, KonvertierungFormat, ::testing::Values(k60, k70, k80),
    [](const auto& format) { return std::string(format.param.name); });

TEST_F(Konvertierung, NeinLaesstDieDateiUnveraendertUndSetztZurueck)
{
    const std::string alt = beispielDatei(k70).bytes;
    test::dateiSchreiben(pfad, alt);
    // Values of the open league that a refusal must not leave behind.
    ligaEinrichten(sitzung).Region.setzen("Vorher");
    ligaEinrichten(sitzung).Teams[1].Name.setzen("Vorher");
    ligaEinrichten(sitzung).Saison = 1999;
    ligaEinrichten(sitzung).Paarungen[1][1].Heim = 3;
    dialoge.antworte(Antwort::Nein);

    EXPECT_FALSE(konvertiere());

    EXPECT_EQ(dialoge.texte(), (std::vector<std::string>{frage(kZeile70), kNichtGeladen}));
    // The old file is still byte for byte what was written.
    EXPECT_TRUE(test::dateiLesen(pfad) == alt) << "die alte Datei wurde verändert";
    const LigaDaten& liga = sitzung.liga();
    // After a refusal the session holds a new league.
    EXPECT_EQ(liga.Saison, neu.Saison);
    EXPECT_TRUE(liga.Region.leer());
    EXPECT_TRUE(liga.Teams[1].Name.leer());
    EXPECT_EQ(liga.Paarungen[1][1].Heim, 0);
}

// Files the dispatcher must not take for an old league, and the edges it must take.
TEST_F(Konvertierung, ErkennungNachGroesseUndSaison)
{
    struct Fall {
        const char* name;
        std::size_t groesse;
        std::size_t saisonOffset;
        std::int32_t saison;
        std::string zeile;  // empty: the format message
    };
    // Detection checks a size window and the season at the format's offset. A season of 2499
    // passes; 2500 and 0 fail. V80 takes sizes from 228160 to 228999 but nothing short of a full
    // record, V70 takes sizes up to 218099 and V60 up to 207799. Older formats, the current size
    // and an empty file all give the format error.
    const std::vector<Fall> faelle = {
        {"8.0 mit Saison 2500", 228160, 211688, 2500, ""},
        {"8.0 mit Saison 0", 228160, 211688, 0, ""},
        {"8.0 mit Saison 2499", 228160, 211688, 2499, kZeile80},
        {"8.0 mit Rest bis zum Fensterende", 228999, 211688, 2008, kZeile80},
        {"8.0-Fenster, kürzer als ein Satz", 228100, 211688, 2008, ""},
        {"7.0 am Fensterende", 218099, 211688, 2008, kZeile70},
        {"knapp über dem 7.0-Fenster", 218100, 211688, 2008, ""},
        {"6.0 mit Saison 3000", 206856, 200488, 3000, ""},
        {"6.0 am Fensterende", 207799, 200488, 2008, kZeile60},
        {"5.0", 144800, 138436, 2005, ""},
        {"4.0", 107032, 101028, 2005, ""},
        {"3.0x", 54056, 52840, 2005, ""},
        {"3.40-3.45", 89856, 84628, 2005, ""},
        {"aktuelle Größe mit Saison 0", 244544, 228072, 0, ""},
        {"leere Datei", 0, 0, 0, ""},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        AltDatei d(fall.groesse);
        // A zero-size file gets no season, since writing 4 bytes into it would throw.
        if (fall.groesse > 0)
            d.setze(fall.saisonOffset, fall.saison);
        test::dateiSchreiben(pfad, d.bytes);
        // Clears the messages and answers of the previous case.
        dialoge.leeren();
        // Only cases that reach the question get an answer.
        if (!fall.zeile.empty())
            dialoge.antworte(Antwort::Nein);

        EXPECT_FALSE(konvertiere());

        const std::vector<std::string> erwartet = fall.zeile.empty()
                                                      ? std::vector<std::string>{kFormatFehler}
                                                      : std::vector<std::string>{frage(fall.zeile), kNichtGeladen};
        EXPECT_EQ(dialoge.texte(), erwartet);
        // In every case, the file is left exactly as written.
        EXPECT_TRUE(test::dateiLesen(pfad) == d.bytes);
    }
}

TEST_F(Konvertierung, FehlendeDateiIstKeinFormat)
{
    // No file was ever written, so the format error is shown and no file is created.
    EXPECT_FALSE(konvertiere());
    EXPECT_EQ(dialoge.texte(), std::vector<std::string>{kFormatFehler});
    EXPECT_FALSE(std::filesystem::exists(pfad));
}

}  // namespace
}  // namespace brax
