#pragma once

#include "output/basis/Katalog.h"

#include <QDialog>

#include <array>
#include <filesystem>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace brax {

class Sitzung;
struct HtmlLauf;
class TDatenExport;
class TInterneStat;
class TStatistikOptionen;

// "Braxmoor - Statistiken": the four output kinds, the nine statistic kinds
// and the variant rows of each pair; the HTML boxes are the league's
// remembered page choices, every click one edit.
class TStatistiken : public QDialog {
    Q_OBJECT
public:
    TStatistiken(Sitzung& sitzung, QWidget* eltern);

    void zeigen();
    Ausgabeart ausgabe() const { return ausgabe_; }
    Statistikart art() const { return art_; }
    // The radio row that is selected, 0 under HTML.
    int gewaehlteZeile() const;
    TInterneStat& interneStat() const { return *intern_; }
    // Between the start of a site run and its end.
    bool laeuft() const { return laeuft_; }

    // Hands a written document to the desktop's default application; tests replace it.
    std::function<bool(const std::filesystem::path&)> dokumentOeffnen;

public slots:
    void AusgabeClick(Ausgabeart ausgabe);
    void ArtClick(Statistikart art);
    void StartClick();
    void NavFrameHilfeClick();
    void HilfeClick();
    void OptionenClick();
    void AllesClick();

private:
    struct Zeile {
        QRadioButton* auswahl = nullptr;
        QCheckBox* box = nullptr;
    };
    QWidget* ausgabeLeiste();
    QWidget* artLeiste();
    QWidget* panelBauen();
    void knoepfeBeschriften();
    // The rows of the current pair; HTML boxes from the league's choices.
    void fuellen();
    void htmlBoxGeklickt(int zeile, bool an);
    // A document run behind the wait note, the screen disabled meanwhile.
    void mitWartehinweis(const std::function<void()>& lauf);
    // The site run in the background: the kind's pages, or with `alles` the whole site.
    void htmlStarten(bool alles);
    void htmlFertig(const HtmlLauf& ergebnis);

    Sitzung& sitzung_;
    Ausgabeart ausgabe_ = Ausgabeart::Word;
    Statistikart art_ = Statistikart::Tabelle;
    bool fuellt_ = false;
    bool laeuft_ = false;
    std::array<QPushButton*, 4> ausgabeKnoepfe_{};
    std::array<QPushButton*, 9> artKnoepfe_{};
    std::array<Zeile, 12> zeilen_{};
    QButtonGroup* radioGruppe_;
    QLabel* ueberschrift_;
    QLabel* hinweis_;
    QLabel* warten_;
    QPushButton* start_;
    QPushButton* alles_;
    QPushButton* navHilfe_;
    TInterneStat* intern_;
    TStatistikOptionen* optionen_ = nullptr;
    TDatenExport* datenExport_ = nullptr;
};

}  // namespace brax
