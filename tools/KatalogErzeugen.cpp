// brax-katalog SOURCE OUT: builds the game-system catalogue SplSystem.ssy from
// its readable source (see spielsysteme.txt) and refuses a source with errors.

#include "core/Cp1252.h"
#include "systems/SystemKatalog.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using brax::SystemEintrag;
using brax::SystemKatalog;

// Errors in the source text, reported by main with the source path; every other failure is
// reported under the tool's name.
struct QuellFehler : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Codes from spielCode: 1 to 6 for singles positions, 11 to 13 for doubles.
struct Spiel {
    int heim = 0;
    int gast = 0;
};

// One block of the source: its keys with their values and lines.
struct Block {
    // Line of the block's "Nummer" key, used for errors about the block as a whole.
    int zeile = 0;
    // Per key its value and the line it stood on, so each value error names its own line.
    std::map<std::string, std::pair<std::string, int>> werte;
};

// The only keys the source may use; any other key stops the build with an error.
constexpr std::array<std::string_view, 10> kSchluessel = {"Nummer", "Name", "Kurzform", "AnzahlSpieler", "AnzahlDoppel",
    "AnzahlSpiele", "SiegPunkte", "MindestSpiele", "Bilanzwertung", "Spiele"};

// Removes spaces, tabs and carriage returns at both ends, so files with Windows line ends read the
// same; "  a b \r" becomes "a b".
std::string trimmed(const std::string& s)
{
    const auto anfang = s.find_first_not_of(" \t\r");
    if (anfang == std::string::npos)
        return {};
    const auto ende = s.find_last_not_of(" \t\r");
    return s.substr(anfang, ende - anfang + 1);
}

[[noreturn]] void fehler(int zeile, const std::string& text)
{
    // Every source error carries a line number, so one bad line ends the whole build.
    throw QuellFehler("Zeile " + std::to_string(zeile) + ": " + text);
}

std::vector<Block> bloeckeLesen(std::istream& ein)
{
    std::vector<Block> bloecke;
    std::string zeile;
    for (int nr = 1; std::getline(ein, zeile); ++nr) {
        // A '#' starts a comment anywhere in the line, even after a value.
        if (const auto raute = zeile.find('#'); raute != std::string::npos)
            zeile.erase(raute);
        zeile = trimmed(zeile);
        if (zeile.empty())
            continue;
        const auto gleich = zeile.find('=');
        if (gleich == std::string::npos)
            fehler(nr, "\"Schlüssel = Wert\" erwartet");
        const std::string schluessel = trimmed(zeile.substr(0, gleich));
        const std::string wert = trimmed(zeile.substr(gleich + 1));
        if (std::find(kSchluessel.begin(), kSchluessel.end(), schluessel) == kSchluessel.end())
            fehler(nr, "unbekannter Schlüssel \"" + schluessel + "\"");
        // "Nummer" opens a new block, so every other key needs an open block; a block's lines run
        // until the next "Nummer".
        if (schluessel == "Nummer")
            bloecke.push_back(Block{nr, {}});
        else if (bloecke.empty())
            fehler(nr, "ein Block beginnt mit \"Nummer\"");
        // emplace fails when the key already exists in this block, which catches a key written
        // twice.
        if (!bloecke.back().werte.emplace(schluessel, std::make_pair(wert, nr)).second)
            fehler(nr, "\"" + schluessel + "\" steht zweimal im Block");
    }
    return bloecke;
}

// A missing key is reported at the block's "Nummer" line, since it has no line of its own.
const std::pair<std::string, int>& eintrag(const Block& block, const std::string& schluessel)
{
    const auto it = block.werte.find(schluessel);
    if (it == block.werte.end())
        fehler(block.zeile, "dem Block fehlt \"" + schluessel + "\"");
    return it->second;
}

int zahl(const Block& block, const std::string& schluessel, int von, int bis)
{
    const auto& [text, zeile] = eintrag(block, schluessel);
    int wert = 0;
    // from_chars must consume the whole text: "12a" stops before "a" and fails, an empty value
    // fails with an error code.
    const auto [ende, ec] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (ec != std::errc{} || ende != text.data() + text.size())
        fehler(zeile, schluessel + ": \"" + text + "\" ist keine Zahl");
    // Range check after parsing: "AnzahlSpieler = 7" with range 1 to 6 fails here.
    if (wert < von || wert > bis)
        fehler(zeile, schluessel + " muss zwischen " + std::to_string(von) + " und " + std::to_string(bis) + " liegen");
    return wert;
}

// Record text: must fit the field and survive the conversion to Windows-1252.
std::string feldText(const Block& block, const std::string& schluessel, std::size_t kapazitaet)
{
    const auto& [text, zeile] = eintrag(block, schluessel);
    const std::string cp1252 = brax::utf8NachCp1252(text);
    if (text.empty())
        fehler(zeile, schluessel + " ist leer");
    // A round trip that changes the text shows a character that Windows-1252 cannot hold.
    if (brax::cp1252NachUtf8(cp1252) != text)
        fehler(zeile, schluessel + " enthält Zeichen außerhalb von Windows-1252");
    // The length is counted in Windows-1252 bytes, which is what the record field stores.
    if (cp1252.size() > kapazitaet)
        fehler(zeile, schluessel + " ist länger als " + std::to_string(kapazitaet) + " Zeichen");
    return text;
}

// "1".."6" a singles position, "D1".."D3" a doubles pair (codes 11..13).
int spielCode(const std::string& text, int zeile)
{
    // "D2" gives 10 + 2 = 12; anything else that is not "1" to "6" is an error.
    if (text.size() == 2 && text[0] == 'D' && text[1] >= '1' && text[1] <= '3')
        return 10 + (text[1] - '0');
    if (text.size() == 1 && text[0] >= '1' && text[0] <= '6')
        return text[0] - '0';
    fehler(zeile, "\"" + text + "\" ist kein Spielcode (1..6 oder D1..D3)");
}

std::vector<Spiel> spieleLesen(const Block& block)
{
    const auto& [text, zeile] = eintrag(block, "Spiele");
    std::vector<Spiel> spiele;
    std::size_t anfang = 0;
    // Using <= parses the part after the last comma too, so a trailing comma yields an empty part
    // and an error.
    while (anfang <= text.size()) {
        const auto komma = std::min(text.find(',', anfang), text.size());
        const std::string teil = trimmed(text.substr(anfang, komma - anfang));
        const auto strich = teil.find('-');
        if (strich == std::string::npos)
            fehler(zeile, "\"" + teil + "\": Spiel als \"Heim-Gast\" erwartet");
        spiele.push_back(
            {spielCode(trimmed(teil.substr(0, strich)), zeile), spielCode(trimmed(teil.substr(strich + 1)), zeile)});
        // When no comma is left, komma equals the text size and this step ends the loop.
        anfang = komma + 1;
    }
    return spiele;
}

void spielePruefen(const std::vector<Spiel>& spiele, int spieler, int doppel, int zeile)
{
    for (std::size_t k = 0; k < spiele.size(); ++k) {
        const std::string spiel = "Spiel " + std::to_string(k + 1) + ": ";
        for (const int code : {spiele[k].heim, spiele[k].gast}) {
            // A singles code above the player count fails: with 4 players, position 5 is an error.
            if (code < 10 && code > spieler)
                fehler(zeile,
                    spiel + "Position " + std::to_string(code) + " bei " + std::to_string(spieler) + " Spielern");
            // A doubles code above the doubles count fails: "D3" (13) with 2 doubles is an error.
            if (code > 10 && code - 10 > doppel)
                fehler(zeile,
                    spiel + "Doppel " + std::to_string(code - 10) + " bei " + std::to_string(doppel) + " Doppeln");
        }
        // Both sides must be singles or both doubles; "1-D1" is refused.
        if ((spiele[k].heim < 10) != (spiele[k].gast < 10))
            fehler(zeile, spiel + "Einzel gegen Doppel");
    }
}

// Bilanzwertung 1 allows at most four groups, 0 needs pairs of positions.
void bilanzwertungPruefen(int bilanzwertung, int spieler, int zeile)
{
    // Value 2 has no further rule.
    if (bilanzwertung == 1 && spieler > 4)
        fehler(zeile, "Bilanzwertung 1 erlaubt höchstens 4 Spieler");
    if (bilanzwertung == 0 && spieler % 2 == 1)
        fehler(zeile, "Bilanzwertung 0 verlangt eine gerade Spielerzahl");
}

SystemEintrag eintragBauen(const Block& block)
{
    // Value-initialised, so unused game slots and fields stay zero.
    SystemEintrag e{};
    e.Name.setzen(feldText(block, "Name", e.Name.kapazitaet()));
    e.Kurzform.setzen(feldText(block, "Kurzform", e.Kurzform.kapazitaet()));
    const int spieler = zahl(block, "AnzahlSpieler", 1, 6);
    const int doppel = zahl(block, "AnzahlDoppel", 0, 3);
    const int anzahl = zahl(block, "AnzahlSpiele", 1, 20);
    // SiegPunkte and MindestSpiele are limited by the game count read just before.
    const int sieg = zahl(block, "SiegPunkte", 1, anzahl);
    const int mindest = zahl(block, "MindestSpiele", 0, anzahl);
    const int bilanz = zahl(block, "Bilanzwertung", 0, 2);

    const int spieleZeile = eintrag(block, "Spiele").second;
    const std::vector<Spiel> spiele = spieleLesen(block);
    // "Spiele" must list exactly AnzahlSpiele games.
    if (static_cast<int>(spiele.size()) != anzahl)
        fehler(spieleZeile, std::to_string(spiele.size()) + " Spiele, aber AnzahlSpiele = " + std::to_string(anzahl));
    spielePruefen(spiele, spieler, doppel, spieleZeile);
    // MindestSpiele 0 means no minimum; otherwise it must reach SiegPunkte, so 3 with SiegPunkte 5
    // fails.
    if (mindest != 0 && mindest < sieg)
        fehler(eintrag(block, "MindestSpiele").second, "MindestSpiele ist kleiner als SiegPunkte");
    bilanzwertungPruefen(bilanz, spieler, eintrag(block, "Bilanzwertung").second);

    // The order arrays are filled from index 1, and index 0 stays zero.
    for (std::size_t k = 1; k <= spiele.size(); ++k) {
        e.ReihenfolgeHeim[k] = static_cast<std::uint8_t>(spiele[k - 1].heim);
        e.ReihenfolgeGast[k] = static_cast<std::uint8_t>(spiele[k - 1].gast);
    }
    e.AnzahlSpiele = static_cast<std::uint8_t>(anzahl);
    e.AnzahlSpieler = static_cast<std::uint8_t>(spieler);
    e.AnzahlDoppel = static_cast<std::uint8_t>(doppel);
    e.SiegPunkte = static_cast<std::uint8_t>(sieg);
    e.Bilanzwertung = static_cast<std::uint8_t>(bilanz);
    e.MindestSpiele = static_cast<std::uint8_t>(mindest);
    return e;
}

SystemKatalog katalogBauen(const std::vector<Block>& bloecke)
{
    SystemKatalog katalog{};
    for (const Block& block : bloecke) {
        // Block numbers 1 to 20 pick the catalogue slot; a slot with a name is already taken.
        const auto nummer = static_cast<std::size_t>(zahl(block, "Nummer", 1, 20));
        if (!katalog.Eintraege[nummer].Name.leer())
            fehler(block.zeile, "System " + std::to_string(nummer) + " ist schon belegt");
        katalog.Eintraege[nummer] = eintragBauen(block);
    }
    // A new league and every fallback use system 1.
    if (katalog.Eintraege[1].Name.leer())
        throw QuellFehler("System 1 fehlt");
    // Slots without a block stay zeroed with an empty name.
    return katalog;
}

void schreiben(const std::filesystem::path& ziel, const SystemKatalog& katalog)
{
    // The catalogue is written to a side file and renamed over the target only after the write
    // succeeded, so a failed write leaves the target as it was.
    const std::filesystem::path temp = ziel.string() + ".tmp";
    {
        std::ofstream aus(temp, std::ios::binary | std::ios::trunc);
        // Writes the raw bytes of the catalogue record, kKatalogGroesse of them.
        aus.write(reinterpret_cast<const char*>(&katalog), brax::kKatalogGroesse);
        aus.close();
        // close flushes, so checking the stream afterwards also catches late write errors.
        if (!aus)
            throw std::runtime_error("kann " + temp.string() + " nicht schreiben");
    }
    std::filesystem::rename(temp, ziel);
}

}  // namespace

int main(int argc, char** argv)
{
    // Exit code 2 for wrong usage, 1 for any other failure.
    if (argc != 3) {
        std::cerr << "Aufruf: brax-katalog QUELLE ZIEL\n";
        return 2;
    }
    std::ifstream ein(argv[1]);
    if (!ein) {
        std::cerr << "brax-katalog: " << argv[1] << " lässt sich nicht öffnen\n";
        return 1;
    }
    try {
        // Reading, building and writing happen in this order, so a source error stops before
        // anything is written.
        schreiben(argv[2], katalogBauen(bloeckeLesen(ein)));
    } catch (const QuellFehler& f) {
        // The message already holds "Zeile N", so it is prefixed with the source path.
        std::cerr << argv[1] << ": " << f.what() << "\n";
        return 1;
    } catch (const std::exception& f) {
        std::cerr << "brax-katalog: " << f.what() << "\n";
        return 1;
    }
    return 0;
}
