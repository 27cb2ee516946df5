/*
 * Writes the press schedule of the open league for a period. paarungenIm picks the fixtures by
 * half and date range, and titel names the period. presseSpielplan prints one row per fixture, in
 * four columns or, for the Staffelleiter detail level, in seven. A walkover note follows the table
 * when a listed fixture calls for it.
 */
#include "output/presse/PresseSpielplan.h"

#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "core/Text.h"
#include "output/basis/PaarungsZellen.h"
#include "systems/SystemKatalog.h"

namespace brax {

namespace {

using A = DocxAusrichtung;
using Liste = std::vector<std::pair<int, int>>;

Liste paarungenIm(const LigaDaten& liga, const PresseZeitraum& z)
{
    Liste liste;
    for (int half = 1; half <= 2; ++half) {
        // Hinrunde keeps half 1 only and Rueckrunde half 2 only; other kinds keep both halves.
        if ((z.art == PresseZeitraum::Art::Hinrunde && half == 2)
            || (z.art == PresseZeitraum::Art::Rueckrunde && half == 1))
            continue;
        for (int nr = 1; nr <= kPaarungen; ++nr) {
            const PaarungEintrag& p = paarung(liga, half, nr);
            if (p.Heim == 0)
                continue;
            // With a date range, a fixture whose date cannot be read is dropped. The bounds are
            // inclusive and compared by day only.
            if (z.mitDaten()) {
                const std::optional<Datum> d = Datum::lesen(p.Datum.text());
                if (!d || d->nurTag() < z.von || d->nurTag() > z.bis)
                    continue;
            }
            // Rows come in half, then slot order, not in date order.
            liste.emplace_back(half, nr);
        }
    }
    return liste;
}

std::string titel(const LigaDaten& liga, const PresseZeitraum& z)
{
    // A date range names its bounds. Otherwise the title names the kind and the season, where
    // Saison n gives "n/n+1".
    if (z.mitDaten())
        return "Spielplan (" + z.von.text() + " - " + z.bis.text() + ")";
    const char* art = z.art == PresseZeitraum::Art::Hinrunde     ? "Hinrundenspielplan"
                      : z.art == PresseZeitraum::Art::Rueckrunde ? "Rückrundenspielplan"
                                                                 : "Gesamtspielplan";
    return std::string(art) + " " + std::to_string(liga.Saison) + "/" + std::to_string(liga.Saison + 1);
}

// The result with the walkover score of the fixture's own game system.
std::string ergebnis(Sitzung& sitzung, const PaarungEintrag& p)
{
    std::string text = paarungsErgebnis(p, kampflosPunkte(sitzung.katalog, sitzung.liga(), p), true);
    // A moved fixture gets " vlg." after its result.
    return p.Verlegt ? text + " vlg." : text;
}

}  // namespace

void presseSpielplan(WordKontext& k, const PresseZeitraum& zeitraum, PresseDetails details)
{
    const LigaDaten& liga = k.liga();
    const bool voll = details == PresseDetails::WieStaffelleiter;
    wordTitel(k.doc, titel(liga, zeitraum));
    k.doc.absatz();

    std::vector<WordSpalte> spalten{{45}, {130}, {130}, {60, A::Mitte}};
    std::vector<WordKopfZelle> kopf{{"Datum"}, {"Heimverein"}, {"Gastverein"}, {"Ergebnis"}};
    // The Staffelleiter form adds number, weekday and time columns; the short form has no time.
    if (voll) {
        spalten = {{30, A::Rechts}, {22}, {44}, {30}, {140}, {140}, {52, A::Mitte}};
        kopf = {{"Nr"}, {"Tag"}, {"Datum"}, {"Zeit"}, {"Heimverein"}, {"Gastverein"}, {"Ergebnis"}};
    }
    WordTabellenSchreiber t(k.doc, spalten, kopf, 9);
    t.tabelle().zeileFett(1, false);
    bool kampflos = false;
    for (const auto& [half, nr] : paarungenIm(liga, zeitraum)) {
        const PaarungEintrag& p = paarung(liga, half, nr);
        const std::optional<Datum> d = Datum::lesen(p.Datum.text());
        // A readable date is printed as day, month and year, each through zweiZiffern. An
        // unreadable one is printed as stored.
        const std::string datum = d ? zweiZiffern(static_cast<int>(d->tagImMonat())) + "."
                                          + zweiZiffern(static_cast<int>(d->monat())) + "." + zweiZiffern(d->jahr())
                                    : p.Datum.text();
        std::vector<std::string> z{datum};
        // The weekday cell stays empty when the date cannot be read.
        if (voll)
            z = {wordSpielNummer(liga, half, nr), d ? std::string(wochentagKurz(d->wochentag())) : "", datum,
                p.Zeit.text()};
        z.insert(z.end(), {wordTeamName(liga, p.Heim), wordTeamName(liga, p.Gast), ergebnis(k.sitzung, p)});
        t.zeile(z);
        // Only Kampflos values 1 to 3 call for the note, which is written once after the table.
        kampflos = kampflos || (p.Kampflos >= 1 && p.Kampflos <= 3);
    }
    if (kampflos)
        k.doc.zeile("* Das Spiel wurde vom Staffelleiter kampflos gewertet");
    k.doc.absatz();
}

}  // namespace brax
