/*
 * Puts one picture button on a stage inside a test app, then checks its presses, its halo and the
 * movements TweenRecipes gives it. Input tests send real mouse events through the view, so the
 * mapping from stage to window is exercised as well. Halo tests paint the button into an image and
 * compare pixels. Movement tests start a tween on the app's frame loop and step time by hand with
 * advance(), so each checked moment is the sum of the steps since the tween began. Each test
 * builds a Fixture of its own, so no position, scale or press count carries over.
 */
#include <QPainter>
#include <QtTest>

#include "engine/frame_loop.h"
#include "engine/resources.h"
#include "engine/screen_host.h"
#include "engine/stage_view.h"
#include "engine/tween.h"
#include "kit/forest_ui.h"
#include "kit/picture_button.h"
#include "kit/stage_item.h"
#include "kit/tween_recipes.h"
#include "test_app.h"

namespace {

const QString FOX = "assets/animal_library/mammals/fox.png";
const QRectF BOX(300, 200, 150, 150);

// A stage with one fox button.
class ButtonScreen : public Screen {
 public:
  // The name given to Screen is the same string the Fixture registers and shows.
  explicit ButtonScreen(App& app) : Screen(app, "test/picture_button") {}
  void ready() override {
    stage_item = ForestUI::stage(this, QString());
    button = new PictureButton(stage_item, FOX, BOX);
    button->setObjectName("Fox");
  }
  QGraphicsObject* stage() const override { return stage_item; }
  StageItem* stage_item = nullptr;
  PictureButton* button = nullptr;
};

// The press handler captures the address of this object, so a Fixture has to stay where it was
// built and must not be copied or moved.
struct Fixture {
  TestApp app{QStringList{"--window-size=800x450"}};
  ButtonScreen* screen = nullptr;
  int presses = 0;

  // Order matters: the screen is registered before it is shown, and the button exists only once
  // ready() has run, so connecting to it has to come after show(). The static_cast is right only
  // because the factory under this name makes a ButtonScreen.
  Fixture() {
    app->host().register_screen("test/picture_button",
                                [](App& a) { return std::make_unique<ButtonScreen>(a); });
    app.show("test/picture_button");
    screen = static_cast<ButtonScreen*>(app->host().current());
    QObject::connect(screen->button, &PictureButton::pressed, [this] { ++presses; });
  }
  PictureButton* button() const { return screen->button; }
  // A mouse through the view, as a child's finger reaches the controls.
  void mouse(QEvent::Type type, const QPointF& stage_point) {
    QWidget* viewport = app->view()->viewport();
    const QPoint p = app->view()->mapFromScene(app.to_window(stage_point));
    // Qt reports the buttons still down after the event, so a release carries none while a press
    // or a move carries the left one.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, p, viewport->mapToGlobal(p), Qt::LeftButton, buttons, Qt::NoModifier);
    // sendEvent delivers before it returns, which lets a test look at is_held() on its next line
    // and lets the event live on the stack.
    QApplication::sendEvent(viewport, &event);
  }
};

// The button drawn alone on a mid grey, in stage units, one pixel a unit.
QImage drawn(PictureButton* button) {
  // Four units of grey are left on each side. The image follows boundingRect(), so a button with a
  // halo gives a larger image than the same button without one.
  const QRectF around = button->boundingRect().adjusted(-4, -4, 4, 4);
  QImage image(around.size().toSize(), QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor("#808080"));
  QPainter painter(&image);
  painter.translate(-around.topLeft());
  button->paint(&painter, nullptr, nullptr);
  painter.end();
  return image;
}

}  // namespace

class TestPictureButton : public QObject {
  Q_OBJECT
 private slots:
  // FOX is a relative path, so the resource root has to be set before the first button loads its
  // picture.
  void initTestCase() { Resources::set_root(ZELVORY_SOURCE_DIR); }

  void a_press_and_release_on_the_picture_is_one_press_data() {
    QTest::addColumn<QPointF>("release_at");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("presses");
    QTest::newRow("released on it") << BOX.center() + QPointF(10, 5) << true << 1;
    // BOX spans x from 300 to 450 and its centre is at 375, so this release lands at x 575, well
    // outside.
    QTest::newRow("slid off before the release") << BOX.center() + QPointF(200, 0) << true << 0;
    QTest::newRow("disabled") << BOX.center() << false << 0;
  }
  void a_press_and_release_on_the_picture_is_one_press() {
    QFETCH(QPointF, release_at);
    QFETCH(bool, enabled);
    QFETCH(int, presses);
    Fixture f;
    // A picture that failed to load would make the press results meaningless, so this is checked
    // first.
    QVERIFY(f.button()->picture().width() > 0);
    f.button()->setEnabled(enabled);
    f.mouse(QEvent::MouseButtonPress, BOX.center());
    QCOMPARE(f.button()->is_held(), enabled);
    f.mouse(QEvent::MouseMove, release_at);
    f.mouse(QEvent::MouseButtonRelease, release_at);
    QVERIFY(!f.button()->is_held());
    QCOMPARE(f.presses, presses);
  }

  void the_halo_shows_around_the_outline_and_leaves_the_tap_area_alone() {
    Fixture f;
    PictureButton* fox = f.button();
    const QRectF picture = fox->picture_rect();
    const QImage plain = drawn(fox);
    fox->set_halo(1.0);
    QCOMPARE(fox->picture_rect(), picture);
    QCOMPARE(fox->property("rect").toRectF(), picture);
    // Qt expects an item to paint only within its boundingRect(), so the rectangle has to grow
    // with the halo; one unit of slack is allowed on each side.
    QVERIFY(fox->boundingRect().contains(
        picture.adjusted(-PictureButton::HALO_REACH + 1, -PictureButton::HALO_REACH + 1,
                         PictureButton::HALO_REACH - 1, PictureButton::HALO_REACH - 1)));
    const QImage lit = drawn(fox);
    // Just beyond the fox, where only the grey showed, the halo is seen; the plain picture
    // leaves a grey ring there.
    int changed = 0, ring = 0;
    // Both images are centred on the fox, so half the size difference maps a plain pixel to its
    // lit one: if the lit image were 40 pixels wider, the offset would be 20.
    const QPoint offset((lit.width() - plain.width()) / 2, (lit.height() - plain.height()) / 2);
    for (int y = 0; y < plain.height(); ++y)
      for (int x = 0; x < plain.width(); ++x) {
        if (plain.pixelColor(x, y) != QColor("#808080")) continue;
        const QColor now = lit.pixelColor(x + offset.x(), y + offset.y());
        // Grey pixels with fox within 6 units: the ring around the outline.
        bool near = false;
        // Samples a 5 by 5 grid at steps of 3 instead of every neighbour; the bounds check below
        // keeps pixelColor inside the image.
        for (int d = -6; d <= 6 && !near; d += 3)
          for (int e = -6; e <= 6 && !near; e += 3) {
            const QPoint p(x + d, y + e);
            near = plain.rect().contains(p) && plain.pixelColor(p) != QColor("#808080");
          }
        if (!near) continue;
        ++ring;
        // The grey has a lightness of 128, so only a clear brightening counts.
        if (now.lightness() > 150) ++changed;
      }
    QVERIFY(ring > 100);
    QVERIFY2(changed > ring * 0.8, qPrintable(QString("%1 of %2").arg(changed).arg(ring)));
    fox->set_halo(0.0);
    QCOMPARE(fox->boundingRect(), picture);
  }

  void a_second_shake_replaces_the_first_and_the_item_ends_at_home() {
    Fixture f;
    PictureButton* fox = f.button();
    // Both shakes are given home(), not the current position; a shake centred on a displaced item
    // would end away from home.
    TweenRecipes::shake(f.app->loop(), fox, fox->home());
    f.app.advance(0.1);
    TweenRecipes::shake(f.app->loop(), fox, fox->home());
    f.app.advance(0.05);
    QVERIFY(fox->pos() != fox->home());
    // Two shakes adding up could carry the item beyond the 10 units allowed here.
    QVERIFY(std::abs(fox->pos().x() - fox->home().x()) <= 10.0 + 1e-9);
    f.app.advance(0.3);
    QCOMPARE(fox->pos(), fox->home());
    QVERIFY(!TweenRecipes::running(fox, "shake"));
  }

  void pop_grows_past_its_rest_then_settles_and_the_flash_fades() {
    Fixture f;
    PictureButton* fox = f.button();
    TweenRecipes::pop(f.app->loop(), fox);
    // The three checks fall at 0.34, 0.52 and 0.92 seconds after the start: the growth, the flash,
    // then rest.
    f.app.advance(0.34);
    QVERIFY(fox->scale() > 1.12);
    f.app.advance(0.18);
    QVERIFY(fox->flash() > 0.9);
    f.app.advance(0.4);
    QCOMPARE(fox->scale(), TweenRecipes::Pop{}.settle);
    QCOMPARE(fox->flash(), 0.0);
  }

  void a_dragged_item_glides_home_and_a_flying_one_lands_where_sent() {
    Fixture f;
    PictureButton* fox = f.button();
    fox->setPos(700, 500);
    fox->glide_home(f.app->loop());
    f.app.advance(0.1);
    QVERIFY(fox->pos() != fox->home() && fox->pos() != QPointF(700, 500));
    f.app.advance(0.3);
    QCOMPARE(fox->pos(), fox->home());

    TweenRecipes::fly_to(f.app->loop(), fox, QPointF(60, 40), 0.4, 0.5);
    // A glide started while it flies takes over: nothing is left half way.
    f.app.advance(0.2);
    // At 0.2 of its 0.4 seconds the flight is half done. Had it gone on running, the item would
    // end at (60, 40) and not at home.
    fox->glide_home(f.app->loop());
    f.app.advance(0.5);
    QCOMPARE(fox->pos(), fox->home());
    TweenRecipes::fly_to(f.app->loop(), fox, QPointF(60, 40), 0.4, 0.5);
    f.app.advance(0.5);
    QCOMPARE(fox->pos(), QPointF(60, 40));
    QCOMPARE(fox->scale(), 0.5);
  }

  void a_pulse_breathes_between_its_bounds_until_it_is_stopped() {
    Fixture f;
    PictureButton* fox = f.button();
    TweenRecipes::pulse(f.app->loop(), fox, "halo", 0.4, 1.0, 1.0);
    double low = 1, high = 0;
    // Sixty steps of 0.05 make three seconds, enough to meet both ends of the range. The starting
    // values of low and high are reversed so that the samples set them.
    for (int k = 0; k < 60; ++k) {
      f.app.advance(0.05);
      low = std::min(low, fox->halo());
      high = std::max(high, fox->halo());
    }
    QVERIFY(low < 0.45 && low >= 0.4 - 1e-9);
    QVERIFY(high > 0.95 && high <= 1.0 + 1e-9);
    // The tween is stopped by its own name, "pulse", not by the property it drives, and the halo
    // stays at the value it had.
    TweenRecipes::stop(fox, "pulse");
    const double left = fox->halo();
    f.app.advance(0.5);
    QCOMPARE(fox->halo(), left);
  }
};

QTEST_MAIN(TestPictureButton)
#include "test_picture_button.moc"
