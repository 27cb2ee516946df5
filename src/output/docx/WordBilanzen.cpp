/*
 * Writes, for each named team slot, either a player balance table or a roster with birth dates.
 * wordBilanzen reads the part of the season from art and writes each team's heading. For balances,
 * it rebuilds the player statistics in k.stat for that team before BilanzTabelle::schreiben reads
 * them, so the build must come first for every team. A single BilanzTabelle holds only the
 * context, group count and part and is reused for all teams. Its singles rows add their wins and
 * losses into running totals, and its doubles block builds the doubles statistics itself before
 * listing the team's pairs.
 */
#include "core/Ergebniscodes.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"
#include "output/basis/AusgabeZellen.h"
#include "output/basis/RanglistenZeilen.h"
#include "output/docx/WordSchreiber.h"
#include "output/pdf/PdfSpielerListe.h"
#include "output/text/TextBilanzen.h"
#include "stats/Quotienten.h"
#include "stats/Statistik.h"
#include "systems/SystemKatalog.h"

#include <algorithm>

namespace brax {

namespace {

using A = DocxAusrichtung;

std::size_t idx(int i)
{
    // Turns a 1-based slot or group number into an array index.
    return static_cast<std::size_t>(i);
}

// The documents list RES before SES, the text lists the other way round.
std::string marken(const SpielerEintrag& s, const KaderPlatz& k)
{
    const std::string text = markenInKlammern({
        {s.VereinsWechsel > 0, "HR,"},
        {s.VereinsWechsel < 0, "RR,"},
        {k.Ersatz != 0, "ERS,"},
        {s.Sperrvermerk != 0, "SPV,"},
        {s.Reserve != 0, "RES,"},
        {s.SES != 0, "SES,"},
        {s.Weiblich != 0, "w,"},
        {s.Jugend != 0, "JFG,"},
        {s.JES != 0, "JES,"},
        {s.JuFo != 0, "JFö,"},
        {s.HES != 0, "HES,"},
        {s.WenigSpiele != 0, "WSp,"},
    });
    // A non-empty mark text gets a leading space so it can be appended straight to the player's
    // name. With no marks, the name stays unchanged.
    return text.empty() ? text : " " + text;
}

std::string position(const TeamEintrag& team, int platz, const SpielerEintrag& s)
{
    // A blocked player shows Sperr in place of the roster position.
    return s.Gesperrt != 0 ? "Sperr" : kaderPosition(team, platz);
}

bool zeigen(const LigaDaten& liga, const KaderPlatz& k)
{
    // Empty roster slots and the player that istKampflosSpieler reports are left out of the
    // tables.
    return k.SpielerId != 0 && !istKampflosSpieler(liga, k.SpielerId);
}

// Writes one team's table: a row per listed player, an optional walkover row and the bold singles
// total, then the doubles block with its own bold total.
class BilanzTabelle {
public:
    BilanzTabelle(WordKontext& k, int paarkreuze, Halbserie teil)
        : k_(k)
        , liga_(k.liga())
        , gruppen_(paarkreuze)
        , teil_(teil)
    {
    }

    void schreiben(int team)
    {
        const TeamEintrag& t = liga_.Teams[idx(team)];
        // The columns are position, name and games, then one per group header, then total and
        // difference, plus the quotient when the league uses an extra quotient.
        std::vector<WordSpalte> spalten{{30, A::Rechts}, {170}, {22, A::Rechts}};
        std::vector<WordKopfZelle> kopf{{"Pos"}, {"Spieler"}, {"Sp"}};
        const std::vector<std::string> gk = bilanzGruppenKoepfe(gruppen_);
        for (const std::string& g : gk) {
            spalten.push_back({34, A::Mitte});
            kopf.push_back({g});
        }
        spalten.insert(spalten.end(), {{38, A::Mitte}, {28, A::Rechts}});
        kopf.insert(kopf.end(), {{"Gesamt"}, {"Diff"}});
        if (liga_.ExtraQuotient != 0) {
            spalten.push_back({44, A::Rechts});
            kopf.push_back({"Quot."});
        }
        WordTabellenSchreiber tab(k_.doc, spalten, kopf);
        int siege = 0, niederlagen = 0;
        // The team's statistics list decides who appears and in which order.
        for (const int id : pdfStatistikSpieler(liga_, team, nummer(teil_) + 1)) {
            const int platz = pdfKaderPlatz(liga_, team, id);
            // Players who hold no roster slot in this team come back as slot 0 and are skipped.
            if (platz == 0)
                continue;
            const KaderPlatz& kp = t.Kader[idx(platz)];
            if (!zeigen(liga_, kp))
                continue;
            const SpielerEintrag& s = liga_.Spieler[kp.SpielerId];
            const SpielerBilanzEintrag& b = k_.stat.SpielerBilanz[kp.SpielerId];
            std::vector<std::string> z{position(t, platz, s), spielerName(liga_, kp.SpielerId) + marken(s, kp),
                std::to_string(einsaetzeGesamt(b))};
            // The lambda returns the player's wins and losses in group g. siege and niederlagen
            // collect them for the singles total.
            gruppenZellen(
                z,
                [&](int g) {
                    return std::pair<int, int>{b.Siege[idx(g)], b.Niederlagen[idx(g)]};
                },
                siege, niederlagen);
            if (liga_.ExtraQuotient != 0)
                z.push_back(quotientText(liga_.ExtraQuotient, liga_.QuotientBasis, b.Quotient, Nachkommastellen::Zwei));
            tab.zeile(z);
        }
        // The walkover row appears only when some group has a won or lost walkover count. Its
        // counts also go into the singles total.
        bool kampflos = false;
        for (int g = 1; g <= gruppen_; ++g) {
            const KampflosZaehler& kz = k_.stat.TeamKampflos[idx(team)][idx(g)];
            kampflos = kampflos || kz.Gewonnen != 0 || kz.Verloren != 0;
        }
        if (kampflos) {
            std::vector<std::string> z{"", "Kampflos", ""};
            gruppenZellen(
                z,
                [&](int g) {
                    const KampflosZaehler& kz = k_.stat.TeamKampflos[idx(team)][idx(g)];
                    return std::pair<int, int>{kz.Gewonnen, kz.Verloren};
                },
                siege, niederlagen);
            tab.zeile(z);
        }
        summenZeile(tab, "Einzel gesamt", siege, niederlagen);
        doppel(tab, team);
    }

private:
    // The group cells (with several groups), the total and the difference; adds to the team's sums.
    template <class Wert>
    void gruppenZellen(std::vector<std::string>& z, Wert wert, int& siege, int& niederlagen) const
    {
        int w = 0, l = 0;
        // At least one group is read, even if gruppen_ is 0. Group cells are added only with more
        // than one group, since with one group they would equal the total. Example: two groups
        // with 3 wins 1 loss and 2 wins 2 losses give two group cells, a total of 5 wins and 3
        // losses, and a difference of 2.
        for (int g = 1; g <= std::max(1, gruppen_); ++g) {
            const auto [gw, gl] = wert(g);
            if (gruppen_ > 1)
                z.push_back(bilanzPaar(gw, gl));
            w += gw;
            l += gl;
        }
        z.push_back(bilanzPaar(w, l));
        z.push_back(wordDifferenz(w - l));
        siege += w;
        niederlagen += l;
    }

    // This is the 1-based column of the total. Pos, Spieler and Sp take columns 1 to 3, so with
    // three groups the total sits in column 7 and with one group in column 4.
    int summenSpalte() const { return 4 + (gruppen_ > 1 ? gruppen_ : 0); }

    // A row with the total column only: the cells before it, then won:lost and the difference.
    int gesamtZeile(WordTabellenSchreiber& tab, std::vector<std::string> z, int w, int l) const
    {
        // The given cells are cut or padded with empty strings up to the column before the total
        // (six cells with three groups), so the total and difference line up under the player
        // rows.
        z.resize(idx(summenSpalte() - 1));
        z.push_back(bilanzPaar(w, l));
        z.push_back(wordDifferenz(w - l));
        return tab.zeile(z);
    }

    void summenZeile(WordTabellenSchreiber& tab, const std::string& text, int w, int l)
    {
        tab.tabelle().zeileFett(gesamtZeile(tab, {"", text, ""}, w, l));
    }

    void doppel(WordTabellenSchreiber& tab, int team)
    {
        // The doubles balances for this part and team are built right before the loop below reads
        // k_.stat.DoppelPaar.
        k_.stat.buildDoublesBalances(teil_, team, false, std::nullopt);
        const int zeile = tab.zeile({"", "Doppel"});
        tab.tabelle().zeileFett(zeile);
        int w = 0, l = 0;
        for (const DoppelPaarEintrag& p : k_.stat.DoppelPaar) {
            // Entries with no first player, or belonging to another team, are skipped.
            if (p.SpielerA == 0 || p.Team != team)
                continue;
            gesamtZeile(
                tab, {"", paarNamen(liga_, p), std::to_string(p.EinsaetzeGesamt)}, p.SiegeGesamt, p.NiederlagenGesamt);
            w += p.SiegeGesamt;
            l += p.NiederlagenGesamt;
        }
        const KampflosZaehler& kz = k_.stat.TeamDoppelKampflos[idx(team)];
        // Doubles walkovers get a row only when their won or lost count is nonzero, and they count
        // into the doubles total.
        if (kz.Gewonnen != 0 || kz.Verloren != 0) {
            gesamtZeile(tab, {"", "Kampflos", ""}, kz.Gewonnen, kz.Verloren);
            w += kz.Gewonnen;
            l += kz.Verloren;
        }
        summenZeile(tab, "Doppel gesamt", w, l);
    }

    WordKontext& k_;
    const LigaDaten& liga_;
    int gruppen_;
    Halbserie teil_;
};

void geburtsdaten(WordKontext& k, int team)
{
    const LigaDaten& liga = k.liga();
    const TeamEintrag& t = liga.Teams[idx(team)];
    WordTabellenSchreiber tab(k.doc, {{30, A::Rechts}, {220}, {80}}, {{"Pos"}, {"Spieler"}, {"Geburtsdatum"}});
    // The birth date list walks the roster slots in slot order and needs no statistics.
    for (int platz = 1; platz <= kKaderPlaetze; ++platz) {
        const KaderPlatz& kp = t.Kader[idx(platz)];
        if (!zeigen(liga, kp))
            continue;
        const SpielerEintrag& s = liga.Spieler[kp.SpielerId];
        tab.zeile({position(t, platz, s), spielerName(liga, kp.SpielerId) + marken(s, kp), s.GebDatum.text()});
    }
}

}  // namespace

void wordBilanzen(WordKontext& k, int art)
{
    // The titles are indexed directly by art, and entries 0 and 1 are empty.
    static const char* const titel[] = {"", "", "Spielerbilanzen", "Spielerbilanzen (Hinrunde)",
        "Spielerbilanzen (Rückrunde)", "Mannschaftsaufstellungen mit Geburtsdaten"};
    const LigaDaten& liga = k.liga();
    // The group count is kept between 1 and 4.
    const int paarkreuze = std::clamp<int>(k.sitzung.aktiv.Paarkreuze, 1, 4);
    const int positionen = k.sitzung.aktiv.AnzahlSpieler;
    // Rows 2..4 the season and its halves; row 5 the birth dates.
    const Halbserie teil = art >= 2 && art <= 4 ? halbserie(art - 2) : Halbserie::Saison;
    wordTitel(k.doc, titel[art]);
    BilanzTabelle block(k, paarkreuze, teil);
    for (int t = 1; t <= kTeams; ++t) {
        // Team slots without a name are skipped.
        if (liga.Teams[idx(t)].Name.leer())
            continue;
        k.doc.absatz();
        k.doc.schrift("Arial", 11, true);
        k.doc.zeile(wordTeamName(liga, t));
        k.doc.schrift("Arial", 10);
        if (art == 5) {
            geburtsdaten(k, t);
            continue;
        }
        // The player statistics are rebuilt for each team, with positionen taken from the active
        // system's player count, because the table written next reads them.
        k.stat.buildPlayerBalances(teil, t, positionen, std::nullopt, false, 0);
        // Quotients are computed only when the league uses an extra quotient; the same flag adds
        // the quotient column.
        if (liga.ExtraQuotient != 0)
            k.stat.computeQuotients(t);
        block.schreiben(t);
    }
    k.doc.absatz();
}

}  // namespace brax
