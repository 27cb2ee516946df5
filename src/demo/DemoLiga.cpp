/*
 * Builds a demo league in one pass of dokument().neuBeginnen: the record is cleared with
 * LigaLeeren, then base data and the league manager, the calendar, the clubs with their teams and
 * the fixture plan are filled in. Results are entered afterwards as a separate edit, once the
 * fixtures exist. One DemoZufall seeded from the options drives the random choices, so equal
 * options produce the same league.
 */
#include "demo/DemoLiga.h"

#include "core/Sitzung.h"
#include "core/Zuruecksetzen.h"
#include "demo/DemoErgebnisse.h"
#include "demo/DemoNamen.h"
#include "demo/DemoVereine.h"
#include "demo/DemoZufall.h"

namespace brax {

namespace {

void staffelleiter(LigaDaten& liga, DemoZufall& zufall)
{
    Anschrift& a = liga.Staffelleiter;
    a.Vorname.setzen(zufall.waehle(demo::vornamenMaennlich()));
    a.Name.setzen(zufall.waehle(demo::nachnamen()));
    a.Strasse.setzen(std::string(zufall.waehle(demo::strassen())) + " " + std::to_string(zufall.zahl(1, 60)));
    // Place, e-mail, bank code and bank are fixed texts; only street, street number, phone numbers
    // and account number are drawn.
    a.PlzOrt.setzen("82362 Weilheim-Ost");
    a.Telefon.setzen("0881 " + std::to_string(zufall.zahl(100000, 999999)));
    a.Mobil.setzen("0171 " + std::to_string(zufall.zahl(1000000, 9999999)));
    a.Email.setzen("staffelleiter@bezirk-oberland.example");
    a.BLZ.setzen("70350000");
    a.KontoNr.setzen(std::to_string(zufall.zahl(10000000, 99999999)));
    a.Bank.setzen("Kreissparkasse Oberland");
    // Inhaber reuses the names just drawn, so it must come after them.
    liga.Inhaber.setzen(a.Vorname.text() + " " + a.Name.text());
}

void grunddaten(LigaDaten& liga, DemoZufall& zufall, int system)
{
    static constexpr std::string_view klassen[] = {"Bezirksliga", "Bezirksklasse", "Kreisliga"};
    static constexpr std::string_view gruppen[] = {"Nord", "Süd", "Ost", "West"};
    liga.Region.setzen("Bezirk Oberland");
    liga.Liga.setzen(std::string(zufall.waehle(klassen)) + " Herren " + std::string(zufall.waehle(gruppen)));
    liga.Homepage.setzen("https://www.bezirk-oberland.example/tischtennis");
    liga.SpielSystem = static_cast<Byte>(system);
    liga.GebDatPflicht = 1;
    liga.ExtraQuotient = 2;  // "Bayrischer Quotient (9-6-4)"
    // The site shows every fixture and the reports page as well.
    liga.HTMLAuswahl[2][4] = 1;
    liga.HTMLAuswahl[2][8] = 1;
    liga.HTMLAuswahl[5][11] = 1;  // a page per player and per doubles pair
    liga.HTMLAuswahl[8][9] = 1;  // the whole site with cross tables
    liga.HTMLAuswahl[8][10] = 1;  // and the miscellaneous pages
    // Pages 1 to 8 of row 6 are switched on on top of the defaults the reset set.
    for (int seite = 1; seite <= 8; ++seite)
        liga.HTMLAuswahl[6][seite] = 1;
    liga.MinEinzel = 3;
    liga.MinDoppel = 2;
    liga.Farben[1].Platz1 = 1;
    liga.Farben[2].Platz1 = liga.Farben[2].Platz2 = 2;
    staffelleiter(liga, zufall);
}

}  // namespace

std::string demoOptionenMangel(const DemoOptionen& optionen)
{
    if (optionen.teams < 3 || optionen.teams > kTeams)
        return "Eine Demoliga hat 3 bis 16 Mannschaften.";
    // saison 0 passes and keeps the season LigaLeeren derived from today's date.
    if (optionen.saison != 0 && (optionen.saison < 1990 || optionen.saison > 2498))
        return "Die Saison muss ein Jahr zwischen 1990 und 2498 sein.";
    if (optionen.system < 1 || optionen.system > 20)
        return "Das Spielsystem ist eine Nummer des Katalogs (1 bis 20).";
    return {};
}

void demoLigaErzeugen(Sitzung& sitzung, const DemoOptionen& optionen, const Paarungsmatrix& matrix)
{
    // Every step below draws from this one generator in turn, so changing their order or adding
    // draws changes the league a seed gives.
    DemoZufall zufall(optionen.seed);
    sitzung.dokument().neuBeginnen([&](LigaDaten& liga) {
        LigaLeeren(liga, sitzung.jetzt(), sitzung.ordner);
        if (optionen.saison != 0)
            liga.Saison = optionen.saison;
        grunddaten(liga, zufall, optionen.system);
        demoKalender(liga);
        demo::vereineAnlegen(liga, zufall, optionen.teams);
        demoSpielplan(liga, matrix);
    });
    // Runs after neuBeginnen, on the finished fixture plan, through its own sitzung.bearbeiten.
    demo::ergebnisseEintragen(sitzung, zufall);
}

}  // namespace brax
