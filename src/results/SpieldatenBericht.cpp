/*
 * Reads, writes and deletes the free-text report of a fixture. berichtDatei builds the path all
 * three use and fails when the league has no usable Kurzname. The file holds Windows-1252 text
 * with CR LF line ends, converted from and to the UTF-8 lines the screen uses. Writing and
 * deleting report their outcome through the session's dialogs.
 */
#include "results/SpieldatenBericht.h"

#include "core/Cp1252.h"
#include "core/DateiSchreiben.h"
#include "core/Dialoge.h"
#include "core/Sitzung.h"
#include "core/Text.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace brax {

namespace {

// Splits at CR LF, at a lone CR or at a lone LF, and converts each line to UTF-8. Empty lines
// between terminators are kept, but a final terminator adds no empty line. So "a\r\nb\r\n" gives
// two lines, the same ones saveReport wrote.
std::vector<std::string> zeilenTeilen(const std::string& inhalt)
{
    std::vector<std::string> zeilen;
    std::string zeile;
    for (std::size_t i = 0; i < inhalt.size(); ++i) {
        const char c = inhalt[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < inhalt.size() && inhalt[i + 1] == '\n')
                ++i;
            zeilen.push_back(cp1252NachUtf8(zeile));
            zeile.clear();
        } else {
            zeile += c;
        }
    }
    if (!zeile.empty())
        zeilen.push_back(cp1252NachUtf8(zeile));
    return zeilen;
}

}  // namespace

std::optional<std::filesystem::path> berichtDatei(const Sitzung& sitzung, int half, int nummer)
{
    const std::string kurzname = sitzung.liga().Kurzname.text();
    // nummer is accepted up to 140 here; half 2 with nummer 7 names the file "2_7.txt".
    if (half < 1 || half > 2 || nummer < 1 || nummer > 140 || !taugtAlsDateiname(kurzname))
        return std::nullopt;
    return sitzung.ordner.BerichtPfad / kurzname / (std::to_string(half) + "_" + std::to_string(nummer) + ".txt");
}

std::optional<std::vector<std::string>> berichtLesen(const Sitzung& sitzung, int half, int nummer)
{
    const std::optional<std::filesystem::path> datei = berichtDatei(sitzung, half, nummer);
    std::error_code fehler;
    if (!datei || !std::filesystem::is_regular_file(*datei, fehler))
        return std::nullopt;
    // The file is read in binary mode so the CR characters reach zeilenTeilen unchanged.
    std::ifstream ein(*datei, std::ios::binary);
    if (!ein)
        return std::nullopt;
    const std::string inhalt{std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
    return zeilenTeilen(inhalt);
}

bool saveReport(Sitzung& sitzung, int half, int nummer, const std::vector<std::string>& zeilen)
{
    const std::optional<std::filesystem::path> datei = berichtDatei(sitzung, half, nummer);
    if (!datei) {
        sitzung.dialoge().fehler(
            "Der Bericht konnte nicht gespeichert werden: die Liga hat keinen gültigen Kurznamen.");
        return false;
    }
    std::string inhalt;
    for (const std::string& zeile : zeilen)
        inhalt += utf8NachCp1252(zeile) + "\r\n";
    std::error_code fehler;
    // The folder is created first; an error there skips the write and shows the same message as a
    // failed write.
    std::filesystem::create_directories(datei->parent_path(), fehler);
    if (fehler || !writeFileAtomically(*datei, std::as_bytes(std::span(inhalt.data(), inhalt.size())))) {
        sitzung.dialoge().fehler("Der Bericht konnte nicht gespeichert werden: " + datei->string());
        return false;
    }
    sitzung.dialoge().information("Der Bericht wurde gespeichert !");
    return true;
}

bool deleteReport(Sitzung& sitzung, int half, int nummer)
{
    const std::optional<std::filesystem::path> datei = berichtDatei(sitzung, half, nummer);
    std::error_code fehler;
    if (!datei || !std::filesystem::is_regular_file(*datei, fehler)) {
        const std::string pfad = datei ? datei->string() : std::string();
        sitzung.dialoge().fehler("Die Datei \"" + pfad + "\" wurde nicht gefunden");
        return false;
    }
    // The question is asked only once the file is known to exist.
    if (!sitzung.dialoge().frageJaNein("Soll der Bericht wirklich gelöscht werden ?"))
        return false;
    // remove returns false when nothing was removed, which also counts as a failure.
    if (!std::filesystem::remove(*datei, fehler) || fehler) {
        sitzung.dialoge().fehler("Die Datei \"" + datei->string() + "\" konnte nicht gelöscht werden");
        return false;
    }
    return true;
}

}  // namespace brax
