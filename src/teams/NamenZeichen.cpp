/*
 * Guards names against characters the Windows-1252 league file cannot hold. namenFuerLigadatei
 * collects the distinct characters that would be lost from all fields and converts every field to
 * its nearest letters. It then asks one question built by frage, with the names in their converted
 * form. On no, every field gets back its typed text. spielerAnzeige formats one name for that
 * question.
 */
#include "teams/NamenZeichen.h"

#include "core/Cp1252.h"
#include "core/Dialoge.h"

#include <algorithm>

namespace brax {

namespace {

// The characters are joined with single spaces; one character takes the singular sentence, one
// name the "als „X“" form, several names a comma-separated quoted list.
std::string frage(const std::vector<std::string>& zeichen, const std::vector<std::string>& namen)
{
    std::string liste;
    for (const std::string& z : zeichen)
        liste += (liste.empty() ? "" : " ") + z;
    std::string text = zeichen.size() == 1 ? "Das Zeichen „" + liste + "“ kann die Ligadatei nicht speichern.\r"
                                           : "Die Zeichen „" + liste + "“ kann die Ligadatei nicht speichern.\r";
    if (namen.size() == 1)
        return text + "Soll der Name als „" + namen.front() + "“ gespeichert werden ?";
    text += "Sollen die Namen als ";
    for (std::size_t i = 0; i < namen.size(); ++i)
        text += (i == 0 ? "„" : ", „") + namen[i] + "“";
    return text + " gespeichert werden ?";
}

}  // namespace

std::string spielerAnzeige(const std::string& vorname, const std::string& nachname)
{
    return vorname.empty() ? nachname : vorname + " " + nachname;
}

bool namenFuerLigadatei(
    Dialoge& dialoge, const std::vector<std::string*>& felder, const std::function<std::vector<std::string>()>& anzeige)
{
    std::vector<std::string> zeichen;
    // Each character is collected once, in the order of first occurrence, even when it appears in
    // several fields.
    for (const std::string* feld : felder)
        for (std::string& z : nichtInCp1252(*feld))
            if (std::find(zeichen.begin(), zeichen.end(), z) == zeichen.end())
                zeichen.push_back(std::move(z));
    std::vector<std::string> getippt;
    for (std::string* feld : felder) {
        getippt.push_back(*feld);
        // Also when nothing is lost: a decomposed letter becomes the one letter the file holds.
        *feld = naechsteBuchstaben(*feld);
    }
    // anzeige runs only after conversion, so the question shows the stored form; without lost
    // characters no question is asked, yet the fields stay converted.
    if (zeichen.empty() || dialoge.frageJaNein(frage(zeichen, anzeige())))
        return true;
    // On refusal the fields are restored in the order they were saved.
    for (std::size_t i = 0; i < felder.size(); ++i)
        *felder[i] = getippt[i];
    return false;
}

}  // namespace brax
