#include <QGraphicsScene>
#include <QSignalSpy>
#include <QtTest>

#include "engine/resources.h"
#include "kit/button.h"
#include "kit/forest_ui.h"
#include "kit/picture.h"

namespace {
Picture* picture_of(Button& button) {
  for (QGraphicsItem* child : button.childItems())
    if (auto* picture = qobject_cast<Picture*>(child->toGraphicsObject())) return picture;
  return nullptr;
}
}  // namespace

// A button that shows a picture: beside its words, alone in its box, or as a drawn thing
// without a box. The picture stands for the symbol a text begins with; the text stays whole.
class TestButtonPicture : public QObject {
  Q_OBJECT

 private slots:
  void init() { Resources::set_root(ZELVORY_SOURCE_DIR); }

  void the_picture_stands_for_a_leading_symbol_only_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("words");
    QTest::newRow("flower") << "✿ Наклейки"
                            << "Наклейки";
    QTest::newRow("emoji and two spaces") << "👁  Показать картинку"
                                          << "Показать картинку";
    QTest::newRow("arrow") << "↻ Повернуть выбранную"
                           << "Повернуть выбранную";
    QTest::newRow("symbol at the end stays") << "Следующая  ›"
                                             << "Следующая  ›";
    QTest::newRow("words only") << "Мой альбом"
                                << "Мой альбом";
    QTest::newRow("a lone symbol stays") << "🔊"
                                         << "🔊";
    QTest::newRow("a number is a word") << "3 яблока"
                                        << "3 яблока";
  }
  void the_picture_stands_for_a_leading_symbol_only() {
    QFETCH(QString, text);
    QFETCH(QString, words);
    QCOMPARE(Button::words_beside_picture(text), words);
  }

  void the_picture_sits_beside_the_words_or_fills_the_box() {
    QGraphicsScene scene;
    auto* worded = ForestUI::button(nullptr, "✿ Наклейки", QRectF(100, 50, 260, 80), [] {});
    scene.addItem(worded);
    worded->set_picture("assets/ui/stickers.png");
    QCOMPARE(worded->picture_path(), QString("assets/ui/stickers.png"));
    QCOMPARE(worded->text(), QString("✿ Наклейки"));
    Picture* beside = picture_of(*worded);
    QVERIFY(beside && beside->loaded());
    // A square at the left, inside the box, leaving most of the width to the words.
    const QRectF room = beside->rect();
    QCOMPARE(room.width(), room.height());
    QVERIFY(worded->rect().contains(room));
    QVERIFY(room.right() < worded->rect().center().x());
    QCOMPARE(beside->acceptedMouseButtons(), Qt::NoButton);

    auto* alone = ForestUI::button(nullptr, QString(), QRectF(0, 0, 120, 100), [] {});
    scene.addItem(alone);
    alone->set_picture("assets/ui/hint.png");
    QCOMPARE(picture_of(*alone)->rect().center(), alone->rect().center());
    QVERIFY(alone->rect().contains(picture_of(*alone)->rect()));

    worded->setEnabled(false);
    QVERIFY(beside->opacity() < 1);
    worded->set_picture(QString());
    QVERIFY(!picture_of(*worded));
    QVERIFY(worded->picture_path().isEmpty());
  }

  // A drawn thing (a bush over an animal, a branch on the path) has no box and no shadow:
  // it covers just its rect, its picture fills it, and a press on it runs its action.
  void a_prop_button_is_only_its_picture_and_still_a_button() {
    QGraphicsScene scene;
    int presses = 0;
    Button* bush = ForestUI::prop_button(nullptr, "assets/search_hiding/bush.png", QRectF(10, 20, 180, 160),
                                         [&presses] { ++presses; });
    scene.addItem(bush);
    QVERIFY(!bush->is_boxed());
    QCOMPARE(bush->boundingRect(), bush->rect());
    QVERIFY(picture_of(*bush)->loaded());
    QCOMPARE(picture_of(*bush)->rect(), bush->rect());
    QSignalSpy pressed(bush, &Button::pressed);
    bush->activate();
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(presses, 1);
  }
};

QTEST_MAIN(TestButtonPicture)
#include "test_button_picture.moc"
