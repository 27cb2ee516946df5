/*
 * Computes each player's quotient under the league's quotient system (ExtraQuotient) as a whole
 * number in hundredths, and formats such values. computeQuotients walks a team's squad and stores
 * quotientWert in each player's SpielerBilanz entry, so balances must be built before.
 * quotientWert dispatches by system to a percentage, a weighted win-loss sum from kFormeln, or,
 * for system 11, a position-weighted sum whose weights prepareQuotientWeights fills first.
 * quotientText adds the basis points for systems 2 to 12 when a value is shown.
 */
#include "stats/Quotienten.h"

#include "core/Ergebniscodes.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "stats/Statistik.h"

#include <cmath>
#include <cstdlib>

namespace brax {

namespace {

constexpr int kNiedersachsen = 11;

// Coefficients of a quotient formula: wins and losses per group 1..4
// (losses are subtracted).
struct Formel {
    std::array<int, 4> w;
    std::array<int, 4> l;
};

constexpr Formel kNull{};

// Formulas per system 1..12 and group count 2..4; groups they do not cover
// give 0.
constexpr Formel kFormeln[kQuotientSysteme + 1][3] = {
    /* 0 */ {kNull, kNull, kNull},
    /* 1 */ {kNull, kNull, kNull},
    /* 2 */ {{{8, 5}, {}}, {{9, 6, 4}, {}}, {{10, 8, 6, 4}, {}}},
    /* 3 */ {{{3, 2}, {1, 1}}, {{3, 2, 1}, {1, 1, 1}}, {{3, 3, 2, 2}, {1, 1, 1, 1}}},
    /* 4 */ {{{2, 1}, {1, 1}}, {{3, 2, 1}, {1, 1, 1}}, {{4, 3, 2, 1}, {1, 1, 1, 1}}},
    /* 5 */ {kNull, {{3, 2, 2}, {1, 1, 2}}, kNull},
    /* 6 */ {{{8, 5}, {}}, {{10, 6, 3}, {}}, {{10, 8, 6, 4}, {}}},
    /* 7 */ {kNull, {{9, 6, 4}, {}}, {{10, 8, 6, 4}, {}}},
    /* 8 */ {{{3, 2}, {1, 2}}, kNull, {{3, 3, 2, 2}, {1, 1, 2, 2}}},
    /* 9 */ {kNull, {{9, 5, 3}, {}}, {{9, 9, 5, 5}, {}}},
    /* 10 */ {{{2, 1}, {1, 2}}, {{3, 2, 1}, {1, 2, 3}}, {{2, 2, 1, 1}, {1, 1, 2, 2}}},
    /* 11 */ {kNull, kNull, kNull},
    /* 12 */ {{{9, 6}, {}}, {{9, 6, 3}, {}}, {{9, 9, 6, 6}, {}}},
};

std::int64_t bilanzpunkte(int system, int gruppen, const SpielerBilanzEintrag& b)
{
    if (gruppen < 2)
        return 0;
    // The kFormeln row is the system and the column is gruppen - 2; e.g. system 4 with 3 groups
    // uses wins 3, 2, 1 and losses 1, 1, 1.
    const Formel& f = kFormeln[system][gruppen - 2];
    std::int64_t summe = 0;
    for (int i = 0; i < gruppen; ++i) {
        const auto g = static_cast<std::size_t>(i + 1);
        // Example, system 4 with 3 groups: 2 wins in group 1 and 1 loss in group 2 give 3*2 - 1*1
        // = 5.
        summe += std::int64_t{f.w[static_cast<std::size_t>(i)]} * b.Siege[g];
        summe -= std::int64_t{f.l[static_cast<std::size_t>(i)]} * b.Niederlagen[g];
    }
    return summe;
}

// z / n rounded half to even, exactly; n > 0.
std::int64_t rundeBruch(std::int64_t z, std::int64_t n)
{
    std::int64_t q = z / n;
    std::int64_t r = z % n;
    // C++ division truncates toward zero; this turns it into floor division with 0 <= r < n.
    // Example: z = -7, n = 2 gives q = -4, r = 1, and -3.5 stays at the even -4; z = 5, n = 2
    // gives 2.
    if (r < 0) {
        r += n;
        --q;
    }
    if (2 * r > n || (2 * r == n && q % 2 != 0))
        ++q;
    return q;
}

std::int64_t rundeGerade(double x)
{
    double ganz = std::floor(x);
    const double rest = x - ganz;
    // Same half-to-even rule for doubles: 2.5 -> 2, 3.5 -> 4, -0.5 -> 0.
    if (rest > 0.5 || (rest == 0.5 && std::fmod(ganz, 2.0) != 0.0))
        ganz += 1.0;
    return static_cast<std::int64_t>(ganz);
}

struct Summen {
    std::int64_t siege = 0;
    std::int64_t spiele = 0;
};

Summen summen(int gruppen, const SpielerBilanzEintrag& b)
{
    Summen s;
    for (int i = 1; i <= gruppen; ++i) {
        const auto g = static_cast<std::size_t>(i);
        s.siege += b.Siege[g];
        s.spiele += b.Siege[g] + b.Niederlagen[g];
    }
    return s;
}

std::int64_t niedersachsen(
    int gruppen, std::int64_t n, const SpielerBilanzEintrag& b, const Feld<double, 6>& e, const Feld<double, 6>& s)
{
    // Three groups rank six positions, four groups rank four; other counts give 0, as does n = 0.
    const int k = gruppen == 3 ? 6 : gruppen == 4 ? 4 : 0;
    if (k == 0 || n == 0)
        return 0;
    double erfolg = 0.0;
    double bilanz = 0.0;
    for (int i = 1; i <= k; ++i) {
        const auto p = static_cast<std::size_t>(i);
        erfolg += b.SiegeGegenPos[p] * e[p];
        bilanz += b.SiegeGegenPos[p] * s[p];
        // A loss against position i costs the win weight of position k + 1 - i, e.g. with k = 4 a
        // loss to position 1 weighs like a win against position 4.
        bilanz -= b.NiederlagenGegenPos[p] * s[static_cast<std::size_t>(k + 1 - i)];
    }
    return rundeGerade((erfolg / static_cast<double>(n) + bilanz) * 100.0);
}

std::int64_t quotientWert(
    int system, int gruppen, const SpielerBilanzEintrag& b, const Feld<double, 6>& e, const Feld<double, 6>& s)
{
    const Summen sum = summen(gruppen, b);
    const std::int64_t n8 = sum.spiele % 256;  // these systems count n in a byte
    switch (system) {
    // Example: 7 wins of 9 games gives 700 / 9 = 77.8, rounded to 78, stored as 7800.
    case 1: return sum.spiele == 0 ? 0 : rundeBruch(100 * sum.siege, sum.spiele) * 100;
    case 2:
    case 6:
    case 7:
    case 9:
    case 12:
        // Example, system 2 with 2 groups: 3 wins in group 1 and 1 in group 2 out of 6 games give
        // 8*3 + 5*1 = 29, and 2900 / 6 rounds to 483.
        return sum.spiele == 0 || gruppen == 1 ? 0 : rundeBruch(100 * bilanzpunkte(system, gruppen, b), sum.spiele);
    case 3:
    case 5:
    case 8: return bilanzpunkte(system, gruppen, b) * 100;
    case 4:
        if (n8 == 0 || gruppen == 1)
            return 0;
        if (gruppen == 4)  // the sum is taken by two thirds
            return rundeBruch(4000 * bilanzpunkte(system, gruppen, b), 3 * n8);
        return rundeBruch(2000 * bilanzpunkte(system, gruppen, b), n8);
    case 10: return n8 == 0 ? 0 : rundeBruch(2000 * bilanzpunkte(system, gruppen, b), n8);
    case kNiedersachsen: return niedersachsen(gruppen, n8, b, e, s);
    default: return 0;
    }
}

int gruppenzahl(const AktivesSystem& aktiv)
{
    // Paarkreuze outside 1..4 count as one group, for which every system but 1 gives 0.
    return aktiv.Paarkreuze >= 1 && aktiv.Paarkreuze <= 4 ? aktiv.Paarkreuze : 1;
}

std::string hundertstelText(std::int64_t wert, Nachkommastellen stellen)
{
    const std::int64_t betrag = std::llabs(wert);
    std::string text = (wert < 0 ? "-" : "") + std::to_string(betrag / 100);
    const auto rest = static_cast<int>(betrag % 100);
    // Two places are forced with Zwei or when the last digit is not 0; otherwise trailing zeros
    // are dropped: 1250 -> "12,5", 1200 -> "12", -5 -> "-0,05".
    if (stellen == Nachkommastellen::Zwei || rest % 10 != 0)
        return text + "," + std::to_string(rest / 10) + std::to_string(rest % 10);
    if (rest != 0)
        return text + "," + std::to_string(rest / 10);
    return text;
}

}  // namespace

const std::array<std::string_view, kQuotientSysteme + 1>& quotientSystemTexte()
{
    static constexpr std::array<std::string_view, kQuotientSysteme + 1> kTexte = {
        "-- Keine Angabe --",
        "Prozentualer Spielgewinn",
        "Bayrischer Quotient (9-6-4)",
        "TTVWH Bilanzzahlen",
        "TTVSH - Schleswig Holstein",
        "Hessisches PKSystem",
        "Bayrischer Quotient (10-6-3)",
        "9-6-4 / 10-8-6-4 Quotient",
        "DEAKTIVIERT - TTVSH - Bezirk II Jugend",
        "Süddeutscher TTV",
        "DEAKTIVIERT - TTVSH - Bezirk IV",
        "Niedersächsicher Quotient",
        "Tervanko (9/6)",
    };
    return kTexte;
}

std::string quotientText(int system, std::int32_t basis, std::int32_t quotient, Nachkommastellen stellen)
{
    std::int64_t wert = quotient;
    // Basis points are whole points, so they are added as basis * 100 hundredths; system 1 instead
    // gets a percent sign.
    if (system >= 2 && system <= kQuotientSysteme)
        wert += std::int64_t{basis} * 100;
    std::string text = hundertstelText(wert, stellen);
    if (system == 1)
        text += " %";
    return text;
}

void Statistik::prepareQuotientWeights()
{
    const LigaDaten& liga = sitzung_.liga();
    const int gruppen = gruppenzahl(sitzung_.aktiv);
    const int k = gruppen == 3 ? 6 : gruppen == 4 ? 4 : 0;
    for (std::size_t i = 1; i <= 6; ++i) {
        GewichtErfolg[i] = 0.0;
        GewichtSieg[i] = 0.0;
    }
    // Position k weighs the factors themselves, each better one once more by QuotPos.
    double faktor = 1.0;
    // Example, k = 4, QuotErfolg 2, QuotPos 1.5: Erfolg weights are 2 at position 4, 3 at 3, 4.5
    // at 2, 6.75 at 1; other group counts leave all six at 0.
    for (int i = k; i >= 1; --i) {
        GewichtErfolg[static_cast<std::size_t>(i)] = liga.QuotErfolg * faktor;
        GewichtSieg[static_cast<std::size_t>(i)] = liga.QuotSieg * faktor;
        faktor *= liga.QuotPos;
    }
}

void Statistik::computeQuotients(int team)
{
    // A team number outside 1..kTeams changes nothing.
    if (team < 1 || team > kTeams)
        return;
    const LigaDaten& liga = sitzung_.liga();
    const int system = liga.ExtraQuotient;
    const int gruppen = gruppenzahl(sitzung_.aktiv);
    if (system == kNiedersachsen)
        prepareQuotientWeights();
    for (const KaderPlatz& platz : liga.Teams[static_cast<std::size_t>(team)].Kader) {
        const int id = platz.SpielerId;
        // Numbers outside 1..kSpieler, such as 0, and kampflos players are skipped; their entries
        // keep any earlier Quotient.
        if (id < 1 || id > kSpieler || istKampflosSpieler(liga, id))
            continue;
        SpielerBilanzEintrag& b = SpielerBilanz[static_cast<std::size_t>(id)];
        b.Quotient = static_cast<std::int32_t>(quotientWert(system, gruppen, b, GewichtErfolg, GewichtSieg));
    }
}

}  // namespace brax
