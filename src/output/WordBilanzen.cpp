/*
 * Writes a player balance table for every named team into a Word document, or, for art 5, each
 * line-up with birth dates. wordBilanzen activates the league's game system to get the number of
 * pair groups and positions. For each team it has Statistik build player balances, plus quotients
 * when the league uses an extra quotient, and BilanzTabelle::schreiben then reads SpielerBilanz
 * and TeamKampflos. After the singles rows, doppel builds doubles balances and reads DoppelPaar
 * and TeamDoppelKampflos. Singles results are summed through gruppenZellen into a bold "Einzel
 * gesamt" row, and the doubles section ends with its own bold total.
 */
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"
#include "output/WordSchreiber.h"
#include "results/Ergebniscodes.h"
#include "stats/Quotienten.h"
#include "stats/Statistik.h"
#include "systems/SystemKatalog.h"

#include <algorithm>

namespace brax {

namespace {

using A = DocxAusrichtung;

std::size_t idx(int i)
{
    return static_cast<std::size_t>(i);
}

// Headings for the per-group columns. The group count is clamped to 1..4 before it gets here, so a
// count of 1 returns no headings and only the total column is shown.
std::vector<std::string> gruppenKoepfe(int paarkreuze)
{
    switch (paarkreuze) {
    case 2: return {"Ob.PK", "Un.PK"};
    case 3: return {"Ob.PK", "Mi.PK", "Un.PK"};
    case 4: return {"Plz.1", "Plz.2", "Plz.3", "Plz.4"};
    default: return {};
    }
}

// Collects every code whose condition holds, each with a trailing comma, then drops the last
// comma. A player who changed clubs in the first half (VereinsWechsel > 0) and holds a substitute
// slot gets " (HR,ERS)". A player with no marks gets an empty string.
std::string marken(const SpielerEintrag& s, const KaderPlatz& k)
{
    const std::pair<bool, const char*> liste[] = {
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
    };
    std::string text;
    for (const auto& [an, code] : liste)
        if (an)
            text += code;
    if (text.empty())
        return {};
    text.pop_back();
    return " (" + text + ")";
}

// A blocked player shows "Sperr". A regular slot (Ersatz 0), or a substitute with no stored
// position, shows the slot number; only a substitute with a position shows that position text.
std::string position(const TeamEintrag& team, int platz, const SpielerEintrag& s)
{
    if (s.Gesperrt != 0)
        return "Sperr";
    const KaderPlatz& k = team.Kader[idx(platz)];
    return k.Ersatz == 0 || k.Position.leer() ? std::to_string(platz) : k.Position.text();
}

// Skips empty slots and the walkover placeholder player, so neither gets a row.
bool zeigen(const LigaDaten& liga, const KaderPlatz& k)
{
    return k.SpielerId != 0 && !istKampflosSpieler(liga, k.SpielerId);
}

std::string bilanz(int w, int l)
{
    return std::to_string(w) + ":" + std::to_string(l);
}

class BilanzTabelle {
public:
    BilanzTabelle(WordKontext& k, int paarkreuze, int teil)
        : k_(k)
        , liga_(k.liga())
        , gruppen_(paarkreuze)
        , teil_(teil)
    {
    }

    void schreiben(int team)
    {
        const TeamEintrag& t = liga_.Teams[idx(team)];
        // The group columns are inserted between "Sp" and "Gesamt", and the quotient column, when
        // present, comes last.
        std::vector<WordSpalte> spalten {{30, A::Rechts}, {170}, {22, A::Rechts}};
        std::vector<WordKopfZelle> kopf {{"Pos"}, {"Spieler"}, {"Sp"}};
        const std::vector<std::string> gk = gruppenKoepfe(gruppen_);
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
        // These totals collect every shown player and the team walkover row, and they feed the
        // "Einzel gesamt" row.
        int siege = 0, niederlagen = 0;
        for (int platz = 1; platz <= kKaderPlaetze; ++platz) {
            const KaderPlatz& kp = t.Kader[idx(platz)];
            if (!zeigen(liga_, kp))
                continue;
            const SpielerEintrag& s = liga_.Spieler[kp.SpielerId];
            const SpielerBilanzEintrag& b = k_.stat.SpielerBilanz[kp.SpielerId];
            // Sums the Einsaetze entries for this player's appearance count.
            int einsaetze = 0;
            for (const std::int32_t e : b.Einsaetze)
                einsaetze += e;
            std::vector<std::string> z {
                position(t, platz, s), spielerName(liga_, kp.SpielerId) + marken(s, kp), std::to_string(einsaetze)};
            gruppenZellen(
                z,
                [&](int g) {
                    return std::pair<int, int> {b.Siege[idx(g)], b.Niederlagen[idx(g)]};
                },
                siege, niederlagen);
            if (liga_.ExtraQuotient != 0)
                z.push_back(quotientText(liga_.ExtraQuotient, liga_.QuotientBasis, b.Quotient, Nachkommastellen::Zwei));
            tab.zeile(z);
        }
        // The walkover row appears only if some group has a nonzero walkover count; its results
        // are also added to the singles totals.
        bool kampflos = false;
        for (int g = 1; g <= gruppen_; ++g) {
            const KampflosZaehler& kz = k_.stat.TeamKampflos[idx(team)][idx(g)];
            kampflos = kampflos || kz.Gewonnen != 0 || kz.Verloren != 0;
        }
        if (kampflos) {
            std::vector<std::string> z {"", "Kampflos", ""};
            gruppenZellen(
                z,
                [&](int g) {
                    const KampflosZaehler& kz = k_.stat.TeamKampflos[idx(team)][idx(g)];
                    return std::pair<int, int> {kz.Gewonnen, kz.Verloren};
                },
                siege, niederlagen);
            tab.zeile(z);
        }
        summenZeile(tab, "Einzel gesamt", siege, niederlagen);
        doppel(tab, team);
    }

private:
    // The group cells (with several groups), the total and the difference; adds to the team's sums.
    template <class Wert> void gruppenZellen(std::vector<std::string>& z, Wert wert, int& siege, int& niederlagen) const
    {
        int w = 0, l = 0;
        // Group cells are written only when there is more than one group. With three groups at
        // 2:1, 0:2 and 3:0, the row gets "2:1", "0:2", "3:0", then the total "5:3" and
        // wordDifferenz(2).
        for (int g = 1; g <= std::max(1, gruppen_); ++g) {
            const auto [gw, gl] = wert(g);
            if (gruppen_ > 1)
                z.push_back(bilanz(gw, gl));
            w += gw;
            l += gl;
        }
        z.push_back(bilanz(w, l));
        z.push_back(wordDifferenz(w - l));
        siege += w;
        niederlagen += l;
    }

    // Returns the 1-based column of "Gesamt": Pos, Spieler and Sp come first, followed by the
    // group columns only when there are several. That gives 4 for one group and 7 for three.
    int summenSpalte() const { return 4 + (gruppen_ > 1 ? gruppen_ : 0); }

    void summenZeile(WordTabellenSchreiber& tab, const std::string& text, int w, int l)
    {
        std::vector<std::string> z {"", text, ""};
        // Pads with blank cells up to the column just before "Gesamt", so the total lands under
        // that heading.
        z.resize(idx(summenSpalte() - 1));
        z.push_back(bilanz(w, l));
        z.push_back(wordDifferenz(w - l));
        const int zeile = tab.zeile(z);
        tab.tabelle().zeileFett(zeile);
    }

    void doppel(WordTabellenSchreiber& tab, int team)
    {
        // Doubles balances are built here, for this team and part, after all the singles rows have
        // been read from Statistik.
        k_.stat.buildDoublesBalances(teil_, team, false, std::nullopt);
        const int zeile = tab.zeile({"", "Doppel"});
        tab.tabelle().zeileFett(zeile);
        int w = 0, l = 0;
        for (const DoppelPaarEintrag& p : k_.stat.DoppelPaar) {
            // DoppelPaar holds entries for other teams and empty entries (SpielerA 0), and those
            // are skipped.
            if (p.SpielerA == 0 || p.Team != team)
                continue;
            std::vector<std::string> z {"", spielerName(liga_, p.SpielerA) + " / " + spielerName(liga_, p.SpielerB),
                std::to_string(p.EinsaetzeGesamt)};
            z.resize(idx(summenSpalte() - 1));
            z.push_back(bilanz(p.SiegeGesamt, p.NiederlagenGesamt));
            z.push_back(wordDifferenz(p.SiegeGesamt - p.NiederlagenGesamt));
            tab.zeile(z);
            w += p.SiegeGesamt;
            l += p.NiederlagenGesamt;
        }
        const KampflosZaehler& kz = k_.stat.TeamDoppelKampflos[idx(team)];
        if (kz.Gewonnen != 0 || kz.Verloren != 0) {
            std::vector<std::string> z {"", "Kampflos", ""};
            z.resize(idx(summenSpalte() - 1));
            z.push_back(bilanz(kz.Gewonnen, kz.Verloren));
            z.push_back(wordDifferenz(kz.Gewonnen - kz.Verloren));
            tab.zeile(z);
            w += kz.Gewonnen;
            l += kz.Verloren;
        }
        summenZeile(tab, "Doppel gesamt", w, l);
    }

    WordKontext& k_;
    const LigaDaten& liga_;
    int gruppen_;
    int teil_;
};

void geburtsdaten(WordKontext& k, int team)
{
    const LigaDaten& liga = k.liga();
    const TeamEintrag& t = liga.Teams[idx(team)];
    WordTabellenSchreiber tab(k.doc, {{30, A::Rechts}, {220}, {80}}, {{"Pos"}, {"Spieler"}, {"Geburtsdatum"}});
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
    static const char* const titel[] = {"", "", "Spielerbilanzen", "Spielerbilanzen (Hinrunde)",
        "Spielerbilanzen (Rückrunde)", "Mannschaftsaufstellungen mit Geburtsdaten"};
    const LigaDaten& liga = k.liga();
    activateSystem(k.sitzung, liga.SpielSystem);
    // Clamping to 1..4 keeps gruppenKoepfe and the group loops within the counts they handle.
    const int paarkreuze = std::clamp<int>(k.sitzung.aktiv.Paarkreuze, 1, 4);
    const int positionen = k.sitzung.aktiv.AnzahlSpieler;
    // art 2, 3 and 4 map to teil 0, 1 and 2, matching the titles. For art 5, teil is unused
    // because schreiben is never called.
    const int teil = art - 2;
    wordTitel(k.doc, titel[art]);
    BilanzTabelle block(k, paarkreuze, teil);
    for (int t = 1; t <= kTeams; ++t) {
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
        // Balances are rebuilt per team before schreiben, which reads SpielerBilanz for that
        // team's players.
        k.stat.buildPlayerBalances(teil, t, positionen, std::nullopt, false, 0);
        if (liga.ExtraQuotient != 0)
            k.stat.computeQuotients(t);
        block.schreiben(t);
    }
    k.doc.absatz();
}

}  // namespace brax
