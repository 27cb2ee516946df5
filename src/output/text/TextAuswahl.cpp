/*
 * textStatistik renders one Intern catalogue row as plain text lines. It first looks the row up in
 * the catalogue panel for the current league and time. A row the panel lacks returns nothing; only
 * Spielplan also shows a message. Otherwise the row's parameters come from statistikAuftrag, and
 * the matching writer fills a TextBlatt whose lines are returned.
 */
#include "output/text/TextAuswahl.h"

#include "core/Dialoge.h"
#include "core/Sitzung.h"
#include "output/basis/StatistikAuftrag.h"
#include "output/text/TextAnschriften.h"
#include "output/text/TextAufstellungen.h"
#include "output/text/TextBilanzen.h"
#include "output/text/TextRangliste.h"
#include "output/text/TextSonstiges.h"
#include "output/text/TextSpielplan.h"
#include "output/text/TextTabelle.h"
#include "stats/Statistik.h"

namespace brax {

std::optional<std::vector<TextZeile>> textStatistik(Sitzung& sitzung, Statistikart art, int zeile)
{
    // Only rows the catalogue shows may be rendered (e.g. no quotient rows without ExtraQuotient).
    const KatalogPanel panel = katalogPanel(Ausgabeart::Intern, art, sitzung.liga(), sitzung.jetzt());
    const bool zeigt = panel.finden(zeile) != nullptr;
    TextBlatt blatt;
    // This runs, and the Statistik is built, before the switch, so it happens even for a row that
    // is then rejected.
    statistikStarten(sitzung);
    Statistik stat(sitzung);
    const StatistikAuftrag a = statistikAuftrag(art, zeile);
    switch (art) {
    case Statistikart::Tabelle:
        if (!zeigt)
            return std::nullopt;
        if (a.tabelle == Tabellenform::Tabelle)
            textTabelle(blatt, sitzung, stat, a.halbserie, a.ort);
        else
            textViererwertung(blatt, sitzung, stat, a.tabelle == Tabellenform::BesteVier);
        break;
    case Statistikart::Spielplan:
        if (!zeigt) {
            sitzung.dialoge().information("Es wurde keine Auswahl getroffen !");
            return std::nullopt;
        }
        textSpielplan(blatt, sitzung, a.halbserie, a.plan);
        break;
    case Statistikart::Einzel:
        if (!zeigt)
            return std::nullopt;
        textEinzelRangliste(blatt, sitzung, stat, a.halbserie, a.einzel);
        break;
    case Statistikart::Doppel:
        if (!zeigt)
            return std::nullopt;
        textDoppelRangliste(blatt, sitzung, stat, a.halbserie, a.nachDoppelnummer);
        break;
    case Statistikart::Anschriften:
        if (!zeigt)
            return std::nullopt;
        textAnschriften(blatt, sitzung, zeile);
        break;
    case Statistikart::Bilanzen:
        if (!zeigt)
            return std::nullopt;
        // Row 1 gives the whole roster and rows 6 and 7 give lists 2 and 3. Row 5 gives birth
        // dates; rows 2 to 4 give balances for the half the row maps to.
        if (zeile == 1 || zeile >= 6)
            textAufstellungen(blatt, sitzung, zeile == 1 ? 1 : zeile - 4);
        else if (zeile == 5)
            textKaderMitGeburtsdaten(blatt, sitzung);
        else
            textSpielerBilanzen(blatt, sitzung, stat, a.halbserie);
        break;
    case Statistikart::Sonstiges:
        if (!zeigt)
            return std::nullopt;
        // Row 9 is the average age; every other row number goes to textSpielerListe as it is.
        if (zeile == 9)
            textDurchschnittsalter(blatt, sitzung, stat);
        else
            textSpielerListe(blatt, sitzung, stat, zeile);
        break;
    // Every other statistic kind returns nothing.
    default: return std::nullopt;
    }
    return blatt.nehmen();
}

}  // namespace brax
