/*
 * Writes one half's fixture list as fixed-pitch text. It first collects the fixture numbers to
 * show, in number order or grouped by home team with 0 as a gap marker. It then writes one row per
 * fixture with the number, the date block and both teams. Unless the form is the blank Rahmenplan,
 * the row adds the result, and in the Rückrunde it also adds the first-leg result found by
 * searching the Hinrunde for the reversed pairing. Walkovers get a star and a closing footnote.
 */
#include "output/text/TextSpielplan.h"

#include "core/Datum.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "core/Text.h"
#include "systems/SystemKatalog.h"

#include <optional>
#include <vector>

namespace brax {

namespace {

// The result seen from the home side, or seen from the guest side when `getauscht`.
// Empty when there is none; `stern` tells whether it is a walkover.
std::string ergebnis(Sitzung& sitzung, const PaarungEintrag& p, bool getauscht, bool& stern)
{
    // Kampflos 1 gives the guest n points, 2 gives the home side n points and 3 gives 0:0. With n
    // = 9, Kampflos 1 yields "0:9*". Status 0 or 5 uses the entered points; any other case has no
    // result.
    stern = false;
    int heim = 0, gast = 0;
    if (p.Kampflos >= 1 && p.Kampflos <= 3) {
        const int n = p.Kampflos == 3 ? 0 : kampflosPunkte(sitzung.katalog, sitzung.liga(), p);
        heim = p.Kampflos == 2 ? n : 0;
        gast = p.Kampflos == 1 ? n : 0;
        stern = true;
    } else if (p.Status == 0 || p.Status == 5) {
        heim = p.PunkteHeim;
        gast = p.PunkteGast;
    } else {
        return {};
    }
    if (getauscht)
        std::swap(heim, gast);
    return std::to_string(heim) + ":" + std::to_string(gast) + (stern ? "*" : "");
}

std::string teamName(const LigaDaten& liga, int team)
{
    // Team numbers outside 1..kTeams, such as 0 for an empty side, give an empty name.
    if (team < 1 || team > kTeams)
        return {};
    return textTeamName(liga, team);
}

}  // namespace

void textSpielplan(TextBlatt& blatt, Sitzung& sitzung, Halbserie halbserie, Planform form)
{
    // Only the Rückrunde reads half 2; any other value, including the whole season, shows the
    // Hinrunde.
    const int half = halbserie == Halbserie::Rueckrunde ? 2 : 1;
    const LigaDaten& liga = sitzung.liga();
    const bool mitErgebnis = form != Planform::Rahmenplan;
    const bool nummern = liga.SpielNummern != 0;
    ligaKopf(blatt, liga);
    blatt.schrift("Arial", 12, true);
    blatt.leer();
    // For a season S the title reads S/S+1.
    blatt.zeile(std::string("    ") + (half == 1 ? "Hinrunde" : "Rückrunde") + "nspielplan "
                + std::to_string(liga.Saison) + "/" + std::to_string(liga.Saison + 1));
    blatt.leer();

    // The Rahmenplan is printed larger because it is meant to be filled in by hand.
    const int groesse = form == Planform::Rahmenplan ? 13 : 10;
    blatt.schrift("Courier New", groesse, true);
    std::string kopf = nummern ? "Nr      Tag Datum    Zeit  Heimverein               Gastverein             "
                               : " Nr Tag Datum    Zeit  Heimverein               Gastverein             ";
    if (mitErgebnis)
        kopf += "Ergebnis";
    blatt.zeile("    " + kopf);
    // The rule is 75 columns, plus 7 with a result column and 4 with fixture numbers, so 86 with
    // both.
    blatt.zeile("    " + std::string(75 + (mitErgebnis ? 7 : 0) + (nummern ? 4 : 0), '-'));
    blatt.schrift("Courier New", groesse);

    std::vector<int> folge;  // fixture numbers; 0 marks a gap between home teams
    // For each team in slot order, its home fixtures follow in number order. A 0 goes before every
    // team's group except the first, and teams with no home fixture add nothing.
    if (form == Planform::NachVereinen) {
        for (int team = 1; team <= kTeams; ++team) {
            bool erste = true;
            for (int nr = 1; nr <= kPaarungen; ++nr) {
                if (paarung(liga, half, nr).Heim != team)
                    continue;
                if (erste && !folge.empty())
                    folge.push_back(0);
                erste = false;
                folge.push_back(nr);
            }
        }
    } else {
        for (int nr = 1; nr <= kPaarungen; ++nr)
            if (paarung(liga, half, nr).Heim != 0)
                folge.push_back(nr);
    }

    bool sterne = false;
    // The last readable date; a fixture without a readable date neither resets it nor triggers a
    // separator.
    std::optional<Datum> vorher;
    for (const int nr : folge) {
        if (nr == 0) {
            blatt.leer();
            continue;
        }
        const PaarungEintrag& p = paarung(liga, half, nr);
        const std::optional<Datum> datum = Datum::lesen(p.Datum.text());
        if (form == Planform::Plan && datum && vorher) {
            // A new week starts when the weekday goes back or at least 7 days have passed.
            // Trennlinie 1 separates weeks and 2 separates months; other values never separate.
            const bool woche = datum->wochentag() < vorher->wochentag() || datum->tage - vorher->tage >= 7;
            if ((liga.Trennlinie == 1 && woche) || (liga.Trennlinie == 2 && datum->monat() != vorher->monat()))
                blatt.leer();
        }
        if (datum)
            vorher = datum;

        std::string z = "    ";
        if (nummern)
            z += auffuellen(liga.SpielNrPrefix.text() + p.SpielNr.text(), 7);
        else
            z += rechtsBuendig(std::to_string(nr + (half == 2 ? liga.PaarungenJeRunde : 0)), 3);
        const std::string zeit = p.Zeit.text();
        // Adds the blanks the time leaves free of six columns, so a five-character time adds one
        // blank.
        z += std::string(zeit.size() < 6 ? 6 - zeit.size() : 0, ' ');
        std::string block;
        if (form == Planform::Rahmenplan) {
            // Blanks to fill in, with the two-digit year of the half: the season year in the
            // Hinrunde and the next year in the Rückrunde.
            block = " __. __.__." + zweiZiffern(half == 1 ? liga.Saison : liga.Saison + 1) + " __:__ ";
        } else if (datum) {
            block = std::string(wochentagKurz(datum->wochentag())) + ". "
                    + zweiZiffern(static_cast<int>(datum->tagImMonat())) + "."
                    + zweiZiffern(static_cast<int>(datum->monat())) + "." + zweiZiffern(datum->jahr()) + " " + zeit;
        }
        z += auffuellen(block, 19);
        z += auffuellen(teamName(liga, p.Heim), 25) + auffuellen(teamName(liga, p.Gast), 25);
        if (mitErgebnis) {
            bool stern = false;
            std::string e = ergebnis(sitzung, p, false, stern);
            sterne = sterne || stern;
            // A plain result gets a trailing blank, so it is as wide as a starred walkover; for
            // example "3:5 " against "3:5*".
            if (!stern && !e.empty())
                e += " ";
            // A result shorter than three characters, which includes no result, becomes four
            // blanks.
            z += zeichenZahl(e) < 3 ? "    " : e;
            if (half == 2) {
                std::string hin;
                // Searches the Hinrunde for the pairing with home and guest swapped. With
                // getauscht set, its result reads from this row's home side; with no match the
                // cell stays "()".
                for (int k = 1; k <= kPaarungen; ++k) {
                    const PaarungEintrag& h = paarung(liga, 1, k);
                    if (h.Heim == p.Gast && h.Gast == p.Heim && h.Heim != 0) {
                        hin = ergebnis(sitzung, h, true, stern);
                        sterne = sterne || stern;
                        break;
                    }
                }
                z += "(" + hin + ")";
            }
        }
        blatt.zeile(z);
    }
    // The footnote appears when any shown result, including a first-leg one, was a walkover.
    if (sterne) {
        blatt.leer();
        blatt.zeile("        * Das Spiel wurde vom Staffelleiter kampflos gewertet");
    }
}

}  // namespace brax
