/*
 * Fixed name pools the demo generator draws from: clubs, male and female first names, surnames and
 * street names. Each accessor returns a span over a constexpr array with static storage, so the
 * spans stay valid for the whole program. Callers pick entries by index or through
 * DemoZufall::waehle, and none of the pools is changed at run time.
 */
#include "demo/DemoNamen.h"

namespace brax::demo {

namespace {

// Invented clubs and places; any likeness to a real club is chance.
constexpr Verein kVereine[] = {
    {"TTC Grünwald", "Tischtennisclub Grünwald 1958 e.V.", "82391 Grünwald am See", "Schulturnhalle Grünwald", "ttc-gruenwald.de"},
    {"TSV Eichenried", "Turn- und Sportverein Eichenried", "85467 Eichenried", "Mehrzweckhalle Eichenried", "tsv-eichenried.de"},
    {"SV Lindach", "Sportverein Lindach 1921 e.V.", "73529 Lindach", "Sporthalle am Lindenplatz", "sv-lindach.de"},
    {"TTF Hollerbach", "Tischtennisfreunde Hollerbach", "74744 Hollerbach", "Schulhalle Hollerbach", "ttf-hollerbach.de"},
    {"DJK St. Ulrich", "DJK Sankt Ulrich e.V.", "86859 Sankt Ulrich", "Pfarrhalle St. Ulrich", "djk-st-ulrich.de"},
    {"TuS Brunnstein", "Turn- und Sportverein Brunnstein", "83093 Brunnstein", "Dreifachhalle Brunnstein", "tus-brunnstein.de"},
    {"SC Weidenau", "Sportclub Weidenau 1949 e.V.", "57076 Weidenau", "Sporthalle Weidenau-Süd", "sc-weidenau.de"},
    {"TTV Rosenheide", "Tischtennisverein Rosenheide", "29664 Rosenheide", "Halle am Heideweg", "ttv-rosenheide.de"},
    {"FC Kirchdorf-Au", "Fußballclub Kirchdorf-Au, Abt. TT", "84419 Kirchdorf-Au", "Turnhalle Kirchdorf", "fc-kirchdorf-au.de"},
    {"SpVgg Mühlbach", "Spielvereinigung Mühlbach 1912", "91096 Mühlbach", "Mühlbachhalle", "spvgg-muehlbach.de"},
    {"TV Oberhausen-Tal", "Turnverein Oberhausen im Tal 1886", "77889 Oberhausen-Tal", "Talhalle Oberhausen", "tv-oberhausen-tal.de"},
    {"ESV Bahnhofsviertel", "Eisenbahner-SV Bahnhofsviertel", "90431 Nürnberg-Steinbühl", "ESV-Halle Steinbühl", "esv-bahnhofsviertel.de"},
    {"TTC Blau-Weiß Auen", "TTC Blau-Weiß Auen e.V.", "55595 Auen", "Sporthalle Auen", "ttc-bw-auen.de"},
    {"SG Hohenfels", "Sportgemeinschaft Hohenfels 1970", "78355 Hohenfels", "Gemeindehalle Hohenfels", "sg-hohenfels.de"},
    {"MTV Wiesental", "Männerturnverein Wiesental 1862", "79669 Wiesental", "Wiesentalhalle", "mtv-wiesental.de"},
    {"TSG Rotenbühl", "Turn- und Sportgemeinde Rotenbühl", "66123 Rotenbühl", "Sporthalle Rotenbühl", "tsg-rotenbuehl.de"},
};

// 40 male first names; hyphenated double names count as one entry.
constexpr std::string_view kVornamenM[] = {
    "Andreas", "Bernd", "Christian", "Daniel", "Dieter", "Florian", "Frank", "Georg", "Hans-Peter", "Jan",
    "Jürgen", "Karl-Heinz", "Klaus", "Lukas", "Markus", "Martin", "Matthias", "Michael", "Nils", "Oliver",
    "Patrick", "Peter", "Ralf", "Sebastian", "Stefan", "Thomas", "Tobias", "Uwe", "Werner", "Wolfgang",
    "Alexander", "Benedikt", "Dominik", "Fabian", "Jonas", "Leon", "Maximilian", "Niklas", "Paul", "Simon",
};

// Only 10 female first names, a quarter of the male list.
constexpr std::string_view kVornamenW[] = {
    "Anna", "Birgit", "Christina", "Claudia", "Julia", "Katrin", "Lena", "Maria", "Sabine", "Sophie",
};

// 110 surnames; a larger pool makes repeated names among the drawn players rarer.
constexpr std::string_view kNachnamen[] = {
    "Müller", "Schmidt", "Schneider", "Fischer", "Weber", "Meyer", "Wagner", "Becker", "Schulz", "Hoffmann",
    "Schäfer", "Koch", "Bauer", "Richter", "Klein", "Wolf", "Schröder", "Neumann", "Schwarz", "Zimmermann",
    "Braun", "Krüger", "Hofmann", "Hartmann", "Lange", "Schmitt", "Werner", "Schmitz", "Krause", "Meier",
    "Lehmann", "Schmid", "Schulze", "Maier", "Köhler", "Herrmann", "König", "Walter", "Mayer", "Huber",
    "Kaiser", "Fuchs", "Peters", "Lang", "Scholz", "Möller", "Weiß", "Jung", "Hahn", "Schubert",
    "Vogel", "Friedrich", "Keller", "Günther", "Frank", "Berger", "Winkler", "Roth", "Beck", "Lorenz",
    "Baumann", "Franke", "Albrecht", "Schuster", "Simon", "Ludwig", "Böhm", "Winter", "Kraus", "Martin",
    "Schumacher", "Krämer", "Vogt", "Stein", "Jäger", "Otto", "Sommer", "Groß", "Seidel", "Heinrich",
    "Brandt", "Haas", "Schreiber", "Graf", "Schulte", "Dietrich", "Ziegler", "Kuhn", "Kühn", "Pohl",
    "Engel", "Horn", "Busch", "Bergmann", "Thomas", "Voigt", "Sauer", "Arnold", "Wolff", "Pfeiffer",
    "Obermaier", "Stadler", "Brunner", "Eder", "Gruber", "Steiner", "Moser", "Hofbauer", "Wimmer", "Aigner",
};

// 20 street names; the league manager's address appends a number from 1 to 60.
constexpr std::string_view kStrassen[] = {
    "Hauptstraße", "Schulstraße", "Gartenstraße", "Bahnhofstraße", "Dorfstraße", "Bergstraße", "Birkenweg",
    "Lindenstraße", "Kirchstraße", "Waldstraße", "Ringstraße", "Mühlweg", "Am Sportplatz", "Rosenstraße",
    "Wiesenweg", "Feldstraße", "Eichendorffstraße", "Goethestraße", "Schillerstraße", "Am Anger",
};

} // namespace

// Each span takes its size from the array, so entries can be added to a pool without any other
// change here.
std::span<const Verein> vereine() { return kVereine; }
std::span<const std::string_view> vornamenMaennlich() { return kVornamenM; }
std::span<const std::string_view> vornamenWeiblich() { return kVornamenW; }
std::span<const std::string_view> nachnamen() { return kNachnamen; }
std::span<const std::string_view> strassen() { return kStrassen; }

} // namespace brax::demo
