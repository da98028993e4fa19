/*
 * Compares, pixel by pixel, what Label and Button paint with a reference image. One test draws the
 * reference straight through QPainter::drawText; the other paints a freshly made control holding
 * the same values. Both controls keep their laid-out lines between paints, so each test paints
 * more than once: a repeated paint must match the first, and a paint after a setter must not show
 * old lines.
 */
#include <QPainter>
#include <QtTest>

#include "kit/button.h"
#include "kit/game_font.h"
#include "kit/label.h"

namespace {

// Large enough for the rects used below; the moved one reaches 377.5 across and 181 down.
const QSize CANVAS(460, 300);

QImage canvas() {
  QImage image(CANVAS, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, so without the fill two equal drawings could compare as
  // different.
  image.fill(Qt::transparent);
  return image;
}

// What an item paints on an empty canvas, through the stage's scale.
QImage painted(QGraphicsItem& item, double scale) {
  QImage image = canvas();
  QPainter painter(&image);
  // These hints must be the same as in drawn_directly, since the images are compared exactly and
  // smoothing alone would change edge pixels.
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                         QPainter::SmoothPixmapTransform);
  painter.scale(scale, scale);
  // Painted without a scene, so the item's own coordinates are the canvas coordinates and paint
  // has to manage with a null option and widget.
  item.paint(&painter, nullptr, nullptr);
  return image;
}

// The same text as QPainter::drawText lays it out each time, the look the controls keep.
QImage drawn_directly(const QRectF& rect, int flags, const QString& text, const QFont& font, double scale,
                      double outline) {
  QImage image = canvas();
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                         QPainter::SmoothPixmapTransform);
  painter.scale(scale, scale);
  painter.setFont(font);
  if (outline > 0) {
    painter.setPen(Qt::white);
    // Eight white copies surround the text, the middle one being skipped. With an outline of 2
    // they lie at offsets of -2, 0 and 2; the dark text must come last to stay on top.
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (dx || dy) painter.drawText(rect.translated(dx * outline, dy * outline), flags, text);
  }
  // The tests set no text colour on the label, so this has to equal the label's default.
  painter.setPen(QColor("#26483c"));
  painter.drawText(rect, flags, text);
  return image;
}

enum Change { NewText, NewFont, NarrowerRect, MovedRect, NewAlignment };

}  // namespace

// Lets a test column carry an alignment. The macro has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Qt::Alignment)

class TestButtonText : public QObject {
  Q_OBJECT

 private slots:
  // Lines kept between paints land exactly where drawing the text anew puts them: wrapped,
  // broken by hand, taller than the box (cut at its edges), one word wider than the box, in
  // every corner, at a fractional position and through the stage's scale.
  void label_draws_as_the_painter_does_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<Qt::Alignment>("alignment");
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("outline");
    // Typed on purpose: a row value must have exactly its column's type, and a bare
    // Qt::AlignCenter is a single flag, not a Qt::Alignment. For the same reason scales are
    // written 1.0 and not 1.
    const Qt::Alignment centre = Qt::AlignCenter;
    QTest::newRow("one line") << "Без маски" << QRectF(20, 20, 300, 80) << centre << 1.0 << 0.0;
    QTest::newRow("wrapped") << "Можно вдвоём: маски обрабатываются только на устройстве"
                             << QRectF(20, 20, 260, 160) << centre << 1.0 << 0.0;
    QTest::newRow("line break") << "Играть\nвдвоём" << QRectF(20, 20, 300, 160) << centre << 1.0 << 0.0;
    QTest::newRow("taller than the box") << "Открывай по две карточки и находи одинаковых лесных друзей"
                                         << QRectF(20, 20, 180, 60) << centre << 1.0 << 0.0;
    QTest::newRow("word wider than the box")
        << "Переворачивайте" << QRectF(20, 20, 90, 80) << centre << 1.0 << 0.0;
    QTest::newRow("top left") << "Найдено лиц: 1 · маски следуют за вами" << QRectF(20, 20, 240, 160)
                              << (Qt::AlignLeft | Qt::AlignTop) << 1.0 << 0.0;
    QTest::newRow("bottom right") << "Найдено лиц: 1 · маски следуют за вами" << QRectF(20, 20, 240, 160)
                                  << (Qt::AlignRight | Qt::AlignBottom) << 1.0 << 0.0;
    // The scaled left edge falls between pixels: 20.3 * 0.63 is about 12.79. Rounding the kept
    // lines to whole pixels would show here.
    QTest::newRow("fractional position, scaled")
        << "Посмотри и запомни карточки" << QRectF(20.3, 17.7, 250.5, 120.25) << centre << 0.63 << 0.0;
    QTest::newRow("outline") << "Волшебная камера" << QRectF(20, 20, 300, 90) << centre << 1.0 << 2.0;
  }
  void label_draws_as_the_painter_does() {
    QFETCH(QString, text);
    QFETCH(QRectF, rect);
    QFETCH(Qt::Alignment, alignment);
    QFETCH(double, scale);
    QFETCH(double, outline);
    Label label(nullptr, text, rect);
    label.set_alignment(alignment);
    if (outline > 0) label.set_outline(Qt::white, outline);
    // Word wrap is added to the reference because the label wraps without being asked to.
    const QImage expected =
        drawn_directly(rect, int(alignment) | Qt::TextWordWrap, text, label.font(), scale, outline);
    QCOMPARE(painted(label, scale), expected);
    // Drawn a second time from the kept lines.
    QCOMPARE(painted(label, scale), expected);
  }

  // A control painted once and then given new text, font, size or place shows exactly what a
  // control made with the new values shows, never the lines it kept.
  void changes_show_after_a_paint_data() {
    QTest::addColumn<int>("change");
    QTest::newRow("text") << int(NewText);
    QTest::newRow("font") << int(NewFont);
    QTest::newRow("narrower rect wraps") << int(NarrowerRect);
    QTest::newRow("moved rect") << int(MovedRect);
    QTest::newRow("alignment") << int(NewAlignment);
  }
  void changes_show_after_a_paint() {
    QFETCH(int, change);
    const QString text = "Моя рамка";
    const QRectF rect(30, 30, 300, 90);
    // All values start out unchanged and the row replaces one of them, so a failure points at a
    // single setter.
    QString new_text = text;
    QRectF new_rect = rect;
    QFont new_font = GameFont::standard(27);
    Qt::Alignment new_alignment = Qt::AlignCenter;
    if (change == NewText) new_text = "Сердечки";
    if (change == NewFont) new_font = GameFont::standard(36, true);
    if (change == NarrowerRect) new_rect = QRectF(30, 30, 110, 90);
    if (change == MovedRect) new_rect = rect.translated(47.5, 61);
    if (change == NewAlignment) new_alignment = Qt::AlignLeft | Qt::AlignBottom;

    // The alignment row changes nothing a button is given here, so its before and after images
    // would be equal and the check below would fail.
    if (change != NewAlignment) {
      Button button(nullptr, text, rect);
      // This paint matters beyond the image: it makes the button lay out its lines, which the
      // setters then have to discard.
      const QImage before = painted(button, 1.0);
      button.set_text(new_text);
      button.set_font(new_font);
      button.set_rect(new_rect);
      Button fresh(nullptr, new_text, new_rect);
      fresh.set_font(new_font);
      const QImage after = painted(button, 1.0);
      // Shows that the change is visible at all; otherwise matching the fresh button would prove
      // little.
      QVERIFY(after != before);
      QCOMPARE(after, painted(fresh, 1.0));
    }

    Label label(nullptr, text, rect);
    // The same font as new_font's starting value, so that in the other rows the font does not
    // change as well.
    label.set_font(GameFont::standard(27));
    const QImage before = painted(label, 1.0);
    label.set_text(new_text);
    label.set_font(new_font);
    label.set_rect(new_rect);
    label.set_alignment(new_alignment);
    Label fresh(nullptr, new_text, new_rect);
    fresh.set_font(new_font);
    fresh.set_alignment(new_alignment);
    const QImage after = painted(label, 1.0);
    QVERIFY(after != before);
    QCOMPARE(after, painted(fresh, 1.0));
  }
};

QTEST_MAIN(TestButtonText)
#include "test_button_text.moc"
