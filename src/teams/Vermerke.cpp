/*
 * Locates, reads, writes, moves and deletes the plain-text notes files of teams and players in the
 * league's folder below FilesPfad. Every path is an optional: when Kurzname cannot be a folder
 * name, each path function returns nullopt, and the file functions then do nothing or return
 * false. Filesystem errors are caught in error_code objects rather than thrown.
 */
#include "teams/Vermerke.h"

#include "core/DateiSchreiben.h"
#include "core/Dialoge.h"
#include "core/Sitzung.h"

#include <fstream>
#include <iterator>
#include <span>

namespace brax {

namespace fs = std::filesystem;

namespace {

// Kurzname comes from a file name or from a league file someone else wrote:
// it must name one folder below FilesPfad and nothing else.
bool alsOrdnernameTauglich(const std::string& name)
{
    // Bytes are read as unsigned, so UTF-8 letters pass while control bytes, slash, backslash and
    // colon fail; together with "." and ".." this keeps the path one level below FilesPfad.
    if (name.empty() || name == "." || name == "..")
        return false;
    for (unsigned char c : name)
        if (c < 32 || c == '/' || c == '\\' || c == ':')
            return false;
    return true;
}

std::optional<fs::path> datei(const Sitzung& sitzung, const std::string& name)
{
    auto ordner = vermerkOrdner(sitzung);
    if (!ordner)
        return std::nullopt;
    return *ordner / name;
}

}  // namespace

std::optional<fs::path> vermerkOrdner(const Sitzung& sitzung)
{
    const std::string kurzname = sitzung.liga().Kurzname.text();
    if (!alsOrdnernameTauglich(kurzname))
        return std::nullopt;
    return sitzung.ordner.FilesPfad / kurzname;
}

std::optional<fs::path> teamVermerkPfad(const Sitzung& sitzung, int team, bool offiziell)
{
    return datei(sitzung, "Verein_" + std::to_string(team) + (offiziell ? "_Off.txt" : "_Int.txt"));
}

std::optional<fs::path> spielerVermerkPfad(const Sitzung& sitzung, int spielerId)
{
    return datei(sitzung, "Spieler_" + std::to_string(spielerId) + ".txt");
}

bool vermerkVorhanden(const std::optional<fs::path>& pfad)
{
    std::error_code ec;
    // A directory or other non-regular entry counts as absent, and so does any error while
    // checking.
    return pfad && fs::is_regular_file(*pfad, ec);
}

std::string vermerkLesen(const std::optional<fs::path>& pfad)
{
    if (!vermerkVorhanden(pfad))
        return {};
    std::ifstream ein(*pfad, std::ios::binary);
    // Binary mode returns the bytes unchanged, line ends included.
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

bool vermerkSchreiben(const std::optional<fs::path>& pfad, const std::string& text)
{
    if (!pfad)
        return false;
    std::error_code ec;
    // An existing folder is not an error; only a failure to create one stops the write.
    fs::create_directories(pfad->parent_path(), ec);
    if (ec)
        return false;
    return static_cast<bool>(writeFileAtomically(*pfad, std::as_bytes(std::span(text.data(), text.size()))));
}

void vermerkLoeschen(const std::optional<fs::path>& pfad)
{
    std::error_code ignoriert;
    if (pfad)
        fs::remove(*pfad, ignoriert);
}

TeamVermerke TeamVermerkeLesen(const Sitzung& sitzung, int team)
{
    return {vermerkLesen(teamVermerkPfad(sitzung, team, false)), vermerkLesen(teamVermerkPfad(sitzung, team, true))};
}

bool TeamVermerkeSpeichern(Sitzung& sitzung, int team, const TeamVermerke& vermerke)
{
    const auto intern = teamVermerkPfad(sitzung, team, false);
    const auto offiziell = teamVermerkPfad(sitzung, team, true);
    // Both files are removed before writing. The || stops early, so when the internal note fails
    // the official one is not written.
    vermerkLoeschen(intern);
    vermerkLoeschen(offiziell);
    if (!vermerkSchreiben(intern, vermerke.intern) || !vermerkSchreiben(offiziell, vermerke.offiziell)) {
        sitzung.dialoge().fehler("Es trat ein Fehler auf !");
        return false;
    }
    sitzung.dialoge().information("Der Vermerk wurde gespeichert !");
    return true;
}

void teamVermerkeUmbenennen(const Sitzung& sitzung, int von, int nach)
{
    // For each kind, the file of von replaces any file at nach; when von has none, a file still at
    // nach is deleted so that slot does not show another team's notes.
    for (bool offiziell : {false, true}) {
        const auto alt = teamVermerkPfad(sitzung, von, offiziell);
        const auto neu = teamVermerkPfad(sitzung, nach, offiziell);
        std::error_code ignoriert;
        if (vermerkVorhanden(alt))
            fs::rename(*alt, *neu, ignoriert);
        else
            vermerkLoeschen(neu);
    }
}

void teamVermerkeLoeschen(const Sitzung& sitzung, int team)
{
    vermerkLoeschen(teamVermerkPfad(sitzung, team, false));
    vermerkLoeschen(teamVermerkPfad(sitzung, team, true));
}

}  // namespace brax
