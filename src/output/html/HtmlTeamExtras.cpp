/*
 * Writes two extra pages per team into site/Team. NNSonst.htm shows win, draw and loss counts for
 * the season, each half, home and away games, then per-match averages and percentages, then ranked
 * lists of notable results. NNVergleich.htm shows one grid per half with a column per opponent:
 * match number, venue, sets, points, and every player's and pair's single results seen from the
 * team. Both pages use teamKopf and teamEnde as a pair, so a form opened by the drop-down is
 * closed before the footer. Both change the shared engine: saisonBilanz rebuilds its league table,
 * and both sort fixtures by date before walking FixtureOrder.
 */
#include "output/html/HtmlTeamExtras.h"

#include "core/Ergebniscodes.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "output/html/HtmlPaarung.h"
#include "output/html/HtmlRahmen.h"
#include "output/html/HtmlSpielerText.h"
#include "output/html/HtmlTeamMenue.h"
#include "stats/Statistik.h"
#include "systems/SystemKatalog.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

namespace brax {

namespace {

std::size_t ix(int i)
{
    return static_cast<std::size_t>(i);
}

std::string zelle(const std::string& inhalt, const char* klasse = "TabelleFelderC")
{
    // An empty content becomes &nbsp;.
    return std::string("       <td class=\"") + klasse + "\">" + (inhalt.empty() ? "&nbsp;" : inhalt) + "</td>";
}

// The first cell names the row; a header row keeps its class throughout.
void zeile(HtmlSeite& s, const std::vector<std::string>& zellen, const char* klasse = "TabelleFelderC")
{
    // The header row is recognised by the class name. In other rows only the first cell gets
    // TabelleFelder, and the rest get the given class.
    const bool kopf = std::string(klasse) == "TabelleTop";
    s.zeile("  <tr>");
    for (std::size_t i = 0; i < zellen.size(); ++i)
        s.zeile(zelle(zellen[i], i == 0 && !kopf ? "TabelleFelder" : klasse));
    s.zeile("  </tr>");
}

void tabelleAuf(HtmlSeite& s, const std::string& titel)
{
    // Only the table is opened here; every caller closes it with its own </table>.
    s.zeile("  <br><div class=\"NormalFett\">" + titel + "</div>");
    s.zeile("  <table border=\"1\" cellpadding=\"2\" cellspacing=\"0\">");
}

std::string komma2(double wert)
{
    // The value is printed with two decimals and the point is replaced by a comma; for example,
    // 2.5 becomes "2,50".
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%.2f", wert);
    std::string text = puffer;
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

// Head with script, back link, the team drop-down and the heading; true when
// the drop-down opened a form.
bool teamKopf(const HtmlKontext& k, HtmlSeite& s, int team, const std::string& titel, const std::string& datei)
{
    const std::vector<HtmlEintrag> menue = teamMenue(k, team);
    seitenAnfang(k, s, "../", titel, true, menue.empty() ? nullptr : &menue, datei);
    s.zeile("<div align=\"center\" class=\"Uberschrift\">" + titel + "</div>");
    return !menue.empty();
}

void teamEnde(const HtmlKontext& k, HtmlSeite& s, bool form)
{
    if (form)
        s.zeile("</form>");
    fusszeile(k, s);
}

// ---- NNSonst.htm ----

TeamBilanzEintrag saisonBilanz(HtmlKontext& k, int team, Halbserie half, Spielort ort)
{
    // Each call rebuilds the whole league table in the shared engine for that half and venue,
    // replacing the previous one. The team's entry is returned by value, so the next rebuild does
    // not change it.
    k.statistik.buildLeagueTable(half, ort);
    return k.statistik.TeamBilanz[ix(team)];
}

void bilanzTabelle(HtmlKontext& k, HtmlSeite& s, int team)
{
    struct Teil {
        const char* name;
        Halbserie half;
        Spielort ort;
    };
    // These are five parts, and each row costs a full table rebuild through saisonBilanz.
    static constexpr Teil teile[] = {{"Bilanz gesamte Saison", Halbserie::Saison, Spielort::Alle},
        {"Bilanz Hinrunde", Halbserie::Hinrunde, Spielort::Alle},
        {"Bilanz Rückrunde", Halbserie::Rueckrunde, Spielort::Alle},
        {"Bilanz Heimspiele", Halbserie::Saison, Spielort::Heim},
        {"Bilanz Auswärtsspiele", Halbserie::Saison, Spielort::Auswaerts}};
    tabelleAuf(s, "Bilanz");
    zeile(s, {"&nbsp;", "Sieg", "Unentsch.", "Niederlage", "Spiele"}, "TabelleTop");
    for (const Teil& t : teile) {
        const TeamBilanzEintrag b = saisonBilanz(k, team, t.half, t.ort);
        zeile(s, {t.name, std::to_string(b.Siege), std::to_string(b.Unentschieden), std::to_string(b.Niederlagen),
                     std::to_string(b.Spiele)});
    }
    s.zeile("  </table>");
}

void quoten(HtmlSeite& s, const TeamBilanzEintrag& b)
{
    // No match yet: every figure reads 0 rather than a division by zero.
    const double n = b.Spiele > 0 ? b.Spiele : 1.0;
    tabelleAuf(s, "Spiele pro Punktspiele");
    // Example with 10 matches, 90 games won and 70 lost: Gesamt 16,00, Eigene 9,00, Gegner 7,00.
    zeile(s, {"Gesamt : ", komma2((b.SpieleGewonnen + b.SpieleVerloren) / n)});
    zeile(s, {"Eigene : ", komma2(b.SpieleGewonnen / n)});
    zeile(s, {"Gegner : ", komma2(b.SpieleVerloren / n)});
    s.zeile("  </table>");
    tabelleAuf(s, "Prozentquote");
    // Example with 6 wins in 10 matches: Sieg 60,00 %.
    zeile(s, {"Sieg : ", komma2(100.0 * b.Siege / n) + " %"});
    zeile(s, {"Unentschieden : ", komma2(100.0 * b.Unentschieden / n) + " %"});
    zeile(s, {"Niederlage : ", komma2(100.0 * b.Niederlagen / n) + " %"});
    s.zeile("  </table>");
}

// A match of the team with a score from the table; walkovers carry no score.
struct Ergebnis {
    int heim;
    int gast;
    int punkteHeim;
    int punkteGast;

    // The margin is seen from the home side: positive means a home win and negative means an away
    // win.
    int marge() const { return punkteHeim - punkteGast; }
    // This gives the loser's points, the smaller of the two scores.
    int verlierer() const { return std::min(punkteHeim, punkteGast); }
};

// In date order, so equal margins keep the earlier match first.
std::vector<Ergebnis> teamErgebnisse(HtmlKontext& k, int team)
{
    const LigaDaten& liga = k.liga();
    // The sort fills FixtureOrder for both halves before it is read.
    k.statistik.sortFixturesByDate();
    std::vector<Ergebnis> liste;
    for (int half = 1; half <= 2; ++half)
        for (const int m : k.statistik.FixtureOrder[ix(half)]) {
            // Here the scan of a half stops at the first entry outside 1..kPaarungen.
            if (m < 1 || m > kPaarungen)
                break;
            const PaarungEintrag& p = liga.Paarungen[ix(half)][ix(m)];
            // Unused slots, other teams' matches and walkovers are left out. Of the rest, only
            // Status 0 or 5 carry a score that is used.
            if (p.Heim == 0 || (p.Heim != team && p.Gast != team) || p.Kampflos != 0)
                continue;
            if (p.Status == 0 || p.Status == 5)
                liste.push_back({p.Heim, p.Gast, p.PunkteHeim, p.PunkteGast});
        }
    return liste;
}

using ErgebnisFilter = std::function<bool(const Ergebnis&)>;
using ErgebnisVorher = std::function<bool(const Ergebnis&, const Ergebnis&)>;

void besondereListe(HtmlSeite& s, const LigaDaten& liga, const std::vector<Ergebnis>& alle, const char* titel,
    const ErgebnisFilter& filter, const ErgebnisVorher& vorher)
{
    std::vector<Ergebnis> auswahl;
    // stable_sort keeps the date order of the input among equal keys. The title row is written
    // even when nothing matches.
    std::copy_if(alle.begin(), alle.end(), std::back_inserter(auswahl), filter);
    std::stable_sort(auswahl.begin(), auswahl.end(), vorher);
    s.zeile(std::string("  <tr><td colspan=\"3\" class=\"TabelleTop\">") + titel + "</td></tr>");
    for (const Ergebnis& e : auswahl)
        zeile(s, {teamLink(liga, e.heim, "../"), teamLink(liga, e.gast, "../"),
                     std::to_string(e.punkteHeim) + " : " + std::to_string(e.punkteGast)});
}

void besondereErgebnisse(HtmlKontext& k, HtmlSeite& s, int team)
{
    const LigaDaten& liga = k.liga();
    const std::vector<Ergebnis> alle = teamErgebnisse(k, team);
    // A home win has a positive margin and an away win a negative one. So away wins are sorted by
    // the smallest margin first: an away result of 3 : 9 (−6) comes before 4 : 9 (−5).
    const auto heim = [team](const Ergebnis& e) { return e.heim == team; };
    const auto groesser = [](const Ergebnis& a, const Ergebnis& b) { return a.marge() > b.marge(); };
    const auto kleiner = [](const Ergebnis& a, const Ergebnis& b) { return a.marge() < b.marge(); };
    tabelleAuf(s, "Besondere Spielergebnisse");
    besondereListe(
        s, liga, alle, "Höchste Heimssiege", [&](const Ergebnis& e) { return heim(e) && e.marge() > 0; }, groesser);
    besondereListe(
        s, liga, alle, "Höchste Heimniederlagen", [&](const Ergebnis& e) { return heim(e) && e.marge() < 0; }, kleiner);
    besondereListe(
        s, liga, alle, "Höchste Auswärtssiege", [&](const Ergebnis& e) { return !heim(e) && e.marge() < 0; }, kleiner);
    besondereListe(
        s, liga, alle, "Höchste Auswärtsniederlagen", [&](const Ergebnis& e) { return !heim(e) && e.marge() > 0; },
        groesser);
    // A draw has no loser, so it is no close game in this sense.
    besondereListe(
        s, liga, alle, "Knappsten Spiele", [](const Ergebnis& e) { return e.marge() != 0; },
        [](const Ergebnis& a, const Ergebnis& b) { return a.verlierer() > b.verlierer(); });
    s.zeile("  </table>");
}

// ---- NNVergleich.htm ----

// One game of a match seen from the team: its player (and partner in doubles)
// and the result code from the team's view.
struct EigenesSpiel {
    int spieler;
    int partner;
    bool doppel;
    // The code is already turned to the team's view; for a guest team it is 7 minus the stored
    // code.
    int code;
    bool kampflos;
};

// A column of a half's grid: one match against an opponent, or none (m 0).
struct Spalte {
    int gegner;
    // nummer is the opponent's number in the numbering table, and m is the fixture index within
    // the half.
    int nummer;
    int m;
};

using Paar = std::pair<int, int>;

Paar paarSchluessel(int a, int b)
{
    // The two ids are ordered so that (a, b) and (b, a) give the same key.
    return {std::min(a, b), std::max(a, b)};
}

// Writes NNVergleich.htm for one team. gegner_ is filled at the start of schreiben, and spalten
// and nummerierung read it, so that step must come first.
class Vergleich {
public:
    Vergleich(HtmlKontext& k, int team)
        : k_(k)
        , liga_(k.liga())
        , team_(team)
    {
    }

    void schreiben()
    {
        const std::string datei = htmlNummer2(team_) + "Vergleich.htm";
        const std::string titel = "Gegenüberstellung " + teamLabelLang(liga_, team_);
        // Every other slot with a non-empty name counts as an opponent, whether or not it has a
        // match with this team.
        for (int t = 1; t <= kTeams; ++t)
            if (t != team_ && !liga_.Teams[ix(t)].Name.leer())
                gegner_.push_back(t);
        const bool form = teamKopf(k_, s_, team_, titel, datei);
        s_.zeile("  <div align=\"center\">");
        nummerierung();
        // The date sort must come before halbzeit, because spalten walks FixtureOrder in that
        // order.
        k_.statistik.sortFixturesByDate();
        for (int half = 1; half <= 2; ++half)
            halbzeit(half);
        s_.zeile("  </div>");
        teamEnde(k_, s_, form);
        k_.schreiben(k_.site / "Team" / datei, s_);
    }

private:
    // There is no range check; callers pass only m within 1..kPaarungen.
    const PaarungEintrag& paarung(int half, int m) const { return liga_.Paarungen[ix(half)][ix(m)]; }
    bool zuHause(const PaarungEintrag& p) const { return p.Heim == team_; }

    void nummerierung()
    {
        tabelleAuf(s_, "Nummerierung der Mannschaften");
        zeile(s_, {"Nr.", "Team"}, "TabelleTop");
        for (std::size_t i = 0; i < gegner_.size(); ++i)
            s_.zeile("  <tr>" + zelle(std::to_string(i + 1))
                     + zelle(teamLink(liga_, gegner_[i], "../"), "TabelleFelder") + "</tr>");
        s_.zeile("  </table>");
    }

    // Every opponent gets a column, in numbering order; a second meeting in
    // the same half gets a second column.
    std::vector<Spalte> spalten(int half) const
    {
        std::vector<Spalte> liste;
        for (std::size_t i = 0; i < gegner_.size(); ++i) {
            const int gegner = gegner_[i];
            const int nummer = static_cast<int>(i) + 1;
            bool gefunden = false;
            // Every meeting with the opponent in this half is added as its own column, in date
            // order.
            for (const int m : k_.statistik.FixtureOrder[ix(half)]) {
                if (m < 1 || m > kPaarungen)
                    break;
                const PaarungEintrag& p = paarung(half, m);
                if ((p.Heim == team_ && p.Gast == gegner) || (p.Heim == gegner && p.Gast == team_)) {
                    liste.push_back({gegner, nummer, m});
                    gefunden = true;
                }
            }
            // An opponent without a meeting still gets an empty column, so the columns line up
            // with the numbering table.
            if (!gefunden)
                liste.push_back({gegner, nummer, 0});
        }
        return liste;
    }

    // The game order of the system the match was played in; the league's when
    // the fixture names none or a free catalogue slot.
    const SystemEintrag& spielSystem(const PaarungEintrag& p) const
    {
        const SystemKatalog& katalog = k_.sitzung.katalog;
        // Only System values 1..20 whose catalogue entry has a name are used. Anything else falls
        // back to the active system's Nummer.
        const bool eigenes = p.System >= 1 && p.System <= 20 && !katalog.Eintraege[p.System].Name.leer();
        return katalog.Eintraege[eigenes ? p.System : ix(k_.sitzung.aktiv.Nummer)];
    }

    // The games of complete matches, of walkovers only when their single
    // results are scored. Unplayed games are left out.
    std::vector<EigenesSpiel> eigeneSpiele(const PaarungEintrag& p) const
    {
        std::vector<EigenesSpiel> spiele;
        // Only Status 0 is read. A walkover is read only when EinzelErgebWerten is 1; otherwise
        // the result is an empty list.
        if (p.Status != 0 || (p.Kampflos != 0 && liga_.EinzelErgebWerten != 1))
            return spiele;
        const SystemEintrag& sys = spielSystem(p);
        const bool heim = zuHause(p);
        // The game index is capped at 20 whatever AnzahlSpiele says.
        for (int g = 1; g <= sys.AnzahlSpiele && g <= 20; ++g) {
            const int code = p.Ergebnis[ix(g)];
            if (code < 1 || code > kErgebnisCodes)
                continue;
            // For a guest team the code is mirrored: code 1 becomes 6, and 6 becomes 1.
            const int sicht = heim ? code : 7 - code;
            const bool kampflos = p.SpielKampflos[ix(g)] == 1;
            const int h = sys.ReihenfolgeHeim[ix(g)];
            const int a = sys.ReihenfolgeGast[ix(g)];
            // Order values 1..6 are singles positions and 11..13 are doubles numbers 1..3 (value
            // minus 10). A game counts only when both sides' entries fall in the same range. The
            // team's own side picks the player or pair.
            if (h >= 1 && h <= 6 && a >= 1 && a <= 6) {
                spiele.push_back({heim ? p.EinzelHeim[ix(h)] : p.EinzelGast[ix(a)], 0, false, sicht, kampflos});
            } else if (h >= 11 && h <= 13 && a >= 11 && a <= 13) {
                const auto& paar = heim ? p.DoppelHeim[ix(h - 10)] : p.DoppelGast[ix(a - 10)];
                spiele.push_back({paar[1], paar[2], true, sicht, kampflos});
            }
        }
        return spiele;
    }

    std::string punkte(const PaarungEintrag& p) const
    {
        const std::string n = std::to_string(k_.sitzung.aktiv.KampflosPunkte);
        const bool heim = zuHause(p);
        // For a walkover the team's side is placed first. With KampflosPunkte 9 and the team away,
        // Kampflos 1 gives "9:0*". Kampflos 3 always gives "0:0*".
        if (p.Kampflos == 3)
            return "0:0*";
        if (p.Kampflos == (heim ? 1 : 2))
            return "0:" + n + "*";
        if (p.Kampflos == (heim ? 2 : 1))
            return n + ":0*";
        // Statuses other than 0 and 5 show no points.
        if (p.Status != 0 && p.Status != 5)
            return "";
        const int eigene = heim ? p.PunkteHeim : p.PunkteGast;
        const int andere = heim ? p.PunkteGast : p.PunkteHeim;
        return std::to_string(eigene) + ":" + std::to_string(andere);
    }

    // Sets of a complete match from its game results; a header-only result has none.
    std::string saetze(const PaarungEintrag& p) const
    {
        // Sets are shown only for complete matches that are not walkovers.
        if (p.Status != 0 || p.Kampflos != 0)
            return "";
        int heim = 0, gast = 0;
        for (const Byte code : p.Ergebnis) {
            heim += saetzeHeim(code);
            gast += saetzeGast(code);
        }
        const int eigene = zuHause(p) ? heim : gast;
        const int andere = zuHause(p) ? gast : heim;
        // The team's sets come first, followed by the signed difference; for example, 25:18 gives
        // the difference 7 through htmlVorzeichen.
        return std::to_string(eigene) + ":" + std::to_string(andere) + "<br>" + htmlVorzeichen(eigene - andere);
    }

    void gridZeile(const std::string& kopf, const std::vector<std::string>& zellen)
    {
        s_.zeile("  <tr>");
        s_.zeile(zelle(kopf, "TabelleFelder"));
        for (const std::string& z : zellen)
            s_.zeile(zelle(z));
        s_.zeile("  </tr>");
    }

    // The colspan adds one for the row-heading column.
    void trennZeile(const char* text, std::size_t spalten)
    {
        s_.zeile(
            "  <tr><td colspan=\"" + std::to_string(spalten + 1) + "\" class=\"TabelleTop\">" + text + "</td></tr>");
    }

    // One row per player or pair: per column the games the predicate takes.
    template <typename Nimmt>
    void ergebnisZeile(const std::string& kopf, const std::vector<std::vector<EigenesSpiel>>& spiele, Nimmt nimmt)
    {
        std::vector<std::string> zellen;
        for (const auto& spalte : spiele) {
            std::string text;
            for (const EigenesSpiel& e : spalte)
                if (nimmt(e))
                    text += (text.empty() ? "" : "<br>") + std::string(ergebnisText(e.code)) + (e.kampflos ? "*" : "");
            zellen.push_back(text);
        }
        gridZeile(kopf, zellen);
    }

    // Roster players first, then anyone else who played singles for the team.
    std::vector<int> spielerListe(const std::vector<std::vector<EigenesSpiel>>& spiele) const
    {
        // Roster players keep roster order without duplicates. Players from outside the roster are
        // added only if they played singles, because doubles games do not add names here.
        std::vector<int> ids;
        for (const KaderPlatz& kp : liga_.Teams[ix(team_)].Kader)
            if (kp.SpielerId != 0 && std::find(ids.begin(), ids.end(), kp.SpielerId) == ids.end())
                ids.push_back(kp.SpielerId);
        for (const auto& spalte : spiele)
            for (const EigenesSpiel& e : spalte)
                if (!e.doppel && e.spieler != 0 && std::find(ids.begin(), ids.end(), e.spieler) == ids.end())
                    ids.push_back(e.spieler);
        return ids;
    }

    // Pairs in the order they first played.
    static std::vector<Paar> paarListe(const std::vector<std::vector<EigenesSpiel>>& spiele)
    {
        std::vector<Paar> paare;
        for (const auto& spalte : spiele)
            for (const EigenesSpiel& e : spalte) {
                // A doubles game whose two player ids are both zero is not listed as a pair.
                if (!e.doppel || (e.spieler == 0 && e.partner == 0))
                    continue;
                const Paar schluessel = paarSchluessel(e.spieler, e.partner);
                // The comparison ignores order, but the pair is stored as first seen, so its
                // heading keeps that player order.
                const bool bekannt = std::any_of(paare.begin(), paare.end(),
                    [&](const Paar& p) { return paarSchluessel(p.first, p.second) == schluessel; });
                if (!bekannt)
                    paare.emplace_back(e.spieler, e.partner);
            }
        return paare;
    }

    void halbzeit(int half)
    {
        const std::vector<Spalte> liste = spalten(half);
        std::vector<std::string> nummern, heimAusw, saetzeZellen, punkteZellen;
        std::vector<std::vector<EigenesSpiel>> spiele;
        for (const Spalte& sp : liste) {
            // An empty column still adds an entry to every row vector, so all rows stay aligned
            // with liste.
            if (sp.m == 0) {
                for (auto* z : {&nummern, &heimAusw, &saetzeZellen, &punkteZellen})
                    z->emplace_back();
                spiele.emplace_back();
                continue;
            }
            const PaarungEintrag& p = paarung(half, sp.m);
            std::string nummer = paarungsNummer(k_, half, sp.m);
            // The match number becomes a link only when paarungsSeiteFaellig says a match page
            // exists for it.
            if (paarungsSeiteFaellig(k_, half, sp.m))
                nummer = "<a href=\"" + paarungsSeitenPfad(half, sp.m, "../") + "\">" + nummer + "</a>";
            nummern.push_back(nummer);
            heimAusw.emplace_back(zuHause(p) ? "H" : "A");
            saetzeZellen.push_back(saetze(p));
            punkteZellen.push_back(punkte(p));
            spiele.push_back(eigeneSpiele(p));
        }

        tabelleAuf(s_, half == 1 ? "Hinrunde" : "Rückrunde");
        s_.zeile("  <tr>");
        s_.zeile(zelle("&nbsp;", "TabelleTop"));
        // The heading shows the opponent's number, and its title attribute carries the full team
        // label.
        for (const Spalte& sp : liste)
            s_.zeile("       <td width=\"45\" class=\"TabelleTop\" title=\"" + teamLabelLang(liga_, sp.gegner) + "\">"
                     + std::to_string(sp.nummer) + "</td>");
        s_.zeile("  </tr>");
        gridZeile("Spiel-Nr.", nummern);
        gridZeile("Heim/Ausw", heimAusw);
        gridZeile("Sätze/Diff.", saetzeZellen);
        gridZeile("Punkte", punkteZellen);
        trennZeile("Einzel", liste.size());
        for (const int id : spielerListe(spiele))
            ergebnisZeile(spielerLinkHtml(liga_, id, "../"), spiele,
                [id](const EigenesSpiel& e) { return !e.doppel && e.spieler == id; });
        trennZeile("Doppel", liste.size());
        for (const auto& [a, b] : paarListe(spiele)) {
            const Paar schluessel = paarSchluessel(a, b);
            // The pair key matches a pair's games regardless of which player was listed first.
            ergebnisZeile(spielerLinkHtml(liga_, a, "../") + " / " + spielerLinkHtml(liga_, b, "../"), spiele,
                [schluessel](
                    const EigenesSpiel& e) { return e.doppel && paarSchluessel(e.spieler, e.partner) == schluessel; });
        }
        s_.zeile("  </table>");
    }

    // These references are into the context and the league, and gegner_ holds the opponents in
    // numbering order.
    HtmlKontext& k_;
    const LigaDaten& liga_;
    int team_;
    std::vector<int> gegner_;
    HtmlSeite s_;
};

}  // namespace

void htmlTeamSonst(HtmlKontext& k, int team)
{
    const std::string datei = htmlNummer2(team) + "Sonst.htm";
    const std::string titel = "Sonstige Teamstatistiken " + teamLabelLang(k.liga(), team);
    HtmlSeite s;
    const bool form = teamKopf(k, s, team, titel, datei);
    s.zeile("  <div align=\"center\">");
    bilanzTabelle(k, s, team);
    // A fresh season table is needed here, because bilanzTabelle leaves the engine holding the
    // away-games table.
    quoten(s, saisonBilanz(k, team, Halbserie::Saison, Spielort::Alle));
    besondereErgebnisse(k, s, team);
    s.zeile("  </div>");
    teamEnde(k, s, form);
    k.schreiben(k.site / "Team" / datei, s);
}

void htmlTeamVergleich(HtmlKontext& k, int team)
{
    Vergleich(k, team).schreiben();
}

}  // namespace brax
