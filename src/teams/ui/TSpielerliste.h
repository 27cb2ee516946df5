#pragma once

#include <QDialog>

class QComboBox;
class QPlainTextEdit;
class QTableWidget;

namespace brax {

class Sitzung;
struct SpielerlistenFormat;

// "Spielerliste aus Excel importieren": pasted lines become the roster of the
// current team. What the lines give is shown as they are typed.
class TSpielerliste : public QDialog {
    Q_OBJECT
public:
    TSpielerliste(Sitzung& sitzung, QWidget* eltern);

    void zeigen(int team);
    SpielerlistenFormat format() const;

signals:
    void importiert();

public slots:
    void ImportierenClick();
    void HilfeClick();

private:
    QComboBox* auswahl(const char* name, const QString& text);
    void vorschauZeigen();

    Sitzung& sitzung_;
    int team_ = 0;
    QPlainTextEdit* text_;
    QComboBox* rolle1_;
    QComboBox* rolle2_;
    QComboBox* rolle3_;
    QComboBox* trenner1_;
    QComboBox* trenner2_;
    QTableWidget* vorschau_;
};

}  // namespace brax
