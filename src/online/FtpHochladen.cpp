/*
 * Uploads a local folder tree to the FTP server for FtpTransfer. verzeichnisHochladen creates a
 * server folder named after the local folder's last component below the current server folder and
 * enters it. kopieren then walks the local tree depth first: first the files of a folder, then
 * each subfolder, which it creates, enters, fills by recursion and leaves again with
 * client_.hoch(). A failed file upload or a failed return upward aborts the whole copy, while a
 * subfolder that cannot be entered is only skipped. Afterwards the session returns to
 * startverzeichnis_ and relists it.
 */
#include "core/Dialoge.h"
#include "online/FtpTransfer.h"

#include <algorithm>

namespace brax {

namespace fs = std::filesystem;

namespace {

// The entries of one local folder, split into regular files and folders.
struct Inhalt {
    std::vector<fs::path> dateien;
    std::vector<fs::path> ordner;
};

// Files first, then folders, each by name. A linked folder is not followed:
// it could lead back into the tree.
bool inhaltLesen(const fs::path& ordner, Inhalt& inhalt)
{
    std::error_code ec;
    // The loop stops at the first error of the iterator itself, and inhaltLesen then returns
    // false. Errors for a single entry land in fehler and are not checked. A link to a file still
    // counts as a file, because is_regular_file follows the link.
    for (fs::directory_iterator it(ordner, ec), ende; !ec && it != ende; it.increment(ec)) {
        std::error_code fehler;
        if (!it->is_symlink(fehler) && it->is_directory(fehler))
            inhalt.ordner.push_back(it->path());
        else if (it->is_regular_file(fehler))
            inhalt.dateien.push_back(it->path());
    }
    // All paths share one parent, so sorting by path orders each list by name.
    std::ranges::sort(inhalt.dateien);
    std::ranges::sort(inhalt.ordner);
    return !ec;
}

// The name the folder gets on the server: its last component.
std::string ordnerName(const fs::path& lokal)
{
    // A trailing separator leaves an empty filename; its parent is taken instead, so
    // "/data/fotos/" gives "fotos".
    fs::path p = lokal.lexically_normal();
    if (p.filename().empty() && p.has_parent_path())
        p = p.parent_path();
    if (!p.has_parent_path())
        return {};
    return p.filename().string();
}

}  // namespace

// Callers carry on whatever the result is and only fail when entering the folder, so a folder that
// already exists on the server is reused and filled.
FtpErgebnis FtpTransfer::ordnerAnlegen(const std::string& name)
{
    const FtpErgebnis e = client_.ordnerErstellen(name);
    protokollieren((e ? "Verzeichnis erstellt : " : "Verzeichnis nicht erstellt : ") + name);
    return e;
}

// Expects the server's current folder to be the counterpart of ordner, and leaves it there on
// success.
FtpErgebnis FtpTransfer::kopieren(const fs::path& ordner)
{
    Inhalt inhalt;
    if (!inhaltLesen(ordner, inhalt))
        return FtpErgebnis::Fehler("Das Verzeichnis " + ordner.string() + " konnte nicht gelesen werden.");
    for (const auto& datei : inhalt.dateien) {
        const std::string name = datei.filename().string();
        protokollieren("Upload : " + name);
        if (FtpErgebnis e = client_.hochladen(datei, name); !e)
            return e;
    }
    for (const auto& unter : inhalt.ordner) {
        // Checked before each subfolder, because a lost connection would otherwise make every
        // following step fail one by one.
        if (!client_.verbunden())
            return FtpErgebnis::Fehler("Keine Verbindung zum Server.");
        const std::string name = unter.filename().string();
        ordnerAnlegen(name);
        // A subfolder that cannot be entered is skipped together with its whole tree, and the
        // upload can still succeed.
        if (!client_.wechseln(name)) {
            protokollieren("Verzeichnis nicht gewechselt : " + name);
            continue;
        }
        protokollieren("Verzeichnis gewechselt : " + name);
        if (FtpErgebnis e = kopieren(unter); !e)
            return e;
        // Going back up is required before the next sibling is created; if it fails, later folders
        // would land in the wrong place, so the copy aborts.
        if (FtpErgebnis e = client_.hoch(); !e)
            return e;
    }
    return {};
}

FtpUpload FtpTransfer::verzeichnisHochladen(const fs::path& lokal)
{
    const std::string name = ordnerName(lokal);
    // A drive or file-system root has no name to create on the server.
    if (name.empty()) {
        dialoge_.fehler("Das Verzeichnis konnte nicht erstellt werden !");
        return FtpUpload::NichtMoeglich;
    }
    ordnerAnlegen(name);
    // The path is built from the server's current folder, so the new folder is entered below where
    // the listing stood.
    if (!client_.wechseln(client_.aktuellerOrdner() + "/" + name)) {
        protokollieren("Verzeichnis nicht gewechselt : " + name);
        dialoge_.fehler("Der Upload wurde abgebrochen !");
        return FtpUpload::Abgebrochen;
    }
    protokollieren("Verzeichnis gewechselt : " + name);

    const FtpErgebnis kopiert = kopieren(lokal);
    if (!kopiert)
        protokollieren(kopiert.fehler);
    // Back where the listing belongs, also after an error, so that its rows
    // and the server folder agree.
    if (client_.verbunden())
        ordnerWechseln(startverzeichnis_);
    if (!kopiert) {
        dialoge_.fehler("Der Upload wurde abgebrochen !");
        return FtpUpload::Abgebrochen;
    }
    dialoge_.information("Der Upload ist abgeschlossen !");
    return FtpUpload::Abgeschlossen;
}

}  // namespace brax
