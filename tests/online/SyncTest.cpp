/*
 * Unit tests for the pure helpers behind sync, with no network or session. They parse group and
 * division lists from the service's "#" and "#*#" separated answers and judge a division by its
 * rights and file name. They also check the choice of start division and its display style, the
 * lock label, and the multipart upload texts.
 */
#include "online/Sync.h"

#include "online/SyncListen.h"
#include "online/SyncUpload.h"

#include <gtest/gtest.h>

namespace brax {
namespace {

// Builds one division's six fields, each after a "#*#": name, file, rights, id 9, then an online
// change one hour after the last sync.
std::string staffelFelder(const std::string& name, const std::string& datei, const std::string& rechte)
{
    return "#*#" + name + "#*#" + datei + "#*#" + rechte + "#*#9#*#01.01.2026 10:00#*#01.01.2026 09:00";
}

TEST(SyncListen, GroupListTakesEveryNameFollowedByAHash)
{
    // "#A#B#C" gives A and B, because C has no closing hash. An answer that does not start with a
    // hash, or an empty one, gives no list at all, while "#" gives an empty list.
    EXPECT_EQ(gruppenLesen("#A#B#C"), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(gruppenLesen("#Baden#Württemberg#"), (std::vector<std::string>{"Baden", "Württemberg"}));
    EXPECT_EQ(gruppenLesen("#"), std::vector<std::string>{});
    EXPECT_EQ(gruppenLesen("#C"), std::vector<std::string>{});
    EXPECT_FALSE(gruppenLesen("Datenbankfehler#A#"));
    EXPECT_FALSE(gruppenLesen(""));
}

TEST(SyncListen, DivisionListComesInGroupsOfSix)
{
    // After the session number 42 come two divisions of six fields each.
    const std::string zwei = "#*#42" + staffelFelder("Kreisliga", "Kreis", "100") + staffelFelder("Bezirk", "Bez", "5");
    const auto liste = staffelListeLesen(zwei);
    ASSERT_TRUE(liste);
    EXPECT_EQ(liste->Sitzung, 42);
    ASSERT_EQ(liste->Staffeln.size(), 2u);
    const StaffelEintrag& e = liste->Staffeln[1];
    EXPECT_EQ(e.Name, "Bezirk");
    EXPECT_EQ(e.Datei, "Bez");
    EXPECT_EQ(e.Rechte, 5);
    EXPECT_EQ(e.StaffelID, "9");
    EXPECT_EQ(e.Nutzeraenderung, "01.01.2026 10:00");
    EXPECT_EQ(e.Abgleich, "01.01.2026 09:00");

    const auto keine = staffelListeLesen("#*#7");
    ASSERT_TRUE(keine);
    EXPECT_EQ(keine->Sitzung, 7);
    EXPECT_TRUE(keine->Staffeln.empty());

    // One part too many or too few, a login number that is no number.
    EXPECT_FALSE(staffelListeLesen(zwei + "#*#x"));
    // Only five fields follow the session number, too few for one division.
    EXPECT_FALSE(staffelListeLesen("#*#42#*#a#*#b#*#100#*#9#*#t"));
    EXPECT_FALSE(staffelListeLesen("#*#abc" + staffelFelder("K", "K", "100")));
    EXPECT_FALSE(staffelListeLesen("Passwort falsch"));
}

TEST(SyncListen, RightsAndFileNameDecideWhetherADivisionCanBeSynchronised)
{
    struct Fall {
        int rechte;
        std::string datei;
        std::string status;
        Farbe farbe;
        bool abgleichbar;
    } faelle[] = {
        {50, "Kreis", "Sie haben keine Staffelleiterberechtigung für diese Staffel", Farbe::Rot, false},
        {0, "Kreis", "Sie haben keine Staffelleiterberechtigung für diese Staffel", Farbe::Rot, false},
        {100, "kreis", "Die Scorbex-Staffel ist mit Ihrer BRAX-Staffel nicht kompatibel", Farbe::Rot, false},
        {100, "Kreis ", "Die Scorbex-Staffel ist mit Ihrer BRAX-Staffel nicht kompatibel", Farbe::Rot, false},
        {100, "Kreis", "Die Daten können jetzt synchronisiert werden", Farbe::Gruen, true},
    };
    for (const Fall& f : faelle) {
        // Rights below 100 give the permission message. A file name not exactly equal to "Kreis",
        // even by case or a trailing space, gives the incompatible message. Only the remaining
        // case is green and synchronisable.
        StaffelEintrag e{"Name", f.datei, f.rechte, "9", "02.01.2026 10:00:00", "01.01.2026 09:00:00"};
        const StaffelZustand z = staffelZustand(e, "Kreis");
        EXPECT_EQ(z.Status, f.status) << f.rechte << " " << f.datei;
        EXPECT_EQ(z.StatusFarbe, f.farbe) << f.rechte << " " << f.datei;
        EXPECT_EQ(z.Abgleichbar, f.abgleichbar) << f.rechte << " " << f.datei;
        // Times are filled only for synchronisable divisions, last sync first.
        EXPECT_EQ(z.Aenderungszeiten, f.abgleichbar ? "01.01.2026 09:00:00\r02.01.2026 10:00:00" : "");
    }
}

TEST(SyncListen, AnOnlineChangeSinceTheLastSynchronisationPresetsTheDownload)
{
    struct Fall {
        const char* nutzer;
        const char* abgleich;
        Richtung vorgabe;
    } faelle[] = {
        {"14.12.2026 10:00:00", "13.12.2026 20:00:00", Richtung::Holen},
        {"13.12.2026 20:00:00", "13.12.2026 20:00:00", Richtung::Holen},
        {"13.12.2026 19:59:59", "13.12.2026 20:00:00", Richtung::Schicken},
        // Compared as times, not as texts.
        {"02.01.2027 08:00:00", "30.12.2026 08:00:00", Richtung::Holen},
        {"9.1.2026 8:05", "10.01.2026", Richtung::Schicken},
        {"", "13.12.2026 20:00:00", Richtung::Schicken},
    };
    // Equal times preset fetching, and an empty online change presets sending. "9.1.2026 8:05"
    // against "10.01.2026" shows that unpadded dates and a missing time are still read as times.
    for (const Fall& f : faelle) {
        const StaffelEintrag e{"N", "K", 100, "1", f.nutzer, f.abgleich};
        EXPECT_EQ(staffelZustand(e, "K").Vorgabe, f.vorgabe) << f.nutzer << " / " << f.abgleich;
    }
}

TEST(SyncListen, StartSelectionStopsAtTheFirstManagedDivisionOfThisLeague)
{
    const auto staffel = [](int rechte, const char* datei) { return StaffelEintrag{"N", datei, rechte, "", "", ""}; };
    // The first entry with rights 100 and an exactly matching file name is index 2, not the later
    // duplicate at 3.
    EXPECT_EQ(
        startStaffel({staffel(0, "K"), staffel(100, "k"), staffel(100, "K"), staffel(100, "K"), staffel(5, "X")}, "K"),
        2u);
    // Without a match: the last division with any rights.
    EXPECT_EQ(startStaffel({staffel(10, "A"), staffel(100, "B"), staffel(0, "K")}, "K"), 1u);
    // Divisions that all have rights 0, and an empty list, both give index 0.
    EXPECT_EQ(startStaffel({staffel(0, "A"), staffel(0, "B")}, "K"), 0u);
    EXPECT_EQ(startStaffel({}, "K"), 0u);

    // Green and bold for managed and matching, black for managed but another file name, silver for
    // rights under 100.
    EXPECT_EQ(staffelStil(staffel(100, "K"), "K").farbe, Farbe::Gruen);
    EXPECT_TRUE(staffelStil(staffel(100, "K"), "K").fett);
    EXPECT_EQ(staffelStil(staffel(100, "k"), "K").farbe, Farbe::Schwarz);
    EXPECT_EQ(staffelStil(staffel(99, "K"), "K").farbe, Farbe::Silber);
}

TEST(SyncTexte, LockLabelShowsTheTimeOneHourAhead)
{
    // Datum counts days, so a time of day is added as minutes over 1440 or seconds over 86400. The
    // label adds one hour and drops seconds: 23:15 becomes 00:15, and 08:05:59.9 becomes 09:05.
    const double tag = Datum::ausTag(2026, 12, 13).tage;
    EXPECT_EQ(sperrText(Datum{tag + (23 * 60 + 15) / 1440.0}), "Die Online-Staffel ist bis 00:15 gesperrt !");
    EXPECT_EQ(sperrText(Datum{tag + (19 * 60 + 40) / 1440.0}), "Die Online-Staffel ist bis 20:40 gesperrt !");
    EXPECT_EQ(
        sperrText(Datum{tag + (8 * 3600 + 5 * 60 + 59.9) / 86400.0}), "Die Online-Staffel ist bis 09:05 gesperrt !");
}

TEST(SyncTexte, UploadBoundaryCarriesTheTimeToTheMillisecond)
{
    const double tag = Datum::ausTag(2026, 3, 7).tage;
    // After the dashes come day, month, two-digit year, hours, minutes, seconds and milliseconds:
    // 7 March 2026 09:04:05.123 gives 030726090405123.
    EXPECT_EQ(multipartGrenze(Datum{tag + (9 * 3600 + 4 * 60 + 5.123) / 86400.0}),
        "---------------------------030726090405123");
    // At 59.999 s the milliseconds are not rounded up into the next second, so the last moment of
    // 2009 stays in 2009.
    EXPECT_EQ(multipartGrenze(Datum{Datum::ausTag(2009, 12, 31).tage + (23 * 3600 + 59 * 60 + 59.999) / 86400.0}),
        "---------------------------123109235959999");
}

TEST(SyncTexte, UploadFileNameCannotBreakOutOfItsHeaderLine)
{
    // Quote, CR and LF in the file name become %22, %0D and %0A, so the name cannot end its quoted
    // filename parameter or start a new header line. A dummy form part always comes before the
    // file part.
    const std::string k = multipartKoerper("G", "/tmp/a\"b\r\nX: y.zip", "ZIP");
    EXPECT_EQ(k, "--G\r\nContent-Disposition: form-data; name=\"dummy\"\r\n\r\ndummy\r\n--G\r\n"
                 "Content-Disposition: form-data; name=\"LgaFilename\"; filename=\"/tmp/a%22b%0D%0AX: y.zip\"\r\n"
                 "Content-Type: application/x-zip-compressed\r\n\r\nZIP\r\n--G--\r\n");
}

}  // namespace
}  // namespace brax
