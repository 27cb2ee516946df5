#pragma once

#include <QTableView>

namespace brax {

// The fixture list with the name of its half large and faint behind the rows.
class UebersichtListe : public QTableView {
    Q_OBJECT
public:
    explicit UebersichtListe(QWidget* eltern);

    void hintergrundSetzen(const QString& text);
    QString hintergrund() const { return hintergrund_; }
    // A cell's editor is open.
    bool bearbeitet() const { return state() == EditingState; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QString hintergrund_;
};

}  // namespace brax
