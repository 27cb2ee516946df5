/*
 * Writes player balance sheets and rosters with birth dates as fixed-width text, and provides the
 * width helpers the other text writers use. For each named team, textSpielerBilanzen has Statistik
 * rebuild balances, and quotients when enabled, before BilanzBlock writes one line per shown
 * roster place plus a Kampflos line. Each line is namensBlock up to column 40, then appearances
 * and won:lost cells per group. Widths count UTF-8 characters, not bytes.
 */
#include "output/text/TextBilanzen.h"

#include "core/Ergebniscodes.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"
#include "output/basis/AusgabeZellen.h"
#include "stats/Quotienten.h"
#include "stats/Statistik.h"
#include "systems/SystemKatalog.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace brax {

namespace {

constexpr std::size_t kSpSpalte = 40;  // where "SP" starts
constexpr std::size_t kGruppenSpalte = 44;  // the first balance column
constexpr std::size_t kNamensFeld = 24;

using Bilanzen = std::vector<std::pair<int, int>>;  // won and lost per group

std::size_t idx(int i)
{
    return static_cast<std::size_t>(i);
}

// With one group its balance is the total, so "Gesamt" heads that column too.
std::string bilanzKopf(int paarkreuze, bool quotient)
{
    // Four blanks plus 36 put "SP" at column 40; "SP" and two blanks bring the first group heading
    // to column 44.
    std::string kopf = "    " + std::string(36, ' ') + "SP  ";
    for (const std::string& g : bilanzGruppenKoepfe(paarkreuze))
        kopf += g + "  ";
    kopf += "Gesamt  Diff";
    if (quotient)
        kopf += "  Quot";
    return kopf;
}

// The group cells (only with several groups), the total and the difference.
std::string bilanzZellen(const Bilanzen& gruppen)
{
    // Example: groups (3,1) and (2,2) give cells "3:1" and "2:2", each padded to 7, then "5:3"
    // padded to 8 and the difference +2 right-aligned in 4. With one group only the total shows.
    std::string s;
    int siege = 0;
    int niederlagen = 0;
    for (const auto& [w, l] : gruppen) {
        siege += w;
        niederlagen += l;
        if (gruppen.size() > 1)
            s += auffuellen(bilanzText(w, l), 7);
    }
    s += auffuellen(bilanzText(siege, niederlagen), 8);
    return s + rechtsBuendig(vorzeichen(siege - niederlagen), 4);
}

std::string markenText(const SpielerEintrag& s, const KaderPlatz& k)
{
    return markenInKlammern({
        {s.VereinsWechsel > 0, "HR,"},
        {s.VereinsWechsel < 0, "RR,"},
        {k.Ersatz != 0, "ERS,"},
        {s.Sperrvermerk != 0, "SPV,"},
        {s.SES != 0, "SES,"},
        {s.Reserve != 0, "RES,"},
        {s.Weiblich != 0, "w,"},
        {s.Jugend != 0, "JFG,"},
        {s.JES != 0, "JES,"},
        {s.JuFo != 0, "JFö,"},
        {s.HES != 0, "HES,"},
        {s.WenigSpiele != 0, "WSp,"},
    });
}

// Position, label and marks up to the "SP" column; a long label gives way to the marks.
std::string namensBlock(const LigaDaten& liga, const TeamEintrag& team, int platz)
{
    const KaderPlatz& k = team.Kader[idx(platz)];
    const SpielerEintrag& s = liga.Spieler[k.SpielerId];
    // A blocked player gets "Sperr " instead of the position.
    std::string zeile = s.Gesperrt != 0 ? std::string("Sperr ") : rechtsBuendig(kaderPosition(team, platz), 5) + " ";
    const std::string marken = markenText(s, k);
    const std::size_t vorne = zeichenZahl(zeile);
    // rest is the room left before column 39. Example: a 6-character prefix leaves 33; without
    // marks the name may use 33 and is padded to 24.
    const std::size_t rest = vorne < kSpSpalte - 1 ? kSpSpalte - 1 - vorne : 0;
    std::size_t feld = std::min(kNamensFeld, rest);
    std::size_t name = rest;
    if (!marken.empty()) {
        // name and one blank, then the marks
        const std::size_t ohneMarken = rest > zeichenZahl(marken) ? rest - zeichenZahl(marken) : 0;
        feld = std::min(kNamensFeld, ohneMarken);
        name = ohneMarken > 0 ? ohneMarken - 1 : 0;
    }
    zeile += auffuellen(spielerNameIn(liga, k.SpielerId, name), feld);
    if (!marken.empty()) {
        // A name that fills its field gets the separating blank here.
        if (zeile.back() != ' ')
            zeile += ' ';
        zeile += marken;
    }
    // Cuts or pads the line so "SP" always starts at column 40.
    bisSpalte(zeile, kSpSpalte);
    return zeile;
}

bool zeigen(const LigaDaten& liga, const KaderPlatz& k)
{
    // Unlike the line-up writer, this check does not look at the surname.
    return k.SpielerId != 0 && !istKampflosSpieler(liga, k.SpielerId);
}

void titel(TextBlatt& blatt, const std::string& text)
{
    blatt.schrift("Arial", 12, true);
    blatt.leer();
    blatt.zeile(text);
}

void teamKopf(TextBlatt& blatt, const LigaDaten& liga, int team, const std::string& kopf)
{
    blatt.schrift("Arial", 12, true);
    blatt.leer();
    blatt.zeile(textTeamName(liga, team));
    blatt.schrift("Courier New", 10, true);
    blatt.zeile(kopf);
    blatt.schrift("Courier New", 10);
}

class BilanzBlock {
public:
    BilanzBlock(TextBlatt& blatt, const LigaDaten& liga, Statistik& stat, int gruppen)
        : blatt_(blatt)
        , liga_(liga)
        , stat_(stat)
        , gruppen_(gruppen)
    {
    }

    void schreiben(int team)
    {
        const TeamEintrag& t = liga_.Teams[idx(team)];
        for (int platz = 1; platz <= kKaderPlaetze; ++platz)
            if (zeigen(liga_, t.Kader[idx(platz)]))
                spielerZeile(t, platz);
        Bilanzen kampflos;
        bool gab = false;
        for (int g = 1; g <= gruppen_; ++g) {
            // Walkover counts are kept per team and group; the line appears only if some count is
            // non-zero.
            const KampflosZaehler& kz = stat_.TeamKampflos[idx(team)][idx(g)];
            kampflos.emplace_back(kz.Gewonnen, kz.Verloren);
            gab = gab || kz.Gewonnen != 0 || kz.Verloren != 0;
        }
        if (gab)
            blatt_.zeile(
                auffuellen("      Kampflos                           ", kGruppenSpalte) + bilanzZellen(kampflos));
    }

private:
    void spielerZeile(const TeamEintrag& t, int platz)
    {
        const int id = t.Kader[idx(platz)].SpielerId;
        const SpielerBilanzEintrag& b = stat_.SpielerBilanz[idx(id)];
        Bilanzen gruppen;
        for (int g = 1; g <= gruppen_; ++g)
            gruppen.emplace_back(b.Siege[idx(g)], b.Niederlagen[idx(g)]);
        std::string z
            = namensBlock(liga_, t, platz) + auffuellen(mitBlankUnter10(einsaetzeGesamt(b)), 4) + bilanzZellen(gruppen);
        if (liga_.ExtraQuotient != 0)
            z += "  " + quotientText(liga_.ExtraQuotient, liga_.QuotientBasis, b.Quotient);
        blatt_.zeile(z);
    }

    TextBlatt& blatt_;
    const LigaDaten& liga_;
    Statistik& stat_;
    int gruppen_;
};

}  // namespace

// UTF-8 continuation bytes (10xxxxxx) are not counted, so the cut falls on the lead byte of
// character w + 1. Example: "Müller" with w = 2 keeps "Mü", three bytes.
std::string abschneiden(std::string text, std::size_t w)
{
    std::size_t zeichen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            continue;
        if (zeichen++ == w) {
            text.resize(i);
            break;
        }
    }
    return text;
}

void bisSpalte(std::string& zeile, std::size_t spalte)
{
    // A line reaching the column is cut to spalte - 1 characters plus a blank, so one gap always
    // remains; it is then padded. Example: spalte 40 and 45 characters give 39 plus a blank.
    if (zeichenZahl(zeile) >= spalte)
        zeile = abschneiden(std::move(zeile), spalte == 0 ? 0 : spalte - 1) + (spalte == 0 ? "" : " ");
    zeile = auffuellen(std::move(zeile), spalte);
}

std::string spielerNameIn(const LigaDaten& liga, int spielerId, std::size_t w)
{
    std::string name = spielerName(liga, spielerId);
    // A full name that is too long falls back to the short name, which is still cut to w.
    if (zeichenZahl(name) > w)
        name = kurzName(liga, spielerId);
    return abschneiden(std::move(name), w);
}

std::string bilanzText(int siege, int niederlagen)
{
    return mitBlankUnter10(siege) + ":" + mitBlankUnter10(niederlagen);
}

std::string kaderPosition(const TeamEintrag& team, int platz)
{
    const KaderPlatz& k = team.Kader[idx(platz)];
    // The Position text is used only for a substitute who has one set; otherwise the place number
    // is used.
    if (k.Ersatz == 0 || k.Position.leer())
        return std::to_string(platz);
    return k.Position.text();
}

void textSpielerBilanzen(TextBlatt& blatt, Sitzung& sitzung, Statistik& stat, Halbserie teil)
{
    static const char* const kTitel[]
        = {"Spielerbilanzen", "Spielerbilanzen (Hinrunde)", "Spielerbilanzen (Rückrunde)"};
    const LigaDaten& liga = sitzung.liga();
    // The clamp keeps the group count between 1 and 4 for the header and the cells.
    const int paarkreuze = std::clamp<int>(sitzung.aktiv.Paarkreuze, 1, 4);
    const int positionen = sitzung.aktiv.AnzahlSpieler;
    const std::string kopf = bilanzKopf(paarkreuze, liga.ExtraQuotient != 0);
    ligaKopf(blatt, liga);
    titel(blatt, kTitel[nummer(teil)]);
    BilanzBlock block(blatt, liga, stat, paarkreuze);
    for (int t = 1; t <= kTeams; ++t) {
        if (liga.Teams[idx(t)].Name.leer())
            continue;
        // The shared Statistik is rebuilt for each team before its block is written, so the build
        // must come before the write.
        stat.buildPlayerBalances(teil, t, positionen, std::nullopt, false, 0);
        if (liga.ExtraQuotient != 0)
            stat.computeQuotients(t);
        teamKopf(blatt, liga, t, kopf);
        block.schreiben(t);
    }
}

void textKaderMitGeburtsdaten(TextBlatt& blatt, Sitzung& sitzung)
{
    const LigaDaten& liga = sitzung.liga();
    ligaKopf(blatt, liga);
    titel(blatt, "Mannschaftsaufstellungen mit Geburtsdaten");
    // Puts "Geburtsdatum" at column 40, where namensBlock ends.
    const std::string kopf = "    " + std::string(36, ' ') + "Geburtsdatum";
    for (int t = 1; t <= kTeams; ++t) {
        const TeamEintrag& team = liga.Teams[idx(t)];
        if (team.Name.leer())
            continue;
        teamKopf(blatt, liga, t, kopf);
        for (int platz = 1; platz <= kKaderPlaetze; ++platz)
            if (zeigen(liga, team.Kader[idx(platz)]))
                blatt.zeile(
                    namensBlock(liga, team, platz) + liga.Spieler[team.Kader[idx(platz)].SpielerId].GebDatum.text());
    }
}

}  // namespace brax
