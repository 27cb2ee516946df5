/*
 * Builds the address sheet and the team statistics sheet. The address sheet holds two bordered
 * tables over all used team slots: captains from address 1 with every contact field, and halls
 * from address 2 with the first five fields. For each team still in play, the team sheet rebuilds
 * that team's player balances in stat, and its quotients and doubles balances where they apply.
 * TeamBlock then writes the rows: the team name, one row per filled roster place, a walkover row
 * and one row per doubles pair. TeamBlock derives its column layout from the group count, so every
 * block on the sheet uses the same columns.
 */
#include "core/Ergebniscodes.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"
#include "exchange/XlsxBlaetter.h"
#include "output/basis/AusgabeZellen.h"
#include "output/basis/RanglistenZeilen.h"
#include "stats/Quotienten.h"
#include "stats/Statistik.h"
#include "systems/SystemKatalog.h"
#include "teams/Kader.h"

#include <algorithm>
#include <optional>

namespace brax {

namespace {

std::size_t ix(int i)
{
    return static_cast<std::size_t>(i);
}

// Fills columns A to E, the part shared by the captain and hall tables.
void adresse(Tabellenblatt& b, int zeile, const LigaDaten& liga, int team, const Anschrift& a)
{
    b.text(zeile, 'A', xlsxTeamLang(liga, team));
    b.text(zeile, 'B', a.Name.text());
    b.text(zeile, 'C', a.Strasse.text());
    b.text(zeile, 'D', a.PlzOrt.text());
    b.text(zeile, 'E', a.Telefon.text());
}

// The player's marks: "(ERS)" for a substitute place, then one per flag.
std::string marken(const SpielerEintrag& s, const KaderPlatz& platz)
{
    // The order of this array sets the order of the marks. A substitute place with Sperrvermerk
    // and Weiblich gives "(ERS) (SPV) (w)".
    const std::pair<bool, const char*> liste[] = {
        {platz.Ersatz != 0, "(ERS)"},
        {s.Sperrvermerk != 0, "(SPV)"},
        {s.Reserve != 0, "(RES)"},
        {s.SES != 0, "(SES)"},
        {s.Weiblich != 0, "(w)"},
        {s.Jugend != 0, "(JFG)"},
        {s.JES != 0, "(JES)"},
        {s.WenigSpiele != 0, "(WSp)"},
        {s.JuFo != 0, "(JFö)"},
        {s.HES != 0, "(HES)"},
    };
    std::string text;
    for (const auto& [an, marke] : liste)
        if (an)
            text += (text.empty() ? "" : " ") + std::string(marke);
    return text;
}

// The quotient as the team sheet shows it, by quotient system.
std::string quotientZelle(const LigaDaten& liga, std::int32_t quotient)
{
    // quotientText formats the value with two decimals for system 2 and the short form otherwise.
    // System 1 then swaps the last two characters for "%", system 3 appends a blank, and system 4
    // appends ",00" when there is no comma: "12" becomes "12,00".
    const int system = liga.ExtraQuotient;
    std::string t = quotientText(
        system, liga.QuotientBasis, quotient, system == 2 ? Nachkommastellen::Zwei : Nachkommastellen::Kurz);
    if (system == 1 && t.size() >= 2)
        t = t.substr(0, t.size() - 2) + "%";
    else if (system == 3)
        t += " ";
    else if (system == 4 && t.find(',') == std::string::npos)
        t += ",00";
    return t;
}

// The rows of one team on the team sheet. Columns: A position, B player,
// C marks, D matches, one won:lost per group (more than one group), the
// total, the difference and, with a quotient system, the quotient.
class TeamBlock {
public:
    TeamBlock(Tabellenblatt& b, const LigaDaten& liga, const Statistik& stat, int gruppen)
        : b_(b)
        , liga_(liga)
        , stat_(stat)
        , gruppen_(gruppen)
        , quotient_(liga.ExtraQuotient != 0)
    {
    }

    // Group columns follow D only when there is more than one group. With 3 groups they fill E to
    // G, the total is in H and the difference in I. With one group the total is in E. letzteSpalte
    // adds one more column for the quotient.
    char gesamtSpalte() const { return static_cast<char>('D' + (gruppen_ > 1 ? gruppen_ : 0) + 1); }
    char letzteSpalte() const { return static_cast<char>(gesamtSpalte() + 1 + (quotient_ ? 1 : 0)); }

    void spieler(int zeile, const KaderPlatz& platz)
    {
        const int id = platz.SpielerId;
        const SpielerBilanzEintrag& sb = stat_.SpielerBilanz[ix(id)];
        // The walkover pseudo-player is named "Kampflos" and gets no marks and no quotient.
        const bool kampflos = istKampflosSpieler(liga_, id);
        b_.text(zeile, 'A', platz.Position.text());
        b_.text(zeile, 'B', kampflos ? "Kampflos" : spielerName(liga_, id));
        if (!kampflos)
            b_.text(zeile, 'C', marken(liga_.Spieler[ix(id)], platz));
        // The match count comes from einsaetzeGesamt. The wins and losses come from the player's
        // counters for groups 1 to 4.
        bilanzen(zeile, einsaetzeGesamt(sb),
            [&](int g) { return std::pair<int, int>(sb.Siege[ix(g)], sb.Niederlagen[ix(g)]); });
        // The walkover pseudo-player gets no quotient: its field holds nothing computed.
        if (quotient_ && !kampflos)
            b_.text(zeile, letzteSpalte(), quotientZelle(liga_, sb.Quotient));
    }

    void kampflos(int zeile, int team)
    {
        b_.text(zeile, 'B', "Kampflos");
        // The walkover row has no match count, so D stays empty. Its wins and losses come from the
        // team's walkover counters for each group.
        bilanzen(zeile, std::nullopt, [&](int g) {
            const KampflosZaehler& k = stat_.TeamKampflos[ix(team)][ix(g)];
            return std::pair<int, int>(k.Gewonnen, k.Verloren);
        });
    }

    // A pair's balance has no groups: it goes into the total column.
    void doppel(int zeile, const DoppelPaarEintrag& p)
    {
        b_.text(zeile, 'B', paarNamen(liga_, p));
        // Only D, the total and the difference are filled, so the group columns stay empty on pair
        // rows.
        b_.zahl(zeile, 'D', p.EinsaetzeGesamt);
        b_.text(zeile, gesamtSpalte(), bilanzPaar(p.SiegeGesamt, p.NiederlagenGesamt));
        b_.zahl(
            zeile, static_cast<char>(gesamtSpalte() + 1), p.SiegeGesamt - p.NiederlagenGesamt, Zahlformat::Vorzeichen);
    }

private:
    template <typename Wert>
    void bilanzen(int zeile, std::optional<int> einsaetze, Wert wert)
    {
        if (einsaetze)
            b_.zahl(zeile, 'D', *einsaetze);
        int siege = 0, niederlagen = 0;
        char spalte = 'E';
        // All four groups are always summed into the total, but only groups up to gruppen_ get
        // their own column, and only when there is more than one group. With 2 groups at 3:1 and
        // 2:2, E and F show them, G shows the total of 5 won and 3 lost, and H shows +2.
        for (int g = 1; g <= 4; ++g) {
            const auto [s, n] = wert(g);
            siege += s;
            niederlagen += n;
            if (gruppen_ > 1 && g <= gruppen_)
                b_.text(zeile, spalte++, bilanzPaar(s, n));
        }
        b_.text(zeile, spalte++, bilanzPaar(siege, niederlagen));
        b_.zahl(zeile, spalte, siege - niederlagen, Zahlformat::Vorzeichen);
    }

    Tabellenblatt& b_;
    const LigaDaten& liga_;
    const Statistik& stat_;
    int gruppen_;
    bool quotient_;
};

}  // namespace

Tabellenblatt anschriftenBlatt(const LigaDaten& liga)
{
    Tabellenblatt b("Anschriften und Adressen");
    b.titel("Anschriften und Adressen");
    b.breiten({22, 22, 20, 20});
    // H holds the email. It gets its own width because the list above sets only A to D.
    b.breite('H', 30);
    b.text(3, 'A', "Mannschaftsführer").fett = true;
    b.kopfzeile(4, {"Verein", "Name", "Straße", "PLZ/Ort", "Tel", "Mobil", "Fax", "Email", "Dienst"});
    int zeile = 4;
    for (int t = 1; t <= kTeams; ++t) {
        if (!teamBenutzt(liga, t))
            continue;
        // Address 1 fills the captain table, and address 2 fills the hall table below.
        const Anschrift& a = liga.Teams[ix(t)].Anschriften[1];
        adresse(b, ++zeile, liga, t, a);
        b.text(zeile, 'F', a.Mobil.text());
        b.text(zeile, 'G', a.Fax.text());
        b.text(zeile, 'H', a.Email.text());
        b.text(zeile, 'I', a.Dienst.text());
    }
    b.rahmen({4, 'A', zeile, 'I'});

    // The hall table starts two rows below the captain table: a bold heading, then its head row.
    zeile += 2;
    b.text(zeile++, 'A', "Sporthalle").fett = true;
    const int kopf = zeile;
    b.kopfzeile(zeile, {"Verein", "Name", "Straße", "PLZ/Ort", "Tel"});
    for (int t = 1; t <= kTeams; ++t)
        if (teamBenutzt(liga, t))
            adresse(b, ++zeile, liga, t, liga.Teams[ix(t)].Anschriften[2]);
    b.rahmen({kopf, 'A', zeile, 'E'});
    return b;
}

Tabellenblatt teamstatistikBlatt(Sitzung& sitzung, Statistik& stat, int halbIndex)
{
    const LigaDaten& liga = sitzung.liga();
    const AktivesSystem& sys = sitzung.aktiv;
    Tabellenblatt b("Teamstatistiken");
    b.titel("Teamstatistiken");
    // At least one group is assumed, so a system with no Paarkreuze is laid out like one group.
    TeamBlock block(b, liga, stat, std::max<int>(1, sys.Paarkreuze));
    b.breiten({7, 25, 14});
    // Every column from D to the last one gets width 7. How many columns that is depends on the
    // group count and whether a quotient is shown.
    for (char c = 'D'; c <= block.letzteSpalte(); ++c)
        b.breite(c, 7);

    int zeile = 3;
    for (int team = 1; team <= kTeams; ++team) {
        const TeamEintrag& t = liga.Teams[ix(team)];
        // Teams with an empty name, or that are withdrawn or struck, get no block.
        if (t.Name.leer() || t.Zurueckgezogen || t.Gestrichen)
            continue;
        // Balances are rebuilt for each team before its rows are written, so the rows read only
        // this team's figures. Quotients are computed from these balances.
        stat.buildPlayerBalances(halbserie(halbIndex), team, sys.AnzahlSpieler, std::nullopt, false, 0);
        if (liga.ExtraQuotient != 0)
            stat.computeQuotients(team);
        const int erste = zeile;
        b.text(zeile, 'A', xlsxTeamLang(liga, team)).fett = true;
        for (const KaderPlatz& platz : t.Kader)
            if (platz.SpielerId != 0)
                block.spieler(++zeile, platz);
        // Each block has a walkover row after the roster, even when the counters are all zero.
        block.kampflos(++zeile, team);
        if (sys.AnzahlDoppel > 0) {
            stat.buildDoublesBalances(halbserie(halbIndex), team, false, std::nullopt);
            // Pair entries whose SpielerA is 0 are skipped.
            for (const DoppelPaarEintrag& p : stat.DoppelPaar)
                if (p.SpielerA != 0)
                    block.doppel(++zeile, p);
        }
        // The border runs from the team-name row to the last row and out to the last column of the
        // layout.
        b.rahmen({erste, 'A', zeile, block.letzteSpalte()});
        zeile += 2;
    }
    return b;
}

}  // namespace brax
