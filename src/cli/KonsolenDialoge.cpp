/*
 * Answers the core's dialog interface on a text stream. Each message is printed as a labelled
 * line. Every question returns the fixed answer given at construction and prints that answer, so
 * the output shows what was chosen.
 */
#include "cli/KonsolenDialoge.h"

#include <ostream>

namespace brax {

KonsolenDialoge::KonsolenDialoge(std::ostream& aus, bool jaAntworten)
    : aus_(aus)
    , ja_(jaAntworten)
{
}

void KonsolenDialoge::zeigen(std::string_view art, std::string_view text)
{
    aus_ << art << ": ";
    for (char c : text)
        aus_ << (c == '\r' ? '\n' : c);
    aus_ << '\n';
}

void KonsolenDialoge::fehler(std::string_view text)
{
    zeigen("Fehler", text);
}
void KonsolenDialoge::warnung(std::string_view text)
{
    zeigen("Warnung", text);
}
void KonsolenDialoge::information(std::string_view text)
{
    zeigen("Info", text);
}

bool KonsolenDialoge::frageJaNein(std::string_view text)
{
    zeigen("Frage", text);
    aus_ << "Antwort: " << (ja_ ? "Ja" : "Nein") << '\n';
    return ja_;
}

bool KonsolenDialoge::frageOkAbbrechen(std::string_view text)
{
    zeigen("Frage", text);
    aus_ << "Antwort: " << (ja_ ? "OK" : "Abbrechen") << '\n';
    return ja_;
}

Antwort KonsolenDialoge::frageJaNeinAbbrechen(std::string_view text)
{
    // Both three-way questions go through frageJaNein, so they only ever return Ja or Nein.
    return frageJaNein(text) ? Antwort::Ja : Antwort::Nein;
}

Antwort KonsolenDialoge::frageJaNeinAlle(std::string_view text)
{
    return frageJaNein(text) ? Antwort::Ja : Antwort::Nein;
}

}  // namespace brax
