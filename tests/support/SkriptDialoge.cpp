/*
 * Implements the scripted dialogs. Every message and question is appended to meldungen before any
 * answer is taken, and questions draw their answer from the queue, or from the default once the
 * queue is empty.
 */
#include "SkriptDialoge.h"

#include <gtest/gtest.h>

namespace brax::test {

void SkriptDialoge::fehler(std::string_view text)
{
    meldungen.push_back({Art::Fehler, std::string(text)});
}
void SkriptDialoge::warnung(std::string_view text)
{
    meldungen.push_back({Art::Warnung, std::string(text)});
}
void SkriptDialoge::information(std::string_view text)
{
    meldungen.push_back({Art::Information, std::string(text)});
}

Antwort SkriptDialoge::naechsteAntwort(std::string_view frage)
{
    // An empty queue without a default adds a non-fatal failure and still answers with standard,
    // which is Nein unless immer set another.
    if (antworten.empty()) {
        if (!hatStandard)
            ADD_FAILURE() << "unerwartete Frage: " << frage;
        return standard;
    }
    // Answers are taken first in, first out, in the order antworte queued them.
    const Antwort a = antworten.front();
    antworten.pop_front();
    return a;
}

bool SkriptDialoge::frageJaNein(std::string_view text)
{
    meldungen.push_back({Art::JaNein, std::string(text)});
    // Only a queued Ja counts as yes; every other answer, including Abbrechen, returns false.
    return naechsteAntwort(text) == Antwort::Ja;
}

bool SkriptDialoge::frageOkAbbrechen(std::string_view text)
{
    meldungen.push_back({Art::OkAbbrechen, std::string(text)});
    // Only Ok returns true; any other answer counts as cancel.
    return naechsteAntwort(text) == Antwort::Ok;
}

Antwort SkriptDialoge::frageJaNeinAbbrechen(std::string_view text)
{
    meldungen.push_back({Art::JaNeinAbbrechen, std::string(text)});
    return naechsteAntwort(text);
}

Antwort SkriptDialoge::frageJaNeinAlle(std::string_view text)
{
    meldungen.push_back({Art::JaNeinAlle, std::string(text)});
    return naechsteAntwort(text);
}

std::vector<std::string> SkriptDialoge::texte() const
{
    std::vector<std::string> ergebnis;
    for (const auto& m : meldungen)
        ergebnis.push_back(m.text);
    return ergebnis;
}

}  // namespace brax::test
