/*
 * Writes the other player lists and the average age table as fixed-pitch text. textSpielerListe
 * picks its content by row number. Rows 1 to 6 walk the rosters and keep youth, substitutes or
 * blocked players; the even rows among them append balance columns through ListenBilanz. Rows 7
 * and 8 list birth dates, and rows 5 and 6 end with each team's blocking list. ListenBilanz builds
 * the whole-league balances once when it is made; for row 4 it builds each substitute's balance
 * within the listing team, row by row. textDurchschnittsalter builds the season table only to walk
 * the teams in table order.
 */
#include "output/text/TextSonstiges.h"

#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"
#include "output/basis/Katalog.h"
#include "output/text/TextBilanzen.h"
#include "output/text/TextRangliste.h"
#include "stats/Altersstatistik.h"
#include "stats/Statistik.h"
#include "systems/SystemKatalog.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace brax {

namespace {

// Turns a player or team number into an index for the std::size_t-indexed tables.
std::size_t idx(int i)
{
    return static_cast<std::size_t>(i);
}

// Rows 1/2 youth, 3/4 substitutes, 5/6 players with a blocking note.
bool gehoertInListe(const LigaDaten& liga, const KaderPlatz& k, int zeile)
{
    // Indexes Spieler directly; rosterListe rejects ids outside 1..kSpieler before calling. Youth
    // rows leave out places with Ersatz 2; the default case covers rows 5 and 6, since rows 7 and
    // 8 never walk the rosters.
    const SpielerEintrag& s = liga.Spieler[k.SpielerId];
    switch (zeile) {
    case 1:
    case 2: return k.Ersatz != 2 && (s.Jugend || s.JES);
    case 3:
    case 4: return k.Ersatz != 0;
    default: return s.Sperrvermerk != 0;
    }
}

bool mitBilanzen(int zeile)
{
    // The even rows are the ones with balance columns.
    return zeile == 2 || zeile == 4 || zeile == 6;
}

std::string listenZeile(const LigaDaten& liga, int spieler, int team, const std::string& davor)
{
    // The prefix comes first, then the name cut to 29 and padded to 30, then the team padded to
    // 24; team 0 gives an empty team cell.
    return "    " + davor + auffuellen(spielerNameIn(liga, spieler, 29), 30)
           + auffuellen(team == 0 ? std::string{} : textTeamName(liga, team), 24);
}

// The balance columns: one per pair cross, four positions shown as two crosses.
class ListenBilanz {
public:
    // A substitute's balance counts the matches of the roster listing him,
    // the other lists take the whole league's.
    ListenBilanz(Sitzung& sitzung, Statistik& stat, int zeile)
        : stat_(stat)
        , teamweise_(zeile == 4)
    {
        // Four pair crosses are shown as two columns; other counts are clamped to 1..3, so 5 gives
        // 3 and 0 gives 1.
        const int pk = sitzung.aktiv.Paarkreuze;
        gruppen_ = pk == 4 ? 2 : std::clamp(pk, 1, 3);
        // The whole-season league balances are built once here; the substitute list instead builds
        // one balance per row in anhaengen.
        if (!teamweise_)
            stat.buildPlayerBalances(Halbserie::Saison, 0, sitzung.aktiv.AnzahlSpieler, std::nullopt, false, 1);
    }

    std::string kopf() const
    {
        // The header captions match the column count: one result column, or two or three
        // pair-cross columns.
        if (gruppen_ == 1)
            return "  Ergebnis";
        return gruppen_ == 3 ? "  Ob.Pk  Mi.Pk  Un.Pk" : "  Ob.Pk  Un.Pk";
    }

    // The cells of a row that ends where the team column ends.
    void anhaengen(std::string& z, int team, int spieler)
    {
        // The roster rows are 4 + 7 + 30 + 24 = 65 characters long, so this pads two blanks and
        // the cells start at column 67.
        bisSpalte(z, kBilanzSpalte);
        if (teamweise_)
            stat_.teamPlayerBalance(team, spieler);
        const SpielerBilanzEintrag& liga = stat_.SpielerBilanz[idx(spieler)];
        // Groups are read from index 1 up to gruppen_; a single result column is 8 wide, each
        // pair-cross column 7.
        for (std::size_t g = 1; g <= idx(gruppen_); ++g) {
            const int w = teamweise_ ? stat_.SpielerTeamBilanz.Siege[g] : liga.Siege[g];
            const int l = teamweise_ ? stat_.SpielerTeamBilanz.Niederlagen[g] : liga.Niederlagen[g];
            // nothing played: an empty cell
            z += auffuellen(w == 0 && l == 0 ? std::string{} : bilanzText(w, l), gruppen_ == 1 ? 8 : 7);
        }
    }

private:
    static constexpr std::size_t kBilanzSpalte = 67;
    Statistik& stat_;
    bool teamweise_;
    int gruppen_ = 1;
};

void rosterListe(TextBlatt& blatt, const LigaDaten& liga, int zeile, ListenBilanz* bilanz)
{
    // Walks the teams in slot order and each roster in its own order. Ids outside 1..kSpieler are
    // skipped before gehoertInListe indexes Spieler with them.
    for (int t = 1; t <= kTeams; ++t) {
        const TeamEintrag& team = liga.Teams[idx(t)];
        if (team.Name.leer())
            continue;
        for (const KaderPlatz& k : team.Kader) {
            if (k.SpielerId < 1 || k.SpielerId > kSpieler || !gehoertInListe(liga, k, zeile))
                continue;
            std::string z = listenZeile(liga, k.SpielerId, t, "       ");
            // Balance rows get the cells; the other rows get the birth date when the league
            // requires one.
            if (bilanz)
                bilanz->anhaengen(z, t, k.SpielerId);
            else if (liga.GebDatPflicht)
                z += liga.Spieler[k.SpielerId].GebDatum.text();
            blatt.zeile(z);
        }
    }
}

// Writes every named team's non-empty blocking entries, indices 1 to 10, with the team and the
// entry's position text.
void sperrListe(TextBlatt& blatt, const LigaDaten& liga)
{
    blatt.schrift("Arial", 12, true);
    blatt.leer();
    blatt.zeile("Für diese Liga gesperrte Spieler");
    blatt.leer();
    blatt.schrift("Courier New", 10, true);
    blatt.zeile("           Spieler                       Team                     Position");
    blatt.schrift("Courier New", 10);
    for (int t = 1; t <= kTeams; ++t) {
        const TeamEintrag& team = liga.Teams[static_cast<std::size_t>(t)];
        if (team.Name.leer())
            continue;
        for (std::size_t i = 1; i <= 10; ++i)
            if (!team.Sperrliste[i].leer())
                blatt.zeile("           " + auffuellen(team.Sperrliste[i].text(), 30)
                            + auffuellen(textTeamName(liga, t), 25) + team.SperrlisteNr[i].text());
    }
}

void geburtstagsListe(TextBlatt& blatt, Sitzung& sitzung, int zeile)
{
    const LigaDaten& liga = sitzung.liga();
    std::vector<Geburtstag> liste = collectBirthDates(liga, sitzung.dialoge());
    // Row 7 sorts by age, any other birthday row by birthday.
    liste = zeile == 7 ? sortByAge(std::move(liste)) : sortByBirthday(std::move(liste));
    for (const Geburtstag& g : liste)
        blatt.zeile(listenZeile(liga, g.spieler, ranglistenTeam(liga, g.spieler),
            "    " + auffuellen(liga.Spieler[static_cast<std::size_t>(g.spieler)].GebDatum.text(), 16)));
}

}  // namespace

void textSpielerListe(TextBlatt& blatt, Sitzung& sitzung, Statistik& stat, int zeile)
{
    const LigaDaten& liga = sitzung.liga();
    // When the row has no catalogue entry, label is null and the title line is written empty.
    const KatalogPanel panel = katalogPanel(Ausgabeart::Intern, Statistikart::Sonstiges, liga, sitzung.jetzt());
    const KatalogZeile* label = panel.finden(zeile);
    std::optional<ListenBilanz> bilanz;
    // Built before the header because the header takes its balance captions from it, and because
    // its constructor may build the league balances.
    if (mitBilanzen(zeile))
        bilanz.emplace(sitzung, stat, zeile);
    blatt.schrift("Arial", 14, true, Ausrichtung::Mitte);
    blatt.zeile(label ? label->text : std::string{});
    blatt.leer();
    blatt.schrift("Courier New", 10, true);
    // Rows 7 and above are the birthday lists, which put the date column in front of the name.
    const bool geburt = zeile >= 7;
    std::string kopf = std::string("    ") + (geburt ? "    Geburtsdatum    " : "       ")
                       + "Spieler                       Team                    ";
    // The last column of the header is the balance captions, or the birth date when the rows will
    // carry it.
    if (bilanz)
        kopf += bilanz->kopf();
    else if (!geburt && liga.GebDatPflicht)
        kopf += "Geburtsdatum";
    blatt.zeile(kopf);
    blatt.schrift("Courier New", 10);
    if (geburt)
        geburtstagsListe(blatt, sitzung, zeile);
    else
        rosterListe(blatt, liga, zeile, bilanz ? &*bilanz : nullptr);
    // Both blocked-player rows end with the teams' own blocking lists.
    if (zeile == 5 || zeile == 6)
        sperrListe(blatt, liga);
}

// For example, 426 months make 35.5 years, which %.3g prints as 35.5 and the replacement turns
// into 35,5; 420 months give 35.
std::string alterInJahren(double monate)
{
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%.3g", monate / 12.0);
    std::string s = puffer;
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

void textDurchschnittsalter(TextBlatt& blatt, Sitzung& sitzung, Statistik& stat, bool mitLigaKopf)
{
    const LigaDaten& liga = sitzung.liga();
    const Feld<TeamAlter, kTeams> alter = teamAgeStatistics(sitzung);
    // The whole-season table over all venues gives the team order in Tabellenplatz; nothing else
    // from it is shown.
    stat.buildLeagueTable(Halbserie::Saison, Spielort::Alle);

    // Only the player lists go without the league heading; the age table is a statistic of its own.
    if (mitLigaKopf)
        ligaKopf(blatt, liga);
    blatt.schrift("Arial", 14, true, Ausrichtung::Mitte);
    blatt.zeile("Durchschnittsalter");
    blatt.leer();
    blatt.schrift("Courier New", 12);
    blatt.zeile("      Verein                     Schnitt  Altester  Jüngster");
    blatt.leer();

    double summe = 0.0;
    int teams = 0, aeltester = 0, juengster = 0;
    // Table places run from 1 to TabellenAnzahl; out-of-range or unnamed teams are skipped.
    for (int k = 1; k <= stat.TabellenAnzahl; ++k) {
        const int team = stat.Tabellenplatz[static_cast<std::size_t>(k)];
        if (team < 1 || team > kTeams || liga.Teams[static_cast<std::size_t>(team)].Name.leer())
            continue;
        const TeamAlter& a = alter[static_cast<std::size_t>(team)];
        std::string z = "      " + auffuellen(textTeamName(liga, team), 29);
        // A team without counted players still gets a row with its name only, and it does not
        // enter the league figures.
        if (a.Anzahl > 0) {
            // whole years: a player of 35 years and 11 months is 35
            z += auffuellen(alterInJahren(a.Schnitt), 10) + auffuellen(std::to_string(a.Aeltester / 12), 10)
                 + std::to_string(a.Juengster / 12);
            // The league average is the mean of the team averages, not of all players: teams at
            // 360 and 480 months give 420 months, shown as 35.
            summe += a.Schnitt;
            // The first counted team seeds both extremes, because a starting value of 0 would
            // otherwise always win the minimum.
            aeltester = teams == 0 ? a.Aeltester : std::max(aeltester, a.Aeltester);
            juengster = teams == 0 ? a.Juengster : std::min(juengster, a.Juengster);
            ++teams;
        }
        blatt.zeile(z);
    }
    // When no team has counted players, no league line is written.
    if (teams == 0)
        return;
    blatt.leer();
    blatt.zeile("      Gesamte Liga                 " + auffuellen(alterInJahren(summe / teams), 10)
                + auffuellen(std::to_string(aeltester / 12), 10) + std::to_string(juengster / 12));
}

}  // namespace brax
