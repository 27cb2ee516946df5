#pragma once

#include <string>
#include <string_view>

namespace brax {

class Sitzung;

// The name dialog's typing rule: removes blanks, ".", ",", the umlauts
// ä ö ü Ä Ö Ü, "#", ":", ";", "%", "/", "\", "&" and the double quote ("ß"
// stays), and cuts to the field's 20 characters.
std::string ligaNameBereinigen(std::string_view eingabe);

// "Übernehmen" is enabled from 3 characters on.
bool ligaNameUebernehmbar(std::string_view name);

// The text of the name dialog's "?" button.
std::string ligaNameHilfetext();

enum class NeueLigaErgebnis {
    Angelegt,  // league created and written; the dialog closes
    NameVergeben,  // the HTML folder exists: the dialog stays open
    VorlagenFehlen,  // templates could not be copied: nothing created
};

// "Übernehmen" in the name dialog: creates the league's HTML folder from the
// templates, resets the record to a new league named `name` and writes it.
NeueLigaErgebnis NeueLigaAnlegen(Sitzung& sitzung, const std::string& name);

}  // namespace brax
