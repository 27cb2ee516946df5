/*
 * Writes one HTML page per player into the Spieler folder, after a confirmation that names how
 * many pages will be made. htmlSpielerSeiten first builds the player balances for Hinrunde,
 * Rückrunde and whole season and keeps a copy of each, then picks the players that get a page and
 * hands each one to spielerSeite. A page merges the player's record with the record named by
 * VereinsWechsel. It shows title and marks, links to every team whose roster holds either record,
 * a balance table summed over both records, and the game blocks of spielBloecke filtered by
 * spielDesSpielers.
 */
#include "output/html/HtmlSpieler.h"

#include "core/Dialoge.h"
#include "core/Ergebniscodes.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"
#include "output/html/HtmlRahmen.h"
#include "output/html/HtmlSpielerBlock.h"
#include "stats/Ranglisten.h"
#include "stats/Statistik.h"
#include "systems/SystemKatalog.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>

namespace brax {

namespace {

namespace fs = std::filesystem;

using Halbzeiten = std::array<Feld<SpielerBilanzEintrag, kSpieler>, 3>;  // Hinrunde, Rückrunde, Gesamt

// Team numbers 1..kTeams in ascending order whose roster holds player id. Teams with an empty name
// are skipped, and the break keeps a team from being listed twice when the id sits in its roster
// more than once.
std::vector<int> kaderTeams(const LigaDaten& liga, int id)
{
    std::vector<int> teams;
    for (int t = 1; t <= kTeams; ++t) {
        const TeamEintrag& team = liga.Teams[static_cast<std::size_t>(t)];
        if (team.Name.leer())
            continue;
        for (const KaderPlatz& p : team.Kader)
            if (p.SpielerId == id) {
                teams.push_back(t);
                break;
            }
    }
    return teams;
}

// Marks for the page title in this fixed order, each followed by a space, so two flags read "JES
// SPV " with a trailing blank; empty when no flag equals 1.
std::string spielerMarkenText(const SpielerEintrag& sp)
{
    std::string m;
    if (sp.JES == 1)
        m += "JES ";
    if (sp.Jugend == 1)
        m += "JFG ";
    if (sp.Sperrvermerk == 1)
        m += "SPV ";
    if (sp.Reserve == 1)
        m += "RES ";
    if (sp.SES == 1)
        m += "SES ";
    if (sp.Weiblich == 1)
        m += "w ";
    return m;
}

// Row title of one group in the balance table: with exactly four groups the rows read "Platz 1" to
// "Platz 4", and any other count uses paarkreuzTitel.
std::string gruppenTitel(int g, int gruppen)
{
    return gruppen == 4 ? "Platz " + std::to_string(g) : paarkreuzTitel(g, gruppen);
}

// A player who changed clubs plays on as a copy; his page counts both records.
std::vector<int> spielerIds(const LigaDaten& liga, int id)
{
    // The copy is taken only when it is a valid id other than the player's own; a zero, negative
    // or self reference yields just {id}, so no sum counts one record twice.
    const int kopie = liga.Spieler[static_cast<std::size_t>(id)].VereinsWechsel;
    if (kopie > 0 && kopie <= kSpieler && kopie != id)
        return {id, kopie};
    return {id};
}

// Wins and losses of all ids over groups von..bis, both ends included, from one balance array.
// Example: ids {4, 17} with von 1 and bis 4 add Siege[1..4] of both records, eight values per
// total.
std::pair<int, int> summe(
    const Halbzeiten::value_type& b, const std::vector<int>& ids, std::size_t von, std::size_t bis)
{
    int sieg = 0, niederlage = 0;
    for (const int id : ids)
        for (std::size_t g = von; g <= bis; ++g) {
            sieg += b[static_cast<std::size_t>(id)].Siege[g];
            niederlage += b[static_cast<std::size_t>(id)].Niederlagen[g];
        }
    return {sieg, niederlage};
}

// The three columns follow the order of h (index 0 Hinrunde, 1 Rückrunde, 2 Gesamt), which matches
// the header cells. The Gesamt row always sums groups 1 to 4 whatever gruppen is; per-group rows
// follow only with more than one group, e.g. gruppen 3 adds rows for groups 1, 2 and 3.
void bilanzTabelle(HtmlSeite& s, const Halbzeiten& h, const std::vector<int>& ids, int gruppen)
{
    s.zeile("  <table border=\"1\" cellpadding=\"2\" cellspacing=\"0\">");
    s.zeile("  <tr>");
    for (const char* kopf : {"&nbsp;", "Hinrunde", "Rückrunde", "Gesamt"})
        s.zeile(std::string("       <td width=\"90\" class=\"TabelleTop\">") + kopf + "</td>");
    s.zeile("  </tr>");
    std::vector<std::pair<int, int>> gesamt;
    for (const auto& b : h)
        gesamt.push_back(summe(b, ids, 1, 4));
    bilanzZeile(s, "Gesamt", gesamt);
    if (gruppen > 1)
        for (int g = 1; g <= gruppen; ++g) {
            const auto gi = static_cast<std::size_t>(g);
            std::vector<std::pair<int, int>> werte;
            for (const auto& b : h)
                werte.push_back(summe(b, ids, gi, gi));
            bilanzZeile(s, gruppenTitel(g, gruppen), werte);
        }
    s.zeile("  </table>");
    s.zeile("  <br>");
}

// Filter for spielBloecke: game g pairs the home single at ReihenfolgeHeim[g] with the guest
// single at ReihenfolgeGast[g]. A position outside 1..6, or a game where neither player is one of
// ids, leaves the game off this page. When the home player is ours the side is home and the guest
// is the opponent, otherwise the reverse; the code stays in the home side's view for spielZeile to
// mirror.
bool spielDesSpielers(const HtmlKontext& k, const AktivesSystem& system, const std::vector<int>& ids, int half, int m,
    int g, SeitenSpiel& spiel)
{
    const LigaDaten& liga = k.liga();
    const PaarungEintrag& p = liga.Paarungen[static_cast<std::size_t>(half)][static_cast<std::size_t>(m)];
    const int h = system.ReihenfolgeHeim[static_cast<std::size_t>(g)];
    const int a = system.ReihenfolgeGast[static_cast<std::size_t>(g)];
    if (h < 1 || h > 6 || a < 1 || a > 6)
        return false;
    const int heim = p.EinzelHeim[static_cast<std::size_t>(h)];
    const int gast = p.EinzelGast[static_cast<std::size_t>(a)];
    const auto dabei = [&](int x) { return std::find(ids.begin(), ids.end(), x) != ids.end(); };
    if (!dabei(heim) && !dabei(gast))
        return false;
    spiel.heim = dabei(heim);
    spiel.gegner = {spiel.heim ? gast : heim};
    spiel.code = p.Ergebnis[static_cast<std::size_t>(g)];
    spiel.kampflos = p.SpielKampflos[static_cast<std::size_t>(g)] == 1;
    return true;
}

// Teams are gathered over both records without duplicates, in order of first finding, so those of
// the original id come first. The Vereinswechsel mark appears only with two records and names the
// first of these teams. The file name uses the three-digit form of id, the same one
// spielerLinkHtml links to.
void spielerSeite(const HtmlKontext& k, const Halbzeiten& h, int id, int gruppen)
{
    const std::vector<int> ids = spielerIds(k.liga(), id);
    std::vector<int> teams;
    for (const int x : ids)
        for (const int t : kaderTeams(k.liga(), x))
            if (std::find(teams.begin(), teams.end(), t) == teams.end())
                teams.push_back(t);
    const LigaDaten& liga = k.liga();
    const SpielerEintrag& sp = liga.Spieler[static_cast<std::size_t>(id)];
    std::string titel = htmlEscape(spielerName(liga, id));
    // The player number joins the title only when the league shows numbers (SplNummern 1) and this
    // player has one.
    if (liga.SplNummern == 1 && !sp.SpielerNr.leer())
        titel += " (" + htmlEscape(sp.SpielerNr.text()) + ")";
    HtmlSeite s;
    kopfMitScript(k, s, "../", titel);
    s.zeile("<body class=\"MainFrame\">");
    zurueckLink(s);
    std::string marken = spielerMarkenText(sp);
    if (ids.size() > 1 && !teams.empty())
        marken += "Vereinswechsel (" + teamLabelLang(liga, teams.front()) + ")";
    s.zeile("  <div align=\"center\" class=\"Uberschrift\">" + titel + (marken.empty() ? "" : " " + marken) + "</div>");
    std::string links;
    for (const int t : teams)
        links += (links.empty() ? "" : " / ") + teamLink(liga, t, "../");
    s.zeile("  <div align=\"center\" class=\"Uberschrift2\">" + links + "</div>");
    s.zeile("  <br>");
    s.zeile("  <div align=\"center\">");
    bilanzTabelle(s, h, ids, gruppen);
    spielBloecke(k, s, [&](const AktivesSystem& system, int half, int m, int g, SeitenSpiel& spiel) {
        return spielDesSpielers(k, system, ids, half, m, g, spiel);
    });
    s.zeile("  </div>");
    fusszeile(k, s);
    k.schreiben(k.site / "Spieler" / (htmlNummer3(id) + ".htm"), s);
}

}  // namespace

// Counts every slot from 1 to kSpieler that has a last name; with none there is nothing to
// confirm, and the result is true without a dialog.
bool spielerSeitenFreigeben(HtmlKontext& k)
{
    int m = 0;
    for (int id = 1; id <= kSpieler; ++id)
        m += k.liga().Spieler[static_cast<std::size_t>(id)].Nachname.leer() ? 0 : 1;
    return m == 0
           || k.sitzung.dialoge().frageOkAbbrechen(
               "Es werden jetzt " + std::to_string(m) + " Spielerseiten generiert !");
}

void htmlSpielerSeiten(HtmlKontext& k)
{
    const LigaDaten& liga = k.sitzung.liga();
    // At least one group, so a Paarkreuze of 0 still yields a working Gesamt row.
    const int gruppen = std::max<int>(1, k.sitzung.aktiv.Paarkreuze);
    // The player of a page needs all three balances at once; keep copies.
    auto halbzeiten = std::make_unique<Halbzeiten>();
    // Half 1 goes to index 0, half 2 to index 1, half 0 to index 2. Each build overwrites
    // k.statistik.SpielerBilanz, so it is copied before the next build, and afterwards the
    // statistics hold the half-0 balances.
    for (int half : {1, 2, 0}) {
        k.statistik.buildPlayerBalances(halbserie(half), 0, k.sitzung.aktiv.AnzahlSpieler, std::nullopt, false, 0);
        (*halbzeiten)[static_cast<std::size_t>(half == 0 ? 2 : half - 1)] = k.statistik.SpielerBilanz;
    }
    // The error code keeps a failing directory creation from throwing; it is not read afterwards.
    std::error_code fehler;
    fs::create_directories(k.site / "Spieler", fehler);
    std::vector<int> ids;
    for (int id = 1; id <= kSpieler; ++id) {
        const SpielerEintrag& sp = liga.Spieler[static_cast<std::size_t>(id)];
        // A slot with a last name gets a page unless its VereinsWechsel is negative or it is the
        // walkover player. A negative entry's games reach a page only through a record whose
        // positive VereinsWechsel points to it.
        if (!sp.Nachname.leer() && sp.VereinsWechsel >= 0 && !istKampflosSpieler(liga, id))
            ids.push_back(id);
    }
    int schritt = 0;
    for (const int id : ids) {
        // The progress total is the filtered count, so players answered with the message below
        // also take a step.
        k.schritt(++schritt, static_cast<int>(ids.size()));
        // Only the rosters of this id are checked here, not those of its VereinsWechsel record.
        if (kaderTeams(liga, id).empty()) {
            k.sitzung.dialoge().information("Der Spieler " + spielerName(liga, id) + " (Nr. " + std::to_string(id)
                                            + ") konnte keinem Verein zugeordnet werden !");
            continue;
        }
        spielerSeite(k, *halbzeiten, id, gruppen);
    }
}

}  // namespace brax
