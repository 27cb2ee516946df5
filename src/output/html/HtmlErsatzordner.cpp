/*
 * Runs a site generation inside a staging copy of the league's site folder and swaps the copy in
 * afterwards. htmlImErsatzordner copies the site folder and the Vorlage templates into
 * HTMLPfad/.neu-<name>. Ersatz points the session's HTMLPfad at that staging folder for the length
 * of the run. austauschen then renames the written copy into the site's place. Ersatz's destructor
 * restores HTMLPfad and deletes the staging folder, whether the block ends normally, by early
 * return or by exception.
 */
#include "output/html/HtmlErsatzordner.h"

#include "core/Sitzung.h"

#include <system_error>

namespace brax {

namespace fs = std::filesystem;

namespace {

// Puts HTMLPfad back however the run ends, and takes the copy away unless it was used.
class Ersatz {
public:
    Ersatz(Sitzung& sitzung, fs::path basis)
        : sitzung_(sitzung)
        , echt_(sitzung.ordner.HTMLPfad)
        , basis_(std::move(basis))
    {
        sitzung_.ordner.HTMLPfad = basis_;
    }
    Ersatz(const Ersatz&) = delete;
    Ersatz& operator=(const Ersatz&) = delete;
    ~Ersatz()
    {
        sitzung_.ordner.HTMLPfad = echt_;
        std::error_code ec;
        fs::remove_all(basis_, ec);
    }

private:
    Sitzung& sitzung_;
    fs::path echt_;
    fs::path basis_;
};

void kopieren(const fs::path& von, const fs::path& nach)
{
    std::error_code ec;
    if (fs::is_directory(von, ec))
        fs::copy(von, nach, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
}

// The written copy takes the folder's place; the old folder goes only once the new one stands.
bool austauschen(const fs::path& kopie, const fs::path& site)
{
    std::error_code ec;
    // The current folder is parked beside it as .alt-<name>; a leftover from an earlier run is
    // cleared first.
    const fs::path alt = site.parent_path() / (".alt-" + site.filename().string());
    fs::remove_all(alt, ec);
    const bool hatteOrdner = fs::exists(site, ec);
    if (hatteOrdner) {
        fs::rename(site, alt, ec);
        if (ec)
            return false;
    }
    fs::rename(kopie, site, ec);
    if (ec) {
        // When the copy cannot be moved in, the parked folder is renamed back, so the site keeps
        // its old pages.
        if (hatteOrdner)
            fs::rename(alt, site, ec);
        return false;
    }
    fs::remove_all(alt, ec);
    return true;
}

}  // namespace

HtmlLauf htmlImErsatzordner(Sitzung& sitzung, const std::function<HtmlLauf(Sitzung&)>& lauf)
{
    const auto site = htmlSiteOrdner(sitzung);
    // When Kurzname cannot name a folder, or the staging folder cannot be made, the run writes
    // directly with no swap.
    if (!site)
        return lauf(sitzung);
    const fs::path basis = sitzung.ordner.HTMLPfad / (".neu-" + site->filename().string());
    std::error_code ec;
    fs::remove_all(basis, ec);
    fs::create_directories(basis, ec);
    if (ec)
        return lauf(sitzung);
    const fs::path kopie = basis / site->filename();
    kopieren(*site, kopie);
    kopieren(sitzung.ordner.HTMLPfad / "Vorlage", basis / "Vorlage");

    HtmlLauf ergebnis;
    {
        // The swap runs inside this scope, before Ersatz restores HTMLPfad and removes basis.
        Ersatz ersatz(sitzung, basis);
        ergebnis = lauf(sitzung);
        if (!austauschen(kopie, *site)) {
            ergebnis.fehler.fehlschlag(*site, "Der Ordner konnte nicht ersetzt werden");
            ergebnis.anzeigen.reset();
            return ergebnis;
        }
    }
    if (ergebnis.anzeigen)
        ergebnis.anzeigen = *site / ergebnis.anzeigen->lexically_relative(kopie);
    return ergebnis;
}

}  // namespace brax
