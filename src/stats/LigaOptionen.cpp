/*
 * Builds the table of league settings that can be read and written by name, and applies textual
 * values to a session's league. Each LigaOption binds a getter and setter to a LigaDaten field
 * through a member pointer, with a range, an optional rule that blocks editing in the league's
 * current state and an optional further check. optionLesen runs the block rule, parses and
 * range-checks the text by the option's kind, then runs the further check. OptionenSetzen does
 * this for each name-value pair inside one session edit and warns afterwards when season or game
 * system changed.
 */
#include "stats/LigaOptionen.h"

#include "core/Cp1252.h"
#include "core/Dialoge.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "systems/SystemKatalog.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace brax {

namespace {

using Sperre = std::optional<std::string>;

// Values travel as long long and are cast to the field's type on writing; the min..max range is
// checked by wertLesen, not by the setter.
template <class T>
LigaOption zahl(std::string name, long long min, long long max, T LigaDaten::*feld, OptionArt art = OptionArt::Zahl)
{
    return {std::move(name), art, min, max,
        [feld](const LigaDaten& l) -> OptionWert { return static_cast<long long>(l.*feld); },
        [feld](LigaDaten& l, const OptionWert& w) { l.*feld = static_cast<T>(std::get<long long>(w)); }, {}, {}};
}

// A switch is a number field limited to 0 and 1.
LigaOption schalter(std::string name, Flag LigaDaten::*feld)
{
    return zahl(std::move(name), 0, 1, feld, OptionArt::Schalter);
}

// For text options max is the character limit; min stays 0.
template <std::size_t N>
LigaOption text(std::string name, long long zeichen, PStr<N> LigaDaten::*feld)
{
    return {std::move(name), OptionArt::Text, 0, zeichen,
        [feld](const LigaDaten& l) -> OptionWert { return (l.*feld).text(); },
        [feld](LigaDaten& l, const OptionWert& w) { (l.*feld).setzen(std::get<std::string>(w)); }, {}, {}};
}

template <std::size_t N>
LigaOption leiter(const char* name, long long zeichen, PStr<N> Anschrift::*feld)
{
    // Same as text, but the field lies in the Staffelleiter address and the name gets the
    // "Staffelleiter." prefix, e.g. "Staffelleiter.Email".
    return {std::string("Staffelleiter.") + name, OptionArt::Text, 0, zeichen,
        [feld](const LigaDaten& l) -> OptionWert { return (l.Staffelleiter.*feld).text(); },
        [feld](LigaDaten& l, const OptionWert& w) { (l.Staffelleiter.*feld).setzen(std::get<std::string>(w)); }, {},
        {}};
}

LigaOption dezimal(std::string name, double LigaDaten::*feld)
{
    // Decimal options carry no range: min and max stay 0 and wertLesen checks only the number
    // format.
    return {std::move(name), OptionArt::Dezimal, 0, 0, [feld](const LigaDaten& l) -> OptionWert { return l.*feld; },
        [feld](LigaDaten& l, const OptionWert& w) { l.*feld = std::get<double>(w); }, {}, {}};
}

// Both wrappers take the option by value and return it with one rule added, so they nest, as for
// "Saison".
LigaOption gesperrtWenn(LigaOption option, std::function<Sperre(const LigaDaten&)> regel)
{
    option.gesperrt = std::move(regel);
    return option;
}

LigaOption mitPruefung(
    LigaOption option, std::function<Sperre(const LigaDaten&, const SystemKatalog&, const OptionWert&)> regel)
{
    option.pruefen = std::move(regel);
    return option;
}

// A team slot "holds a team" when it has a name; the place lists of the colour
// marks hold "-" and one entry per such slot.
long long belegteTeamplaetze(const LigaDaten& liga)
{
    return std::count_if(liga.Teams.begin(), liga.Teams.end(), [](const TeamEintrag& t) { return !t.Name.leer(); });
}

bool systemBelegt(const SystemKatalog& katalog, long long nummer)
{
    // Catalogue numbers run 1..20; a number counts as used only when its entry has a name.
    return nummer >= 1 && nummer <= 20 && !katalog.Eintraege[static_cast<std::size_t>(nummer)].Name.leer();
}

Sperre basisPunkteGesperrt(const LigaDaten& liga)
{
    // System 11 is tested first because it lies inside the 2..12 range yet uses its own factors.
    if (liga.ExtraQuotient == 11)
        return "Beim Quotientensystem 11 gelten die Faktoren Erfolg, Sieg/Ndl. und Posfkt statt der Basispunkte.";
    if (liga.ExtraQuotient < 2)
        return "Die Basispunkte gelten nur für die Quotientensysteme 2 bis 12.";
    return std::nullopt;
}

Sperre faktorGesperrt(const LigaDaten& liga)
{
    if (liga.ExtraQuotient != 11)
        return "Die Faktoren Erfolg, Sieg/Ndl. und Posfkt gelten nur für das Quotientensystem 11.";
    return std::nullopt;
}

Sperre saisonGesperrt(const LigaDaten& liga)
{
    if (liga.IstLive == 1)
        return "Die Saison einer Online-Staffel kann nicht geändert werden.";
    return std::nullopt;
}

// Each of these block rules reads one switch of the league and refuses editing with the given
// German reason unless it equals 1.
Sperre halbserieGesperrt(const LigaDaten& liga)
{
    if (liga.MinManuell != 1)
        return "Die Mindestteilnahmen der Hin- und Rückrunde gelten nur bei \"Manuell einstellen\" (MinManuell=1).";
    return std::nullopt;
}

Sperre linkGesperrt(const LigaDaten& liga)
{
    if (liga.HTMLLink != 1)
        return "Bezeichnung und Link gelten nur mit \"Link zu einer anderen Internetseite / Homepage\" (HTMLLink=1).";
    return std::nullopt;
}

Sperre briefkopfGesperrt(const LigaDaten& liga)
{
    if (liga.WordTemplate != 1)
        return "\"BRAX-Briefkopf generieren\" gilt nur mit \"Word-Template benutzen\" (WordTemplate=1).";
    return std::nullopt;
}

Sperre variabelGesperrt(const LigaDaten& liga)
{
    if (liga.SystemVariabel != 1)
        return "Die Systeme je Paarung gelten nur bei \"Variabel\" (SystemVariabel=1).";
    return std::nullopt;
}

// The season arrows go down while above 2001 and up while below 2098.
Sperre saisonPruefen(const LigaDaten& liga, const SystemKatalog&, const OptionWert& w)
{
    // The current season is always accepted, even outside 2001..2098, so an unchanged value can be
    // written back; 1900..2099 is checked before by wertLesen.
    const long long saison = std::get<long long>(w);
    if (saison == liga.Saison || (saison >= 2001 && saison <= 2098))
        return std::nullopt;
    return "Saison: erlaubt sind die Jahre 2001 bis 2098.";
}

Sperre systemPruefen(const LigaDaten&, const SystemKatalog& katalog, const OptionWert& w)
{
    const long long nummer = std::get<long long>(w);
    if (systemBelegt(katalog, nummer))
        return std::nullopt;
    return "Das Spielsystem " + std::to_string(nummer) + " ist im Katalog nicht belegt.";
}

Sperre systemePruefen(const LigaDaten&, const SystemKatalog& katalog, const OptionWert& w)
{
    // Refuses at the first unused number of the list; an empty list passes.
    for (const int nummer : std::get<std::vector<int>>(w))
        if (!systemBelegt(katalog, nummer))
            return "Das Spielsystem " + std::to_string(nummer) + " ist im Katalog nicht belegt.";
    return std::nullopt;
}

Sperre platzPruefen(const LigaDaten& liga, const SystemKatalog&, const OptionWert& w)
{
    // 0 stands for "-"; with 8 named team slots the values 0..8 pass.
    const long long teams = belegteTeamplaetze(liga);
    if (std::get<long long>(w) <= teams)
        return std::nullopt;
    return "Die Platzliste hat nur \"-\" (0) und " + std::to_string(teams) + " Plätze.";
}

// The allowed systems; the master system is always among them.
LigaOption varSysteme()
{
    // Min and max 1..20 are not used by wertLesen for this kind; systemePruefen bounds the numbers
    // instead.
    LigaOption o{"VarSysteme", OptionArt::Systeme, 1, 20,
        [](const LigaDaten& l) -> OptionWert {
            std::vector<int> nummern;
            for (int k = 1; k <= 20; ++k)
                if (l.VarSysteme[static_cast<std::size_t>(k)] == 1)
                    nummern.push_back(k);
            return nummern;
        },
        [](LigaDaten& l, const OptionWert& w) {
            // The setter replaces the whole selection: all flags are cleared before the listed
            // numbers are set, e.g. "1,5" with master system 3 stores 1, 3 and 5.
            for (auto& flag : l.VarSysteme)
                flag = 0;
            for (const int k : std::get<std::vector<int>>(w))
                l.VarSysteme[static_cast<std::size_t>(k)] = 1;
            if (l.SpielSystem >= 1 && l.SpielSystem <= 20)
                l.VarSysteme[l.SpielSystem] = 1;
        },
        variabelGesperrt, systemePruefen};
    return o;
}

void farbenAnfuegen(std::vector<LigaOption>& alle)
{
    // Adds 14 options, in name order Farben[k].Platz1, Platz2, Farbe for k = 1..5, where k = 1 has
    // no Platz2.
    for (std::size_t k = 1; k <= 5; ++k) {
        const std::string vorne = "Farben[" + std::to_string(k) + "].";
        // "Meister" marks one place: its list has no last place.
        for (const bool erster : {true, false}) {
            if (k == 1 && !erster)
                continue;
            // Places are limited to 0..kTeams by range and to the named team slots by
            // platzPruefen.
            alle.push_back({vorne + (erster ? "Platz1" : "Platz2"), OptionArt::Zahl, 0, kTeams,
                [k, erster](const LigaDaten& l) -> OptionWert {
                    return static_cast<long long>(erster ? l.Farben[k].Platz1 : l.Farben[k].Platz2);
                },
                [k, erster](LigaDaten& l, const OptionWert& w) {
                    (erster ? l.Farben[k].Platz1 : l.Farben[k].Platz2) = static_cast<Byte>(std::get<long long>(w));
                },
                {}, platzPruefen});
        }
        // Colours range 0..0xFFFFFF and are stored as a 32-bit integer.
        alle.push_back({vorne + "Farbe", OptionArt::Zahl, 0, 0xFFFFFF,
            [k](const LigaDaten& l) -> OptionWert { return static_cast<long long>(l.Farben[k].Farbe); },
            [k](LigaDaten& l, const OptionWert& w) {
                l.Farben[k].Farbe = static_cast<std::int32_t>(std::get<long long>(w));
            },
            {}, {}});
    }
}

std::vector<LigaOption> optionenBauen()
{
    // The Saison option is wrapped twice: its block rule for online leagues runs first, then
    // saisonPruefen on the parsed number.
    std::vector<LigaOption> alle = {
        // Ligadaten
        text("Liga", 60, &LigaDaten::Liga),
        text("Region", 60, &LigaDaten::Region),
        gesperrtWenn(mitPruefung(zahl("Saison", 1900, 2099, &LigaDaten::Saison), saisonPruefen), saisonGesperrt),
        zahl("PersHTML", 0, 4, &LigaDaten::PersHTML),
        zahl("Nummerierung", 0, 1, &LigaDaten::Nummerierung),
        schalter("SplNummern", &LigaDaten::SplNummern),
        text("SplNummerPrefix", 10, &LigaDaten::SplNummerPrefix),
        // Spielsystem
        mitPruefung(zahl("SpielSystem", 1, 20, &LigaDaten::SpielSystem), systemPruefen),
        schalter("SystemVariabel", &LigaDaten::SystemVariabel),
        varSysteme(),
        // Optionen
        zahl("TabSort", 0, 8, &LigaDaten::TabSort),
        zahl("Punkte", 1, 4, &LigaDaten::Punkte),
        zahl("ExtraQuotient", 0, 12, &LigaDaten::ExtraQuotient),
        gesperrtWenn(zahl("QuotientBasis", 0, 99999999, &LigaDaten::QuotientBasis), basisPunkteGesperrt),
        gesperrtWenn(dezimal("QuotErfolg", &LigaDaten::QuotErfolg), faktorGesperrt),
        gesperrtWenn(dezimal("QuotSieg", &LigaDaten::QuotSieg), faktorGesperrt),
        gesperrtWenn(dezimal("QuotPos", &LigaDaten::QuotPos), faktorGesperrt),
        schalter("ErgebEingabeSaetze", &LigaDaten::ErgebEingabeSaetze),
        schalter("EinzelErgebWerten", &LigaDaten::EinzelErgebWerten),
        schalter("ErsatzPktNichtWerten", &LigaDaten::ErsatzPktNichtWerten),
        schalter("NachnameZuerst", &LigaDaten::NachnameZuerst),
        schalter("SpielNummern", &LigaDaten::SpielNummern),
        text("SpielNrPrefix", 4, &LigaDaten::SpielNrPrefix),
        schalter("AutoVollStandard", &LigaDaten::AutoVollStandard),
        schalter("FreiReihenfolgeStandard", &LigaDaten::FreiReihenfolgeStandard),
        zahl("Trennlinie", 0, 2, &LigaDaten::Trennlinie),
        schalter("HTMLLoeschen", &LigaDaten::HTMLLoeschen),
        schalter("GebDatPflicht", &LigaDaten::GebDatPflicht),
        text("Gebuehr", 5, &LigaDaten::Gebuehr),
        // Staffelleiter
        leiter("Name", 25, &Anschrift::Name),
        leiter("Vorname", 25, &Anschrift::Vorname),
        leiter("Strasse", 35, &Anschrift::Strasse),
        leiter("PlzOrt", 25, &Anschrift::PlzOrt),
        leiter("Telefon", 25, &Anschrift::Telefon),
        leiter("Fax", 25, &Anschrift::Fax),
        leiter("Mobil", 15, &Anschrift::Mobil),
        leiter("Dienst", 15, &Anschrift::Dienst),
        leiter("Email", 50, &Anschrift::Email),
        leiter("KontoNr", 12, &Anschrift::KontoNr),
        leiter("BLZ", 8, &Anschrift::BLZ),
        leiter("Bank", 25, &Anschrift::Bank),
        text("Inhaber", 25, &LigaDaten::Inhaber),
        text("Homepage", 80, &LigaDaten::Homepage),
        // Statistik Optionen: Allgemein
        zahl("MinEinzel", 0, 12, &LigaDaten::MinEinzel),
        zahl("MinDoppel", 0, 8, &LigaDaten::MinDoppel),
        schalter("MinManuell", &LigaDaten::MinManuell),
        gesperrtWenn(zahl("MinEinzelH", 0, 12, &LigaDaten::MinEinzelH), halbserieGesperrt),
        gesperrtWenn(zahl("MinEinzelR", 0, 12, &LigaDaten::MinEinzelR), halbserieGesperrt),
        gesperrtWenn(zahl("MinDoppelH", 0, 8, &LigaDaten::MinDoppelH), halbserieGesperrt),
        gesperrtWenn(zahl("MinDoppelR", 0, 8, &LigaDaten::MinDoppelR), halbserieGesperrt),
    };
    // HTML 1, HTML 2, MS Word, PDF
    farbenAnfuegen(alle);
    // The link and Word options follow the colours; their block rules read HTMLLink and
    // WordTemplate as they stand, so setting the switch earlier in the same call unlocks them.
    alle.push_back(schalter("HTMLLink", &LigaDaten::HTMLLink));
    alle.push_back(gesperrtWenn(text("HTMLLinkBezeichnung", 40, &LigaDaten::HTMLLinkBezeichnung), linkGesperrt));
    alle.push_back(gesperrtWenn(text("HTMLLinkAdresse", 80, &LigaDaten::HTMLLinkAdresse), linkGesperrt));
    alle.push_back(schalter("HTMLScript", &LigaDaten::HTMLScript));
    alle.push_back(schalter("WordTemplate", &LigaDaten::WordTemplate));
    alle.push_back(text("WordTemplatePfad", 150, &LigaDaten::WordTemplatePfad));
    alle.push_back(gesperrtWenn(schalter("WordBriefkopf", &LigaDaten::WordBriefkopf), briefkopfGesperrt));
    alle.push_back(schalter("WordAnzeigen", &LigaDaten::WordAnzeigen));
    alle.push_back(schalter("PDFKopfIndividuell", &LigaDaten::PDFKopfIndividuell));
    return alle;
}

std::optional<long long> ganzzahl(std::string_view text)
{
    long long wert = 0;
    // from_chars takes no leading '+' or blanks, and the whole text must be used: "12a" and " 5"
    // are refused, as is an out-of-range number.
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (text.empty() || fehler != std::errc() || ende != text.data() + text.size())
        return std::nullopt;
    return wert;
}

// A decimal number as the screens take it: comma or point.
std::optional<double> dezimalzahl(std::string_view text)
{
    std::string s(text);
    // The filter drops blanks and exponents before strtod; strtod must then consume everything, so
    // "1.2.3" or a lone "-" is refused.
    std::replace(s.begin(), s.end(), ',', '.');
    if (s.empty() || s.find_first_not_of("0123456789.-+") != std::string::npos)
        return std::nullopt;
    char* ende = nullptr;
    const double wert = std::strtod(s.c_str(), &ende);
    if (ende != s.c_str() + s.size())
        return std::nullopt;
    return wert;
}

Ergebnis<OptionWert> systemListeLesen(std::string_view text)
{
    std::vector<int> nummern;
    // Splits at commas: "1,2,5" gives 1, 2, 5; an empty text gives an empty list, a trailing comma
    // is accepted, and an empty piece as in "1,,2" is refused.
    while (!text.empty()) {
        const std::size_t komma = text.find(',');
        const auto nummer = ganzzahl(text.substr(0, komma));
        if (!nummer)
            return Fehler{"VarSysteme: erwartet werden Systemnummern mit Komma, z.B. 1,2,5."};
        // Only parsed here; whether the numbers are used systems is left to systemePruefen.
        nummern.push_back(static_cast<int>(*nummer));
        text = komma == std::string_view::npos ? std::string_view{} : text.substr(komma + 1);
    }
    return OptionWert{nummern};
}

// Returns the typed value or a German reason; Zahl and Schalter share the integer path, so a
// Schalter outside 0..1 gets the range message.
Ergebnis<OptionWert> wertLesen(const LigaOption& option, std::string_view text)
{
    switch (option.art) {
    case OptionArt::Zahl:
    case OptionArt::Schalter: {
        const auto zahl = ganzzahl(text);
        if (!zahl)
            return Fehler{option.name + ": \"" + std::string(text) + "\" ist keine ganze Zahl."};
        if (*zahl < option.min || *zahl > option.max)
            return Fehler{option.name + ": erlaubt sind die Werte " + std::to_string(option.min) + " bis "
                          + std::to_string(option.max) + "."};
        return OptionWert{*zahl};
    }
    case OptionArt::Dezimal: {
        const auto zahl = dezimalzahl(text);
        if (!zahl)
            return Fehler{option.name + ": \"" + std::string(text) + "\" ist keine Dezimalzahl."};
        return OptionWert{*zahl};
    }
    case OptionArt::Text:
        // The limit applies to the length after utf8NachCp1252, not to the UTF-8 byte count of the
        // typed text.
        if (static_cast<long long>(utf8NachCp1252(text).size()) > option.max)
            return Fehler{option.name + ": höchstens " + std::to_string(option.max) + " Zeichen."};
        return OptionWert{std::string(text)};
    case OptionArt::Systeme: return systemListeLesen(text);
    }
    // Reached only for an art outside the listed kinds.
    return Fehler{option.name + ": unbekannte Art."};
}

}  // namespace

bool paarungenVorhanden(const LigaDaten& liga)
{
    return paarung(liga, 1, 1).Heim != 0 || paarung(liga, 2, 1).Heim != 0;
}

const std::vector<LigaOption>& ligaOptionen()
{
    // Built once on first use; as the vector never changes afterwards, pointers from ligaOption
    // stay valid.
    static const std::vector<LigaOption> alle = optionenBauen();
    return alle;
}

const LigaOption* ligaOption(std::string_view name)
{
    // Linear search by exact, case-sensitive name; nullptr for an unknown name.
    for (const LigaOption& o : ligaOptionen())
        if (o.name == name)
            return &o;
    return nullptr;
}

Ergebnis<OptionWert> optionLesen(
    const LigaDaten& liga, const SystemKatalog& katalog, const LigaOption& option, std::string_view text)
{
    // A blocked option is refused whatever the text; parsing and range come next, and the further
    // check sees only a value that parsed.
    if (option.gesperrt)
        if (auto sperre = option.gesperrt(liga))
            return Fehler{*sperre};
    auto wert = wertLesen(option, text);
    if (!wert || !option.pruefen)
        return wert;
    if (auto mangel = option.pruefen(liga, katalog, *wert))
        return Fehler{*mangel};
    return wert;
}

Ergebnis<void> OptionenSetzen(
    Sitzung& sitzung, const std::vector<std::pair<std::string, std::string>>& werte, Warnungen warnungen)
{
    // A refused value throws, so that the document puts back what was set before it.
    struct Abgelehnt {
        std::string grund;
    };
    // Season and system are taken before the edit so that the warnings fire only when the applied
    // values differ, not when the same value is set again.
    const int saison = sitzung.liga().Saison;
    const int system = sitzung.liga().SpielSystem;
    try {
        sitzung.bearbeiten("Stammdaten geändert", Aenderung::von(Ligateil::Grunddaten), [&](LigaDaten& liga) {
            for (const auto& [name, text] : werte) {
                const LigaOption* option = ligaOption(name);
                if (!option)
                    throw Abgelehnt{"Unbekanntes Feld " + name + "."};
                const auto wert = optionLesen(liga, sitzung.katalog, *option, text);
                if (!wert)
                    throw Abgelehnt{wert.grund()};
                option->schreiben(liga, *wert);
            }
        });
    } catch (const Abgelehnt& a) {
        return Fehler{a.grund};
    }
    // With Warnungen::Nicht the edit still stands; only the dialogs are skipped.
    if (warnungen == Warnungen::Nicht)
        return {};
    const LigaDaten& liga = sitzung.liga();
    if (liga.Saison != saison)
        sitzung.dialoge().warnung(kSaisonWarnung);
    // A changed system warns only when paarungenVorhanden finds a fixture in the first slot of
    // either half.
    if (liga.SpielSystem != system && paarungenVorhanden(liga))
        sitzung.dialoge().warnung(kSystemWarnung);
    return {};
}

}  // namespace brax
