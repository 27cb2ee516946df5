/*
 * Manages the fixture slots of a league's two halves, where a slot is used when it has a home
 * team: counting, deleting, sorting by date and time, and assigning or showing fixture numbers.
 * Functions that take a Sitzung ask through its dialogs and wrap the change in sitzung.bearbeiten
 * with the half in the Aenderung, and a refused question makes the edit return false. Both
 * renumbering paths sort first, so numbers follow date order. In the Rückrunde, displayed numbers
 * continue after PaarungenJeRunde, which both numbering paths may first align with the Hinrunde.
 */
#include "schedule/Paarungsliste.h"

#include "core/Dialoge.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "core/Text.h"
#include "core/Zuruecksetzen.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <numeric>
#include <vector>

namespace brax {

namespace {

// Sort key taken from a slot once before sorting, so each date text is parsed once rather than at
// every comparison.
struct SortSchluessel {
    bool frei;
    double datum;  // unreadable dates sort after all readable ones
    std::string_view zeit;
};

SortSchluessel schluessel(const PaarungEintrag& p)
{
    const auto datum = Datum::lesen(p.Datum.roh());
    // A slot is free when Heim is 0. An unreadable date becomes infinity, so it sorts after every
    // readable date, and such slots fall back to the time text among themselves.
    return {p.Heim == 0, datum ? datum->tage : std::numeric_limits<double>::infinity(), p.Zeit.roh()};
}

// Strict ordering for stable_sort: used before free, then the earlier date, then the smaller time
// text compared character by character. For example, "09:30" comes before "15:00", but "9:30"
// comes after it.
bool vorher(const SortSchluessel& a, const SortSchluessel& b)
{
    if (a.frei != b.frei)
        return !a.frei;
    if (a.frei)
        return false;  // free slots keep their order
    if (a.datum != b.datum)
        return a.datum < b.datum;
    return a.zeit < b.zeit;
}

// Asks only when PaarungenJeRunde differs from the last Hinrunde fixture, and stores that number
// as a Byte.
void startnummerAngleichen(Sitzung& sitzung)
{
    sitzung.bearbeiten("Startspielnummer angepasst", Aenderung::von(Ligateil::Paarungen), [&](LigaDaten& liga) {
        const int letzte = letztePaarungHinrunde(liga);
        if (letzte != liga.PaarungenJeRunde
            && sitzung.dialoge().frageJaNein("Soll die Startspielnummer an die Hinrunde angepasst werden ?"))
            liga.PaarungenJeRunde = static_cast<Byte>(letzte);
    });
}

}  // namespace

std::string_view rundenName(int half)
{
    // Any half other than 2 is named Hinrunde.
    return half == 2 ? "Rückrunde" : "Hinrunde";
}

bool hatPaarungen(const LigaDaten& liga, int half)
{
    return hoechstePaarung(liga, half) != 0;
}

int belegtePaarungen(const LigaDaten& liga, int half)
{
    int anzahl = 0;
    for (int m = 1; m <= kPaarungen; ++m)
        anzahl += liga.Paarungen[half][m].Heim != 0 ? 1 : 0;
    return anzahl;
}

int hoechstePaarung(const LigaDaten& liga, int half)
{
    // Scans from the top, so the first used slot found is the highest. hatPaarungen relies on 0
    // meaning none.
    for (int m = kPaarungen; m >= 1; --m)
        if (liga.Paarungen[half][m].Heim != 0)
            return m;
    return 0;
}

void PaarungLoeschen(Sitzung& sitzung, int half, int nummer)
{
    LeerePaarung(sitzung, half, nummer);
}

void AllePaarungenLoeschen(Sitzung& sitzung, int half)
{
    // Each slot goes through LeerePaarung on its own, free slots included.
    for (int m = 1; m <= kPaarungen; ++m)
        LeerePaarung(sitzung, half, m);
}

std::string alleLoeschenFrage(int half)
{
    return "Sollen wirklich alle Paarungen der " + std::string(rundenName(half)) + " gelöscht werden ?";
}

bool AllePaarungenLoeschenNachFrage(Sitzung& sitzung, int half)
{
    // An empty half is not asked about and returns false, as does a no.
    if (!hatPaarungen(sitzung.liga(), half) || !sitzung.dialoge().frageJaNein(alleLoeschenFrage(half)))
        return false;
    AllePaarungenLoeschen(sitzung, half);
    return true;
}

// The overview exchanges neighbours until no used slot follows a free one or
// a later fixture; that is a stable sort by (free, date, time), done here at once.
void PaarungenSortieren(LigaDaten& liga, int half)
{
    auto& runde = liga.Paarungen[half];
    std::array<SortSchluessel, kPaarungen> schluessel_{};
    std::array<int, kPaarungen> reihenfolge{};
    for (int m = 1; m <= kPaarungen; ++m)
        schluessel_[m - 1] = schluessel(runde[m]);
    // The indices 0..kPaarungen-1 are sorted instead of the entries, so the keys never move.
    std::iota(reihenfolge.begin(), reihenfolge.end(), 0);
    std::stable_sort(
        reihenfolge.begin(), reihenfolge.end(), [&](int a, int b) { return vorher(schluessel_[a], schluessel_[b]); });

    // The half is copied first, so every slot is read before the write-back overwrites it.
    const std::vector<PaarungEintrag> alt(runde.begin(), runde.end());
    for (int m = 1; m <= kPaarungen; ++m)
        runde[m] = alt[static_cast<std::size_t>(reihenfolge[m - 1])];
}

bool PaarungenNeuNumerieren(Sitzung& sitzung, int half)
{
    return sitzung.bearbeiten("Paarungen " + std::string(rundenName(half)) + " neu nummeriert",
        Aenderung{Ligateil::Paarungen, 0, 0, half}, [&](LigaDaten& liga) -> bool {
            if (!hatPaarungen(liga, half))
                return false;
            if (!sitzung.dialoge().frageJaNein(
                    "Sollen die Paarungen der " + std::string(rundenName(half)) + " neu durchnumeriert werden ?"))
                return false;
            if (half == 2)
                startnummerAngleichen(sitzung);
            PaarungenSortieren(liga, half);
            return true;
        });
}

std::optional<int> startwertLesen(std::string_view text)
{
    // Texts longer than 9 characters are refused, so from_chars never meets a value beyond int. A
    // leading + is dropped and a minus is left to from_chars. For example, " +12 " gives 12, and
    // "1 2" gives nothing because parsing stops before the end.
    text = ohneRand(text);
    if (text.size() > 9)
        return std::nullopt;
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (text.empty() || fehler != std::errc{} || ende != text.data() + text.size())
        return std::nullopt;
    return wert;
}

std::string spielNummerText(int start, int stellen, int multiplikator, int i)
{
    // The multiplier is forced into 1..10. For example, start 1, multiplier 2 and i 4 give 7,
    // which Stellenzahl 3 pads to "007"; start 995, multiplier 10 and i 2 give 1005, cut to "005".
    const long long n = static_cast<long long>(std::clamp(multiplikator, 1, 10)) * (i - 1) + start;
    std::string text = std::to_string(n);
    if (text.size() < 2 && (stellen == 2 || stellen == 3))
        text.insert(0, "0");
    if (text.size() < 3 && stellen == 3)
        text.insert(0, "0");
    if (text.size() > 3)
        text.erase(0, text.size() - 3);
    return text;
}

bool SpielplanNummerieren(Sitzung& sitzung, int half, const Nummerierung& nummerierung)
{
    return sitzung.bearbeiten("Spielnummern " + std::string(rundenName(half)) + " vergeben",
        Aenderung{Ligateil::Paarungen, 0, 0, half}, [&](LigaDaten& liga) -> bool {
            // The start value is checked before the empty-half test, so a bad value is reported
            // even for an empty half.
            const auto start = startwertLesen(nummerierung.startwert);
            if (!start) {
                sitzung.dialoge().fehler("Der Startwert ist keine korrekte Zahl !");
                return false;
            }
            if (!hatPaarungen(liga, half))
                return false;
            // Unlike PaarungenNeuNumerieren, this aligns the Rückrunde start without asking.
            if (half == 2)
                liga.PaarungenJeRunde = static_cast<Byte>(letztePaarungHinrunde(liga));
            PaarungenSortieren(liga, half);
            // Once sorted, the used fixtures get numbers from their slot positions in date order.
            // For example, start 1 and multiplier 2 give 1, 3, 5 for slots 1 to 3.
            for (int m = 1; m <= kPaarungen; ++m) {
                PaarungEintrag& p = liga.Paarungen[half][m];
                if (p.Heim != 0)
                    p.SpielNr.setzen(spielNummerText(*start, nummerierung.stellen, nummerierung.multiplikator, m));
            }
            return true;
        });
}

std::string angezeigteSpielNummer(const LigaDaten& liga, int half, int nummer)
{
    // Rückrunde slots continue after PaarungenJeRunde: with 45, slot 3 shows 48. Only SpielNummern
    // 1 uses stored numbers, and an empty stored number falls back to the running number marked
    // with *.
    const int laufend = half == 2 ? liga.PaarungenJeRunde + nummer : nummer;
    if (liga.SpielNummern != 1)
        return std::to_string(laufend);
    const PaarungEintrag& p = liga.Paarungen[half][nummer];
    if (p.SpielNr.leer())
        return std::to_string(laufend) + "*";
    return liga.SpielNrPrefix.text() + p.SpielNr.text();
}

int ungueltigeDatenReparieren(Sitzung& sitzung)
{
    return sitzung.bearbeiten(
        "Ungültige Daten repariert", Aenderung::von(Ligateil::Paarungen), [&](LigaDaten& liga) -> int {
            int repariert = 0;
            for (int half = 1; half <= 2; ++half) {
                for (int m = 1; m <= kPaarungen; ++m) {
                    PaarungEintrag& p = liga.Paarungen[half][m];
                    // Free slots and slots whose date text parses are skipped. Each repair shows
                    // its own warning.
                    if (p.Heim == 0 || Datum::lesen(p.Datum.roh()))
                        continue;
                    sitzung.dialoge().warnung("Spiel Nr. " + std::to_string(m) + " (" + std::string(rundenName(half))
                                              + ") hat kein gültiges Datum.\rDas Datum wird auf den 1.1.2000 gesetzt.");
                    p.Datum.setzen("1.1.2000");
                    ++repariert;
                }
            }
            return repariert;
        });
}

}  // namespace brax
