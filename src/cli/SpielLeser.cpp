/*
 * Supplies the SpielLeser constructor and the basic readers that turn single JSON values into
 * numbers, truth values, texts and the header pair. The constructor fixes a copy of the fixture
 * and the system it is read against, and every later check works on that copy. No reader returns a
 * fallback value: each failure is thrown as a SpielEingabeFehler, from form() for a JSON of the
 * wrong shape or from ablehnen() for a value the screen would refuse.
 */
#include "cli/SpielLeser.h"

#include "cli/JsonWert.h"
#include "core/Sitzung.h"
#include "systems/SystemKatalog.h"

#include <algorithm>

namespace brax {

namespace {

// The German kind names fill the "hier steht …" part of shape messages; the final return is
// reached only for a value outside the listed kinds.
std::string artName(JsonWert::Art art)
{
    switch (art) {
    case JsonWert::Art::Null: return "null";
    case JsonWert::Art::Wahrheit: return "true oder false";
    case JsonWert::Art::Zahl: return "eine Zahl";
    case JsonWert::Art::Text: return "ein Text";
    case JsonWert::Art::Liste: return "eine Liste";
    case JsonWert::Art::Objekt: return "ein Objekt";
    }
    return {};
}

}  // namespace

// system_ is built from paarung_, which is sound only because paarung_ is declared before system_
// in the class; reordering those members would hand paarungsWerte an unbuilt fixture.
SpielLeser::SpielLeser(Sitzung& sitzung, int half, int nummer, int systemNummer)
    : sitzung_(sitzung)
    , half_(half)
    , nummer_(nummer)
    , paarung_(sitzung.liga().Paarungen[half][nummer])
    , system_(systemNummer != 0 ? systemWerte(sitzung.katalog, systemNummer)
                                : paarungsWerte(sitzung.katalog, sitzung.liga(), paarung_))
    , systemGewechselt_(systemNummer != 0)
{
    // The copy is adjusted before any side is read, so gezeigteSeite and every check see the
    // line-up as it stands after the switch; the league's own fixture is not touched.
    if (systemGewechselt_)
        aufstellungFuerSystemwechsel(paarung_);
}

void SpielLeser::form(const std::string& text)
{
    throw SpielEingabeFehler{true, text};
}

void SpielLeser::ablehnen(const std::string& text)
{
    throw SpielEingabeFehler{false, text};
}

void SpielLeser::schluesselPruefen(
    const JsonWert& w, const std::vector<std::string>& erlaubt, const std::string& pfad) const
{
    if (w.art != JsonWert::Art::Objekt)
        form(pfad + ": erwartet wird ein Objekt, hier steht " + artName(w.art) + ".");
    for (const std::string& name : w.namen)
        if (std::ranges::find(erlaubt, name) == erlaubt.end())
            form((pfad.empty() ? "" : pfad + ": ") + "unbekannter Schlüssel \"" + name + "\".");
}

long long SpielLeser::zahl(const JsonWert& w, const std::string& pfad, long long von, long long bis)
{
    const auto z = w.ganzzahl();
    // Anything but an integer counts as wrong shape, while an integer outside the range is a
    // refusal: with von 0 and bis 12, the value 15 gives "erlaubt sind 0 bis 12, nicht 15."
    if (!z)
        form(pfad + ": erwartet wird eine ganze Zahl, hier steht " + artName(w.art) + ".");
    if (*z < von || *z > bis)
        ablehnen(pfad + ": erlaubt sind " + std::to_string(von) + " bis " + std::to_string(bis) + ", nicht "
                 + std::to_string(*z) + ".");
    return *z;
}

bool SpielLeser::wahrheit(const JsonWert& w, const std::string& pfad)
{
    if (w.art != JsonWert::Art::Wahrheit)
        form(pfad + ": erwartet wird true oder false, hier steht " + artName(w.art) + ".");
    return w.wahr;
}

std::string SpielLeser::text(const JsonWert& w, const std::string& pfad)
{
    if (w.art != JsonWert::Art::Text)
        form(pfad + ": erwartet wird ein Text, hier steht " + artName(w.art) + ".");
    return w.text;
}

std::optional<std::pair<int, int>> SpielLeser::meldekopf(const JsonWert& w) const
{
    if (w.art == JsonWert::Art::Null)
        return std::nullopt;
    // With KampflosPunkte 8, [8, 0] is accepted and [9, 0] refused; a list of three numbers, or a
    // lone number, fails here as a shape error before any range check.
    if (w.art != JsonWert::Art::Liste || w.liste.size() != 2)
        form("Meldekopf: erwartet wird null oder [Heim, Gast].");
    const int n = system_.KampflosPunkte;
    return std::pair{static_cast<int>(zahl(w.liste[0], "Meldekopf[1]", 0, n)),
        static_cast<int>(zahl(w.liste[1], "Meldekopf[2]", 0, n))};
}

}  // namespace brax
