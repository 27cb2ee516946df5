#pragma once

#include "core/Aenderung.h"
#include "core/LigaDaten.h"
#include "core/Verlauf.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace brax {

// Why observers are told.
enum class Anlass {
    Bearbeitung,  // a named edit changed the league
    Rueckgaengig,  // an edit was undone
    Wiederholung,  // an undone edit was done again
    NeueDaten,  // a league was loaded, created or reset: everything may differ
    Speicherstand,  // only whether the league counts as saved changed
};

struct Mitteilung {
    Anlass anlass;
    std::string name;  // the edit's name ("Team umbenannt"); empty for NeueDaten and Speicherstand
    Aenderung aenderung;
    bool gesichert;  // the saved state after the event
};

// The screens whose opening makes the league count as changed and whose
// closing writes the autosave copy.
enum class Bildschirm { Grunddaten, Teams, Ergebnisse, Statistik };

class LigaDokument;

// While it lives, its observer is told of every change of the document.
class Abo {
public:
    Abo() = default;
    Abo(Abo&& anderes) noexcept
        : dokument_(std::exchange(anderes.dokument_, nullptr))
        , nummer_(anderes.nummer_)
    {
    }
    Abo& operator=(Abo&& anderes) noexcept;
    Abo(const Abo&) = delete;
    Abo& operator=(const Abo&) = delete;
    ~Abo();

private:
    friend class LigaDokument;
    Abo(LigaDokument* dokument, int nummer)
        : dokument_(dokument)
        , nummer_(nummer)
    {
    }
    LigaDokument* dokument_ = nullptr;
    int nummer_ = 0;
};

// The one league in memory and the only way to change it. Every change is a
// named edit: it marks the league unsaved, tells the observers what changed
// and can be undone and redone. Loading or resetting replaces the league and
// starts a new history. Edits may nest; the outermost one is the step.
class LigaDokument {
public:
    using Beobachter = std::function<void(const Mitteilung&)>;
    static constexpr std::size_t kVerlaufTiefe = 100;

    LigaDokument();
    ~LigaDokument();
    LigaDokument(const LigaDokument&) = delete;
    LigaDokument& operator=(const LigaDokument&) = delete;

    const LigaDaten& liga() const { return *liga_; }

    // Path of the league file last loaded, saved or autosaved, and the file
    // name the save message shows.
    std::filesystem::path LigaPfad;
    std::string LigaDateiName;
    // The date proposed for a newly created fixture.
    Datum VorschlagDatum{};

    // Runs f(LigaDaten&) as the edit `name`. When f changed bytes, the edit
    // becomes an undo step, the league counts as unsaved and observers are
    // told. When f throws, the league is put back as it was. Gives f's result.
    template <typename F>
    std::invoke_result_t<F&, LigaDaten&> bearbeiten(std::string_view name, const Aenderung& aenderung, F&& f)
    {
        Bearbeitung b(*this, name, aenderung);
        if constexpr (std::is_void_v<std::invoke_result_t<F&, LigaDaten&>>) {
            f(*liga_);
            b.abschliessen();
        } else {
            auto ergebnis = f(*liga_);
            b.abschliessen();
            return ergebnis;
        }
    }

    // Replaces the whole league (load, conversion, new league, reset): no undo
    // step, the history starts anew, observers are told of NeueDaten. The
    // saved state is left to the caller.
    template <typename F>
    void neuBeginnen(F&& f)
    {
        f(*liga_);
        neuBegonnen();
    }

    bool gesichert() const { return gesichert_; }
    // After a successful save or load, and after a new league was made.
    void gesichertMarkieren() { speicherstand(true); }
    void ungesichertMarkieren() { speicherstand(false); }

    // Opening an editing screen from the main menu makes the league count as
    // changed; closing the base-data, teams or results screen writes the
    // autosave copy. False when that copy could not be written.
    void bildschirmGeoeffnet(Bildschirm bildschirm);
    bool bildschirmGeschlossen(Bildschirm bildschirm);
    // The autosave; the session sets it.
    void zwischenspeicherSetzen(std::function<bool()> zwischenspeichern)
    {
        zwischenspeichern_ = std::move(zwischenspeichern);
    }

    bool kannRueckgaengig() const { return verlauf_.kannRueckgaengig(); }
    bool kannWiederholen() const { return verlauf_.kannWiederholen(); }
    std::string rueckgaengigName() const { return verlauf_.naechstesRueckgaengig(); }
    std::string wiederholenName() const { return verlauf_.naechstesWiederholen(); }
    std::vector<std::string> verlaufNamen() const { return verlauf_.rueckgaengigNamen(); }
    // False when there was nothing to undo / redo.
    bool rueckgaengig();
    bool wiederholen();
    // Heap bytes the history holds.
    std::size_t verlaufSpeicher() const { return verlauf_.speicher(); }

    [[nodiscard]] Abo beobachten(Beobachter beobachter);

private:
    friend class Abo;
    friend struct LigaDokumentTestzugang;

    class Bearbeitung {
    public:
        Bearbeitung(LigaDokument& dokument, std::string_view name, const Aenderung& aenderung);
        ~Bearbeitung();
        Bearbeitung(const Bearbeitung&) = delete;
        Bearbeitung& operator=(const Bearbeitung&) = delete;
        void abschliessen();

    private:
        LigaDokument& dokument_;
        bool fertig_ = false;
    };

    void beginnen(std::string_view name, const Aenderung& aenderung);
    void beenden(bool erfolgreich);
    void neuBegonnen();
    void speicherstand(bool gesichert);
    void mitteilen(const Mitteilung& mitteilung);
    void abmelden(int nummer);

    std::unique_ptr<LigaDaten> liga_;
    // The league as of the last step: an edit is the difference to it, and a
    // failed edit goes back to it. Kept in step by applying each difference.
    std::unique_ptr<LigaDaten> stand_;
    bool standVeraltet_ = false;  // the record was replaced or written outside an edit
    int tiefe_ = 0;
    std::string name_;
    Aenderung aenderung_;
    Verlauf verlauf_{kVerlaufTiefe};
    bool gesichert_ = true;
    std::function<bool()> zwischenspeichern_;
    std::vector<std::pair<int, Beobachter>> beobachter_;
    int naechsterBeobachter_ = 1;
};

}  // namespace brax
