#pragma once

#include <QDialog>

#include <array>

class QBoxLayout;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QTableWidget;

namespace brax {

class Sitzung;
struct ImportEinstellung;
struct ImportPlanZeile;

// "Spielplan aus Excel importieren": pasted table rows replace the fixtures of
// the half. What will be made and deleted is shown as the rows are typed.
class TPlanImport : public QDialog {
    Q_OBJECT
public:
    TPlanImport(Sitzung& sitzung, QWidget* eltern);

    void zeigen(int half);
    ImportEinstellung einstellung() const;

signals:
    void importiert();

public slots:
    void ImportierenClick();
    void HilfeClick();

private:
    QComboBox* auswahl(const QString& name, const QString& text);
    void auswahlAnlegen(QBoxLayout* spalte);
    void vorschauAnlegen(QBoxLayout* spalte);
    void vorschauZeigen();
    void vorschauZeile(int r, const ImportPlanZeile& z);

    Sitzung& sitzung_;
    int half_ = 0;
    QPlainTextEdit* text_;
    std::array<QComboBox*, 5> spalten_{};
    QComboBox* trenner_;
    QLabel* warnung_;
    QTableWidget* vorschau_;
    QLabel* zusammenfassung_;
};

}  // namespace brax
