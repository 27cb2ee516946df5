#pragma once

#include <QFrame>
#include <QTimer>

class QPushButton;

namespace brax {

// The "Servicemenü" panel of the main window: opens at 30 pixels and grows by
// 10 pixels every 10 ms until it is taller than 144.
class TServicemenue : public QFrame {
    Q_OBJECT
public:
    explicit TServicemenue(QWidget* eltern);

    void oeffnen();
    void schliessen();
    bool waechst() const { return timer_.isActive(); }

    QPushButton* kontakt() const { return kontakt_; }
    QPushButton* supportanfrage() const { return support_; }
    QPushButton* fehlerMelden() const { return fehler_; }
    QPushButton* updateSuchen() const { return update_; }

private slots:
    void WachsTimer();

private:
    QPushButton* eintrag(const QString& text);

    QTimer timer_;
    QPushButton* kontakt_;
    QPushButton* support_;
    QPushButton* fehler_;
    QPushButton* update_;
};

}  // namespace brax
