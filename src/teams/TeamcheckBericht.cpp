/*
 * Builds the team check report as a list of lines from the counters. The sections are: regular
 * players with missed matches, then substitutes, JES and SES with their appearances, the number of
 * fixtures per team in the chosen half, and each team's scheduling requests. Long dash lines
 * separate the player sections and short ones the team sections. teamcheckText joins the lines for
 * display.
 */
#include "teams/TeamcheckBericht.h"

#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "teams/Teamcheck.h"

namespace brax {

namespace {

using Zeilen = std::vector<std::string>;

bool benutzt(const LigaDaten& liga, std::size_t t)
{
    // A slot counts as used when its team name is not empty.
    return !liga.Teams[t].Name.leer();
}

std::string name(const SpielerEintrag& s)
{
    return s.Vorname.text() + " " + s.Nachname.text();
}

// The highest used team that holds the player as one of its own.
int stammTeam(const LigaDaten& liga, int spielerId)
{
    // Searches from the highest slot down and returns the first regular (Ersatz 0) entry found.
    for (std::size_t t = kTeams; t >= 1; --t)
        if (benutzt(liga, t))
            for (const KaderPlatz& p : liga.Teams[t].Kader)
                if (p.SpielerId == spielerId && p.Ersatz == 0)
                    return static_cast<int>(t);
    return 0;
}

void stammspieler(Zeilen& z, const LigaDaten& liga, const TeamcheckZaehler& c, int minimum)
{
    z.push_back("Folgende Stammspieler haben mehrere Spiele in Folge nicht gespielt :");
    z.emplace_back();
    for (std::size_t id = 1; id <= kSpieler; ++id) {
        const SpielerEintrag& s = liga.Spieler[id];
        // A free player slot has nobody to report.
        if (s.Nachname.leer() || s.Nachname.roh() == "Kampflos" || s.Reserve == 1 || s.JES == 1)
            continue;
        const int fehl = c.Fehlspiele[id];
        const PassDatum& fuenftes = c.FuenftesFehlspiel[id];
        // A player is listed when his count reaches the minimum or when he once reached five
        // misses. With minimum 3, a player at 2 is listed only if the fifth-miss date is set.
        if (fehl < minimum && !fuenftes.gesetzt)
            continue;
        std::string zeile = std::to_string(fehl) + " Spiele - " + name(s);
        if (const int t = stammTeam(liga, static_cast<int>(id)); t != 0)
            zeile += " (" + teamcheckLabel(liga, t) + ")";
        if (fuenftes.gesetzt)
            zeile += " [5. Spiel am " + fuenftes.text + "]";
        // Marks a player who once missed five in a row but whose current count is back below 5.
        if (fehl < 5 && fuenftes.gesetzt)
            zeile += " !!!";
        z.push_back(zeile);
    }
}

void trenner(Zeilen& z, const char* ueberschrift)
{
    // Two empty lines, 115 dashes, an empty line, the heading and another empty line.
    z.insert(z.end(), 2, std::string());
    z.push_back(std::string(115, '-'));
    z.emplace_back();
    z.push_back(ueberschrift);
    z.emplace_back();
}

enum class Ersatzart { Ersatz, JES, SES };

bool gehoertZu(const SpielerEintrag& s, Ersatzart art)
{
    switch (art) {
    // Youth players without a JES or SES flag belong to none of the three sections.
    case Ersatzart::Ersatz: return s.Jugend == 0 && s.JES == 0 && s.SES == 0 && s.Reserve == 0;
    case Ersatzart::JES: return s.JES == 1;
    case Ersatzart::SES: return s.SES == 1;
    }
    return false;
}

void ersatzspieler(Zeilen& z, const LigaDaten& liga, const TeamcheckZaehler& c, int minimum, Ersatzart art)
{
    for (std::size_t t = 1; t <= kTeams; ++t) {
        if (!benutzt(liga, t))
            continue;
        for (std::size_t k = 1; k <= kKaderPlaetze; ++k) {
            const Byte id = liga.Teams[t].Kader[k].SpielerId;
            const int anzahl = c.Einsaetze[t][k];
            const PassDatum& viertes = c.ViertesSpiel[t][k];
            // SES players are listed by their count alone.
            const bool genug = anzahl >= minimum || (art != Ersatzart::SES && viertes.gesetzt);
            if (id == 0 || !genug || !gehoertZu(liga.Spieler[id], art))
                continue;
            // "Spiel" for one appearance, "Spiele" for more.
            std::string zeile = std::to_string(anzahl) + " Spiel" + (anzahl > 1 ? "e" : "") + " - "
                                + name(liga.Spieler[id]) + " (" + teamcheckLabel(liga, static_cast<int>(t)) + ")";
            if (viertes.gesetzt)
                zeile += " [4. Spiel am " + viertes.text + "]";
            z.push_back(zeile);
        }
    }
}

void kurzerTrenner(Zeilen& z)
{
    z.emplace_back();
    // The short separator: an empty line, 89 dashes and an empty line.
    z.push_back(std::string(89, '-'));
    z.emplace_back();
}

void spieleProTeam(Zeilen& z, const LigaDaten& liga, int half)
{
    kurzerTrenner(z);
    z.push_back(" Spiele pro Team :");
    z.emplace_back();
    const auto& runde = liga.Paarungen[static_cast<std::size_t>(half)];
    for (std::size_t t = 1; t <= kTeams; ++t) {
        if (!benutzt(liga, t))
            continue;
        int n = 0;
        // Counts every fixture of the half with a home team in which the team plays, whatever its
        // status or walkover.
        for (const PaarungEintrag& f : runde)
            if (f.Heim != 0 && (f.Heim == t || f.Gast == t))
                ++n;
        z.push_back("  " + liga.Teams[t].Name.text() + "    " + std::to_string(n) + " Spiele");
    }
}

std::string abgelehnteTermine(const TeamEintrag& team, int half)
{
    // Invalid dates and dates on or before 1 January 1900 are left out.
    const double erster = Datum::ausTag(1900, 1, 1).tage;
    std::string text;
    for (const Datum& d : team.TermineAblehnen[static_cast<std::size_t>(half)]) {
        if (!d.gueltig() || !(d.tage > erster))
            continue;
        // Dates are joined with ", " and there is no separator before the first.
        text += (text.empty() ? "" : ", ") + d.text();
    }
    return text;
}

void forderungen(Zeilen& z, const LigaDaten& liga, int half)
{
    kurzerTrenner(z);
    z.push_back(" Forderungen für die Spielplanerstellung :");
    z.emplace_back();
    for (std::size_t t = 1; t <= kTeams; ++t) {
        if (!benutzt(liga, t))
            continue;
        const TeamEintrag& team = liga.Teams[t];
        z.push_back(teamcheckLabel(liga, static_cast<int>(t)));
        z.push_back(" - Termine ablehnen: " + abgelehnteTermine(team, half));
        z.push_back(" - Wünsche: " + team.Wuensche[static_cast<std::size_t>(half)].text());
        z.emplace_back();
    }
}

}  // namespace

std::vector<std::string> teamcheckBericht(
    const LigaDaten& liga, const TeamcheckZaehler& zaehler, const TeamcheckEinstellung& einstellung)
{
    // The half and both minimums come from the box indexes plus one.
    const int half = einstellung.half();
    const int minErsatz = einstellung.mindestEinsaetze();
    Zeilen z;
    stammspieler(z, liga, zaehler, einstellung.mindestFehlspiele());
    trenner(z, "Folgende Ersatzspieler haben bereits an mehreren Spiele teilgenommen :");
    ersatzspieler(z, liga, zaehler, minErsatz, Ersatzart::Ersatz);
    trenner(z, "Folgende JES haben bereits an mehreren Spiele teilgenommen :");
    ersatzspieler(z, liga, zaehler, minErsatz, Ersatzart::JES);
    trenner(z, "Folgende SES haben bereits an mehrere Spiele teilgenommen :");
    ersatzspieler(z, liga, zaehler, minErsatz, Ersatzart::SES);
    spieleProTeam(z, liga, half);
    forderungen(z, liga, half);
    kurzerTrenner(z);
    // Removes the empty line that kurzerTrenner added last.
    z.pop_back();  // the report ends with the line itself
    return z;
}

std::vector<std::string> teamcheckBericht(Sitzung& sitzung, const TeamcheckEinstellung& einstellung)
{
    const TeamcheckZaehler zaehler = teamcheckZaehlen(sitzung, einstellung.half());
    return teamcheckBericht(sitzung.liga(), zaehler, einstellung);
}

std::string teamcheckText(const std::vector<std::string>& zeilen)
{
    std::string text;
    // Lines are separated by "\r\n", with none after the last.
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        text += (i == 0 ? "" : "\r\n") + zeilen[i];
    return text;
}

std::string teamcheckUeberschrift(const TeamcheckEinstellung& einstellung)
{
    // Box index 1 gives Rückrunde; any other value gives Hinrunde.
    return einstellung.runde == 1 ? "Teamcheck - Rückrunde" : "Teamcheck - Hinrunde";
}

}  // namespace brax
