#pragma once

#include <QDialog>

#include <optional>

class QFileSystemModel;
class QLineEdit;
class QTreeView;

namespace brax {

// A folder list starting at a given folder, with "Übernehmen" and "Abbrechen".
class TOrdnerWahl : public QDialog {
    Q_OBJECT
public:
    TOrdnerWahl(const QString& start, QWidget* eltern);

    QString ordner() const;
    void ordnerSetzen(const QString& ordner);

    // Shows the list modally; the chosen folder, or nothing on "Abbrechen".
    static std::optional<QString> waehlen(QWidget* eltern, const QString& start);

private:
    QFileSystemModel* modell_;
    QTreeView* liste_;
    QLineEdit* gewaehlt_;
};

}  // namespace brax
