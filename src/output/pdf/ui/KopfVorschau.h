#pragma once

#include <QImage>
#include <QRectF>
#include <QWidget>

#include <cstddef>
#include <vector>

namespace brax {

// The designer's page strip (601 x 120 points): the PDF writer's own page,
// rendered, with a frame around the selected component. Clicks and the arrow
// keys are passed on to the designer.
class KopfVorschau : public QWidget {
    Q_OBJECT
public:
    static constexpr double kBreite = 601;
    static constexpr double kHoehe = 120;

    explicit KopfVorschau(QWidget* eltern);

    // Renders the page; an empty or unreadable document leaves a blank strip.
    void seiteSetzen(const std::vector<std::byte>& pdf);
    // The frame in points; `sichtbar` false draws it dotted.
    void rahmenSetzen(const QRectF& punkte, bool sichtbar);
    // The rendered strip as shown, for tests and the benchmark.
    const QImage& bild() const { return bild_; }
    // Points to widget pixels.
    double massstab() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void angeklickt(QPointF punkt);
    void pfeil(int taste);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void rendern();

    QByteArray pdf_;
    QImage bild_;
    QRectF rahmen_;
    bool rahmenSichtbar_ = true;
};

}  // namespace brax
