/*
 * Applies the typing rules of the results tab and derives the displayed scores. ergebnisFeldTippen
 * and satzFeldTippen filter each keystroke's new box text. satzZeileAuswerten turns one game's set
 * boxes into a result and the boxes still usable. ergebnisUebersicht sums the result fields into
 * points and sets per side.
 */
#include "results/Eingaberegeln.h"

#include "core/Ergebniscodes.h"
#include "results/Wertung.h"
#include "systems/SystemKatalog.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace brax {

namespace {

constexpr std::size_t kErgebnisLaenge = 3;
constexpr std::size_t kSatzLaenge = 3;

// An optional sign and at least one digit, nothing else.
std::optional<int> ganzeZahl(std::string_view text)
{
    const bool negativ = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '+' || text[0] == '-'))
        text.remove_prefix(1);
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int wert = 0;
    const auto [p, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (fehler != std::errc{} || p != text.data() + text.size())
        return std::nullopt;
    return negativ ? -wert : wert;
}

std::string paarText(int heim, int gast)
{
    return std::to_string(heim) + " : " + std::to_string(gast);
}

}  // namespace

ErgebnisFeldText ergebnisFeldTippen(std::string_view vorher, std::string_view neu, bool autoVervollstaendigung)
{
    if (!autoVervollstaendigung)
        return {std::string(neu), neu.size() == kErgebnisLaenge};
    // A lone 0 to 3 gains the colon, so "2" becomes "2:". When the field already held two or more
    // characters, as when erasing back from "2:", it is cleared instead, and so is any other
    // single character.
    if (neu.size() == 1) {
        const bool ziffer = neu[0] >= '0' && neu[0] <= '3';
        if (ziffer && vorher.size() < 2)
            return {std::string(neu) + ":", false};
        return {};
    }
    // Exactly three characters finish the field only if ergebnisCode reads them. Otherwise the
    // text is cut to its first two characters, so an unreadable "3:5" becomes "3:".
    if (neu.size() >= kErgebnisLaenge) {
        if (neu.size() == kErgebnisLaenge && ergebnisCode(neu) != 0)
            return {std::string(neu), true};
        return {std::string(neu.substr(0, 2)), false};
    }
    return {std::string(neu), false};
}

std::string satzFeldTippen(std::string_view vorher, std::string_view neu)
{
    // Text that is too long or not a number keeps the previous text, which rejects the keystroke;
    // a lone sign passes so that a signed number can be started.
    if (neu.size() > kSatzLaenge)
        return std::string(vorher);
    if (neu.empty() || neu == "+" || neu == "-")
        return std::string(neu);
    const auto zahl = ganzeZahl(neu);
    if (!zahl)
        return std::string(vorher);
    // "-0" is a set the guest won 11:0; it stays as typed like every negative.
    if (neu[0] == '-')
        return std::string(neu);
    return "+" + std::to_string(*zahl);
}

SatzZeile satzZeileAuswerten(const std::array<std::string, 5>& saetze)
{
    SatzZeile zeile;
    zeile.aktiv.fill(true);
    int heim = 0, gast = 0;
    std::size_t gespielt = 0;
    for (const std::string& satz : saetze) {
        // Counting stops at the first unreadable box or once a side has three sets. For "+5",
        // "-3", "+8", "+9" the result is "3:1" and only the fifth box is disabled; with no side at
        // three, every box stays active and the result stays empty.
        if (heim == 3 || gast == 3 || !ganzeZahl(satz))
            break;
        heim += satz[0] == '+' ? 1 : 0;
        gast += satz[0] == '-' ? 1 : 0;
        ++gespielt;
    }
    if (heim == 3 || gast == 3) {
        zeile.ergebnis = std::to_string(heim) + ":" + std::to_string(gast);
        for (std::size_t s = gespielt; s < zeile.aktiv.size(); ++s)
            zeile.aktiv[s] = false;
    }
    return zeile;
}

bool satzZeileOffen(const AktivesSystem& system, int zeile, int heimSiege, int gastSiege, bool freieReihenfolge)
{
    const bool offen = heimSiege < system.SiegPunkte && gastSiege < system.SiegPunkte;
    // Example with SiegPunkte 8 and a score of 8:3: row 10 stays open because it precedes the 11
    // games played, while row 12 is open only within SpieleAuswerten or in free order.
    return offen || zeile <= system.SpieleAuswerten || freieReihenfolge || zeile < heimSiege + gastSiege;
}

ErgebnisUebersicht ergebnisUebersicht(const AktivesSystem& system, const ErgebnisEingabe& eingabe)
{
    ErgebnisUebersicht u;
    bool fehler = false;
    for (int k = 1; k <= system.AnzahlSpiele && k <= 20; ++k) {
        SpielAnzeige& anzeige = u.spiele[static_cast<std::size_t>(k - 1)];
        anzeige.sichtbar = true;
        // After an error, every later game is shown active but is neither counted nor labelled.
        anzeige.aktiv = fehler || spielAusgewertet(system, k, u.punkteHeim, u.punkteGast, eingabe.freieReihenfolge);
        if (!anzeige.aktiv || fehler)
            continue;
        const std::string& text = eingabe.spiele[static_cast<std::size_t>(k - 1)].ergebnis;
        const int code = ergebnisCode(text);
        if (code != 0) {
            u.punkteHeim += heimSieg(code) ? 1 : 0;
            u.punkteGast += gastSieg(code) ? 1 : 0;
            u.saetzeHeim += saetzeHeim(code);
            u.saetzeGast += saetzeGast(code);
            anzeige.label = heimSieg(code) ? "1 : 0" : "0 : 1";
        } else if (text.size() >= kErgebnisLaenge) {
            anzeige.label = "Fehler";
            // Out of order games cannot be judged once one is unreadable.
            fehler = !eingabe.freieReihenfolge;
        } else if (!text.empty()) {
            // Shorter non-empty text is an unfinished entry; it is marked but not counted.
            anzeige.label = "*";
        }
    }
    u.saetzeText = paarText(u.saetzeHeim, u.saetzeGast);
    u.punkteText = paarText(u.punkteHeim, u.punkteGast);
    return u;
}

}  // namespace brax
