/*
 * Chooses the folder BRAX works in. A program in a folder named "bin" with a sibling share/brax
 * counts as installed: the user's folder, XDG_DATA_HOME/brax or else HOME/.local/share/brax, is
 * filled with every shipped file it lacks and then used. Otherwise the program folder itself is
 * the working folder. Environment variables are read through the callable passed in, and
 * umgebungsVariable is the one backed by getenv.
 */
#include "core/Installation.h"

#include <cstdlib>
#include <system_error>

namespace brax {

namespace fs = std::filesystem;

namespace {

std::optional<fs::path> benutzerDaten(const UmgebungsVariable& variable)
{
    // An empty or relative XDG_DATA_HOME is to be ignored.
    if (const auto xdg = variable("XDG_DATA_HOME"); xdg && fs::path(*xdg).is_absolute())
        return fs::path(*xdg) / "brax";
    // An empty HOME counts as unset.
    if (const auto heim = variable("HOME"); heim && !heim->empty())
        return fs::path(*heim) / ".local" / "share" / "brax";
    return std::nullopt;
}

// Copies every shipped file the user's folder does not hold yet; a file the
// user has (a league, a changed template) stays as it is.
Ergebnis<void> fehlendeKopieren(const fs::path& quelle, const fs::path& ziel)
{
    std::error_code ec;
    fs::create_directories(ziel, ec);
    if (ec)
        return Fehler{"Der Ordner " + ziel.string() + " kann nicht angelegt werden (" + ec.message() + ")."};
    // The iterator reports errors through ec, and the loop stops at the first one from any step.
    for (auto it = fs::recursive_directory_iterator(quelle, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        // The relative path keeps sub-folders: quelle/vorlagen/a.html becomes
        // ziel/vorlagen/a.html.
        const fs::path nach = ziel / fs::relative(it->path(), quelle);
        if (it->is_directory(ec))
            fs::create_directories(nach, ec);
        else if (!fs::exists(nach))
            fs::copy_file(it->path(), nach, fs::copy_options::skip_existing, ec);
        // ec here may come from is_directory, create_directories or copy_file.
        if (ec)
            return Fehler{"Die Datei " + nach.string() + " kann nicht angelegt werden (" + ec.message() + ")."};
    }
    // A non-zero ec after the loop means opening or advancing the iterator failed.
    if (ec)
        return Fehler{"Der Ordner " + quelle.string() + " kann nicht gelesen werden (" + ec.message() + ")."};
    return {};
}

}  // namespace

std::optional<std::string> umgebungsVariable(const char* name)
{
    const char* wert = std::getenv(name);
    // An unset variable gives nullopt; a set but empty one gives an empty string.
    return wert ? std::optional<std::string>(wert) : std::nullopt;
}

std::optional<fs::path> installierteDaten(const fs::path& programmOrdner)
{
    // For /usr/bin the shipped data is looked for in /usr/share/brax.
    if (programmOrdner.filename() != "bin")
        return std::nullopt;
    const fs::path daten = programmOrdner.parent_path() / "share" / "brax";
    std::error_code ec;
    return fs::is_directory(daten, ec) ? std::optional<fs::path>(daten) : std::nullopt;
}

Ergebnis<fs::path> arbeitsordner(const fs::path& programmOrdner, const UmgebungsVariable& variable)
{
    const auto geteilt = installierteDaten(programmOrdner);
    if (!geteilt)
        return programmOrdner;
    const auto eigen = benutzerDaten(variable);
    if (!eigen)
        return Fehler{"Weder XDG_DATA_HOME noch HOME nennen einen Ordner für die Daten von BRAX."};
    // This runs on every call and copies only what is still missing, so the user's changed files
    // survive.
    if (Ergebnis<void> kopiert = fehlendeKopieren(*geteilt, *eigen); !kopiert)
        return Fehler{kopiert.grund()};
    return *eigen;
}

}  // namespace brax
