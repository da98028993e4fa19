/*
 * Tests the basket and the picnic of the treat game on a live screen, with test data of its own
 * and a fake speech engine. The data files are written once into a temporary folder that becomes
 * the resource root; a screen test then builds its own Fixture, which opens the treat scene with
 * or without the picnic. Foods are moved by real drags between places read from the items, and the
 * results are read back from item properties, the journey's error count and the progress store.
 * The layout, supply and party rules are also tested directly, without a screen.
 */
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointingDevice>
#include <QTemporaryDir>
#include <QtTest>

#include "engine/resources.h"
#include "engine/screen_host.h"
#include "engine/stage_view.h"
#include "extras/forest_activity_extras.h"
#include "extras/treat_choice_mechanics.h"
#include "games/treat/treat_food_card.h"
#include "games/treat/treat_rules.h"
#include "games/treat/treat_screen.h"
#include "kit/button.h"
#include "kit/forest_ui.h"
#include "kit/label.h"
#include "kit/panel.h"
#include "kit/picture.h"
#include "kit/stage_item.h"
#include "services/forest_journey.h"
#include "services/progress_store.h"
#include "services/voice_manager.h"
#include "speech_platform.h"
#include "test_app.h"

namespace {

// Four guests. The rabbit and the hare both want carrots, so the picnic of level 1 needs
// carrots twice; the squirrel's level offers all nine foods. Pictures are missing on
// purpose: panels and cards keep their places.
const char* LEVELS = R"({
 "levels": [
  {"number": 1, "title": "Зайчик", "animal_id": "rabbit", "background": "assets/meadow.png",
   "task": "Чем угостить зайчика?", "options": ["carrots", "fish"], "correct_food": "carrots",
   "explanation": "Зайчик любит морковку.", "hint": "Зайчик любит морковку с грядки."},
  {"number": 2, "title": "Заяц", "animal_id": "hare", "background": "assets/meadow.png",
   "task": "Чем угостить зайца?", "options": ["cheese", "carrots", "honey"], "correct_food": "carrots",
   "explanation": "Заяц любит морковку.", "hint": "Заяц грызёт морковку."},
  {"number": 3, "title": "Медведь", "animal_id": "bear", "background": "assets/meadow.png",
   "task": "Чем угостить медведя?", "options": ["fish", "honey", "apples", "berries"], "correct_food": "fish",
   "explanation": "Медведь любит рыбку.", "hint": "Медведь ловит рыбку."},
  {"number": 4, "title": "Белка", "animal_id": "squirrel", "background": "assets/meadow.png",
   "task": "Чем угостить белку?",
   "options": ["apples", "carrots", "cheese", "fish", "seeds", "cake", "nuts", "honey", "berries"],
   "correct_food": "nuts", "explanation": "Белка любит орешки.", "hint": "Белка прячет орешки."}
 ],
 "foods": {
  "apples": {"path": "assets/food/apples.png", "name_ru": "Яблоки"},
  "carrots": {"path": "assets/food/carrots.png", "name_ru": "Морковка"},
  "cheese": {"path": "assets/food/cheese.png", "name_ru": "Сыр"},
  "fish": {"path": "assets/food/fish.png", "name_ru": "Рыбка"},
  "seeds": {"path": "assets/food/seeds.png", "name_ru": "Семечки"},
  "cake": {"path": "assets/food/cake.png", "name_ru": "Торт"},
  "nuts": {"path": "assets/food/nuts.png", "name_ru": "Орешки"},
  "honey": {"path": "assets/food/honey.png", "name_ru": "Мёд"},
  "berries": {"path": "assets/food/berries.png", "name_ru": "Ягоды"}
 }
})";

// The ids here match the animal_id values of the levels above.
const char* CATALOGUE = R"({"categories": {"forest": [
  {"id": "rabbit", "path": "assets/rabbit.png", "name_ru": "Зайчик"},
  {"id": "hare", "path": "assets/hare.png", "name_ru": "Заяц"},
  {"id": "bear", "path": "assets/bear.png", "name_ru": "Медведь"},
  {"id": "squirrel", "path": "assets/squirrel.png", "name_ru": "Белка"}]}})";

// One running app with the treat screen open, and the helpers that find, drag and listen to what
// is on it.
struct Fixture {
  // Has to be declared before app: members are initialised in this order, and with_speech() fills
  // the pointer while app is being built. Placed after app, this nullptr would wipe it out again.
  FakeSpeechEngine* speech = nullptr;
  TestApp app;
  TreatScreen* screen = nullptr;

  explicit Fixture(bool picnic, const QStringList& arguments = {})
      : app(QStringList{"--window-size=800x450"} + arguments, with_speech(&speech)) {
    // Set before the scene is shown, so that the very first round already opens as a picnic.
    if (picnic) app->journey().accents.insert(TreatChoiceMechanics::ACCENT, true);
    app.show("scenes/treat_choice");
    screen = qobject_cast<TreatScreen*>(app->host().current());
    app.advance(0.1);
  }
  // Looked up afresh on every call rather than kept in a field.
  ForestActivityExtras* extension() {
    return screen->findChild<ForestActivityExtras*>(ForestActivityExtras::NAME, Qt::FindDirectChildrenOnly);
  }
  // Searches just the direct children of the extension's root. Null means that the item, the root
  // or the extension is not there, and tests use that to show that something has gone.
  QGraphicsObject* item(const QString& name) {
    ForestActivityExtras* extras = extension();
    if (!extras || !extras->root()) return nullptr;
    for (QGraphicsItem* child : extras->root()->childItems())
      if (QGraphicsObject* object = child->toGraphicsObject(); object && object->objectName() == name)
        return object;
    return nullptr;
  }
  // The item's rectangle on the stage.
  QRectF place(const QString& name) {
    // The rectangle comes from the item's "rect" property. A missing item gives an empty one,
    // which cannot equal a real place in a comparison.
    QGraphicsObject* object = item(name);
    return object ? object->property("rect").toRectF() : QRectF();
  }
  // The item must exist, as there is no null check here.
  QString state(const QString& name) { return item(name)->property("state").toString(); }
  // The name of the `nth` supply on the cloth that holds `food`; empty for none.
  QString supply(const QString& food, int nth = 0) {
    for (int i = 0; i < TreatChoiceMechanics::SUPPLY_COUNT; ++i) {
      // nth is counted down just for supplies that hold the food, because && stops at the first
      // false part. With nth 1, the first carrots compare 1 with 0 and leave nth at 0, and the
      // second carrots match.
      const QString name = QString("PicnicFood_%1").arg(i);
      if (item(name) && item(name)->property("food_id").toString() == food && nth-- == 0) return name;
    }
    return {};
  }
  int mistakes() { return app->journey().round_errors; }
  // The pause after the release lets the drop take effect before a test looks at the result.
  void drag(const QPointF& from, const QPointF& to) {
    app.drag(from, to);
    app.advance(0.3);
  }
  void carry(const QString& name, const QPointF& to) { drag(place(name).center(), to); }
  // Ends the current utterance at each step of 0.1 s, so that a line waiting behind it can start.
  // The texts are those gathered since the list was last cleared, and app time moves on by about
  // the given seconds, which some tests use as a plain wait.
  QStringList spoken(double seconds = 3.0) {
    for (double t = 0; t < seconds; t += 0.1) {
      speech->finish();
      app.advance(0.1);
    }
    return speech->texts();
  }
};

bool write(const QString& path, const char* text) {
  QFile file(path);
  // Writing nothing counts as a failure too, so an empty text returns false.
  return file.open(QIODevice::WriteOnly) && file.write(text) > 0;
}

}  // namespace

class TestTreatChoiceMechanics : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test calls this once before the other tests. The files and the root have to be in place
  // before the first Fixture opens a screen that reads them.
  void initTestCase() {
    QVERIFY(folder.isValid());
    QDir(folder.path()).mkpath("data");
    QVERIFY(write(folder.filePath("data/treat_levels.json"), LEVELS));
    QVERIFY(write(folder.filePath("data/animal_catalog.json"), CATALOGUE));
    Resources::set_root(folder.path());
  }

  void the_basket_covers_no_food_card_at_any_count_data() {
    QTest::addColumn<int>("count");
    for (int count = 2; count <= 9; ++count)
      QTest::newRow(qPrintable(QString("%1 cards").arg(count))) << count;
  }
  void the_basket_covers_no_food_card_at_any_count() {
    QFETCH(int, count);
    const QRectF basket = TreatRules::BASKET;
    // The basket with its drop margin around it: a card released a little outside the edge still
    // counts as dropped in.
    const QRectF reach = TreatChoiceMechanics::grown(basket, TreatChoiceMechanics::CARD_DROP_MARGIN);
    for (const QRectF& card : TreatRules::layout(count).cards) {
      QVERIFY2(!card.intersects(basket), qPrintable(QString("a card at %1, %2").arg(card.x()).arg(card.y())));
      // A card nudged a little from its place never lands in the basket by chance.
      QVERIFY(!reach.contains(card.center()));
    }
    QVERIFY(QRectF(QPointF(0, 0), ForestUI::BASE).contains(basket));
  }

  void the_basket_stands_in_the_guests_panel_below_the_picture_and_the_name() {
    // Level 4 offers nine foods, the largest count the layout test above covers, so the basket has
    // the least room to spare.
    Fixture f(false, {"--level=4"});
    QCOMPARE(f.screen->cards().size(), 9);
    QCOMPARE(f.place("Basket"), TreatRules::BASKET);
    QGraphicsObject* panel = f.app.control("AnimalPanel");
    QVERIFY(panel && panel->property("rect").toRectF().contains(TreatRules::BASKET));
    // home() is the card's resting corner and side() its width and height, so this checks the
    // place the card returns to, wherever it is now.
    for (TreatFoodCard* card : f.screen->cards())
      QVERIFY(!QRectF(card->home(), QSizeF(card->side(), card->side())).intersects(TreatRules::BASKET));
    const QRectF picture = f.screen->animal_picture()->rect();
    QVERIFY(!picture.intersects(TreatRules::BASKET));
    QVERIFY2(!f.screen->choice_line()->isVisible(), "the basket's own words stand in for the line");
    // The words are read from the first child item, so the label has to stay first among the
    // basket's children.
    QCOMPARE(qobject_cast<Label*>(f.item("Basket")->childItems().first()->toGraphicsObject())->text(),
             QString("Угости зверька"));
    // The learning help shows the way into the basket.
    QVERIFY(TreatRules::BASKET.contains(QRectF(TreatScreen::HELP_TARGET, QSizeF(100, 100))));
  }

  void a_food_carried_to_the_basket_is_chosen_and_anywhere_else_is_a_mistake_data() {
    QTest::addColumn<QString>("food");
    QTest::addColumn<QPointF>("offset");  // from the basket's middle
    QTest::addColumn<QString>("look");
    QTest::addColumn<int>("mistakes");
    QTest::newRow("the right food into the basket") << "carrots" << QPointF(0, 0) << "chosen" << 0;
    // The release point is 212.5 to the right of the basket's middle: outside the basket, yet
    // within the drop margin.
    QTest::newRow("the right food just beside it") << "carrots" << QPointF(177.5 + 35, 0) << "chosen" << 0;
    // The right food in the wrong place costs a mistake, but the card gets no "wrong" look: its
    // state stays empty.
    QTest::newRow("the right food onto the guest's picture") << "carrots" << QPointF(0, -300) << "" << 1;
    QTest::newRow("another food into the basket") << "fish" << QPointF(0, 0) << "wrong" << 1;
  }
  void a_food_carried_to_the_basket_is_chosen_and_anywhere_else_is_a_mistake() {
    QFETCH(QString, food);
    QFETCH(QPointF, offset);
    QFETCH(QString, look);
    QFETCH(int, mistakes);
    Fixture f(false);
    TreatFoodCard* card = f.screen->card(food);
    // Kept from before the drag, to compare with the place where the card ends up.
    const QPointF home = card->home();
    // home is the top left corner, so half a side is added both ways to take hold of the card in
    // its middle.
    f.drag(home + QPointF(card->side(), card->side()) / 2, TreatRules::BASKET.center() + offset);
    QCOMPARE(card->property("state").toString(), look);
    QCOMPARE(f.mistakes(), mistakes);
    // In the single-guest game one right food completes the level, so the record has to appear in
    // just the "chosen" rows.
    QCOMPARE(f.app->progress().is_level_completed("treat", 1), look == "chosen");
    f.app.advance(0.3);
    // The card is back home after a right choice as well as after a mistake.
    QCOMPARE(card->pos(), home);
  }

  void the_switch_sets_up_the_picnic_and_takes_it_away_again() {
    Fixture f(false);
    auto* toggle = qobject_cast<Button*>(f.item("BasketSwitch"));
    QCOMPARE(toggle->text(), QString("Собрать корзинку"));
    // Cleared so that the speech check below hears only what the switch set off.
    f.speech->spoken.clear();
    const int round = f.screen->round_id();
    QVERIFY(f.app.press("BasketSwitch"));
    f.app.advance(0.1);
    QCOMPARE(f.app->journey().accents.value("basket").toBool(), true);
    // The switch starts exactly one new round, and on the same level: the level index stays 0.
    QCOMPARE(f.screen->round_id(), round + 1);
    QCOMPARE(f.screen->level_index(), 0);
    QVERIFY(!qobject_cast<QGraphicsObject*>(f.screen->options_layer())->isVisible());
    QCOMPARE(qobject_cast<Button*>(f.item("BasketSwitch"))->text(), QString("Угостить одного"));
    QCOMPARE(f.place("Basket"), TreatChoiceMechanics::PICNIC_BASKET);
    for (QGraphicsObject* item : f.screen->visitor_items())
      QVERIFY2(!item->isVisible(), "the three guests take the one visitor's place");
    QStringList supplies;
    // The guests of levels 1, 2 and 3 want carrots, carrots and fish. The places left over go to
    // the first foods in file order that nobody wants: apples, cheese and seeds. The list is
    // sorted because the order on the cloth depends on the level.
    for (int i = 0; i < 6; ++i)
      supplies << f.item(QString("PicnicFood_%1").arg(i))->property("food_id").toString();
    supplies.sort();
    QCOMPARE(supplies, QStringList({"apples", "carrots", "carrots", "cheese", "fish", "seeds"}));
    // Each guest shows the picture of the food it wants, not its word.
    const QStringList wishes{"carrots", "carrots", "fish"};
    for (int i = 0; i < 3; ++i) {
      QCOMPARE(f.state(QString("Guest_%1").arg(i)), QString("waiting"));
      Picture* wish = nullptr;
      // The wish is found by type and object name among the guest's parts, so it does not matter
      // where it stands among them.
      for (QGraphicsItem* part : f.item(QString("Guest_%1").arg(i))->childItems())
        if (auto* picture = dynamic_cast<Picture*>(part); picture && picture->objectName() == QString("GuestWish_%1").arg(i))
          wish = picture;
      QVERIFY(wish);
      QCOMPARE(wish->property("food_id").toString(), wishes[i]);
      QCOMPARE(wish->path(), QString("assets/food/%1.png").arg(wishes[i]));
      for (QGraphicsItem* part : f.item(QString("Guest_%1").arg(i))->childItems())
        if (auto* label = dynamic_cast<Label*>(part)) QVERIFY2(label->text().isEmpty(), qPrintable(label->text()));
    }
    // The engine is given cleaned text, so the expected line has to go through the same clean()
    // before the two are compared.
    QVERIFY(f.spoken().contains(VoiceManager::clean(TreatChoiceMechanics::PICNIC_TASK)));
    // The task line and the help button speak of the picnic, not of the one guest.
    QCOMPARE(f.screen->task_text(), TreatChoiceMechanics::PICNIC_TASK);
    QCOMPARE(f.screen->current_task(), TreatChoiceMechanics::PICNIC_TASK);

    // The way back: the accent is off, the guests are gone, and the cards, the picture and the
    // single guest's task return. The choice line stays hidden, as the basket is still there with
    // its own words.
    QVERIFY(f.app.press("BasketSwitch"));
    f.app.advance(0.1);
    QCOMPARE(f.app->journey().accents.value("basket").toBool(), false);
    QVERIFY(qobject_cast<QGraphicsObject*>(f.screen->options_layer())->isVisible());
    QVERIFY(!f.item("Guest_0"));
    QCOMPARE(f.place("Basket"), TreatRules::BASKET);
    QVERIFY(f.screen->animal_picture()->isVisible());
    QVERIFY(!f.screen->choice_line()->isVisible());
    QCOMPARE(f.screen->current_task(), QString("Чем угостить зайчика?"));
  }

  void the_picnic_wants_each_guests_food_once_a_guest_and_records_the_level() {
    Fixture f(true);
    const QPointF basket = TreatChoiceMechanics::PICNIC_BASKET.center();
    const auto guest = [](int i) { return TreatChoiceMechanics::guest_rect(i).center(); };

    // A packed supply is hidden but stays in the scene, so supply() would go on finding the first
    // carrots. The second ones need nth 1.
    const QString apples = f.supply("apples"), carrots = f.supply("carrots"), more_carrots = f.supply("carrots", 1),
                  fish = f.supply("fish"), cheese = f.supply("cheese");
    f.carry(apples, basket);  // nobody asked for them
    QCOMPARE(f.mistakes(), 1);
    QVERIFY(f.item(apples)->isVisible());
    // Released 137.5 below the basket's middle. Even a wanted food costs a mistake there and stays
    // on the cloth.
    f.carry(carrots, basket + QPointF(0, 57.5 + 60 + 20));  // short of the basket
    QCOMPARE(f.mistakes(), 2);
    QVERIFY(f.item(carrots)->isVisible());

    f.carry(carrots, basket);
    f.carry(more_carrots, basket);  // the hare wants carrots too
    QCOMPARE(f.mistakes(), 2);
    QVERIFY(!f.item(carrots)->isVisible() && !f.item(more_carrots)->isVisible());
    // Servings are numbered in packing order: 0 and 1 are the carrots, and 2 will be the fish.
    QVERIFY(f.item("Serving_0") && f.item("Serving_1"));
    QVERIFY(!f.item("Serving_2"));
    // Cleared before the third food, so that the words about the full basket can only come from
    // packing it.
    f.speech->spoken.clear();
    f.carry(fish, basket);
    QCOMPARE(f.item("Serving_2")->property("food_id").toString(), QString("fish"));
    for (int n = 0; n < 3; ++n)
      QVERIFY(TreatChoiceMechanics::PICNIC_BASKET.contains(f.place(QString("Serving_%1").arg(n))));
    QVERIFY(f.spoken(1.0).contains(VoiceManager::clean(TreatChoiceMechanics::BASKET_FULL)));
    QCOMPARE(f.screen->current_task(), TreatChoiceMechanics::BASKET_FULL);
    f.carry(cheese, basket);  // the basket is full: the cheese stays put
    QVERIFY(f.item(cheese)->isVisible());
    // Carrying a food to a full basket does nothing and is not a mistake either.
    QCOMPARE(f.mistakes(), 2);

    // A refused serving stays in play: this same fish goes to the bear at the end.
    f.carry("Serving_2", guest(0));  // fish for the rabbit
    QCOMPARE(f.mistakes(), 3);
    f.carry("Serving_0", guest(0));
    QCOMPARE(f.state("Guest_0"), QString("served"));
    QCOMPARE(qobject_cast<Panel*>(f.item("Guest_0"))->style().fill, TreatChoiceMechanics::SERVED_COLOR);
    // A guest takes one serving, so even the right food is a mistake the second time. The carrots
    // remain for the hare, who is still waiting.
    f.carry("Serving_1", guest(0));  // the rabbit has had its carrots
    QCOMPARE(f.mistakes(), 4);
    // The help after many mistakes has no put-away card to light or to fly from.
    for (TreatFoodCard* card : f.screen->cards()) QVERIFY(!card->hinted());
    QVERIFY(!f.app.control("Flight"));
    QCOMPARE(f.state("Guest_1"), QString("waiting"));
    f.carry("Serving_1", guest(1));
    QCOMPARE(f.state("Guest_1"), QString("served"));
    // Two of the three guests are served here, and that must not record the level yet.
    QVERIFY(!f.app->progress().is_level_completed("treat", 1));
    f.carry("Serving_2", guest(2));
    QCOMPARE(f.state("Guest_2"), QString("served"));
    QVERIFY2(f.app->progress().is_level_completed("treat", 1), "the served picnic records the level");

    // Works as a wait as well: with each utterance ended, three seconds are enough for the next
    // level to open without a press.
    f.spoken(3.0);
    QCOMPARE(f.screen->level_index(), 1);
    QVERIFY2(!f.item("Serving_0"), "the next level's picnic starts with an empty basket");
    // Level 2 invites the hare, the bear and the squirrel, who want carrots, fish and nuts, so
    // both foods have to be on the new cloth.
    QVERIFY(!f.supply("carrots").isEmpty());
    QVERIFY(!f.supply("fish").isEmpty());
  }

  void the_supplies_hold_every_party_food_and_the_others_in_file_order_data() {
    QTest::addColumn<QStringList>("party");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QStringList>("expected");
    const QStringList order{"apples", "carrots", "cheese", "fish", "seeds", "cake"};
    QTest::newRow("three foods") << QStringList{"fish", "cake", "apples"} << order
                                 << QStringList{"fish", "cake", "apples", "carrots", "cheese", "seeds"};
    // A food wanted twice takes two of the six places. Three are left after the fish, and they go
    // to apples, cheese and seeds; the cake no longer fits.
    QTest::newRow("one food twice") << QStringList{"carrots", "carrots", "fish"} << order
                                    << QStringList{"carrots", "carrots", "fish", "apples", "cheese", "seeds"};
    QTest::newRow("one food for all") << QStringList{"fish", "fish", "fish"} << order
                                      << QStringList{"fish", "fish", "fish", "apples", "carrots", "cheese"};
    // With too few foods the cloth stays short: after fish, fish and cake just the nuts are left,
    // which makes four supplies, and nothing is repeated to fill up.
    QTest::newRow("few foods") << QStringList{"fish", "fish", "cake"} << QStringList{"cake", "fish", "nuts"}
                               << QStringList{"fish", "fish", "cake", "nuts"};
  }
  void the_supplies_hold_every_party_food_and_the_others_in_file_order() {
    QFETCH(QStringList, party);
    QFETCH(QStringList, order);
    QFETCH(QStringList, expected);
    // The level may change the order but not the contents, so both lists are sorted before they
    // are compared.
    for (uint64_t level = 0; level < 8; ++level) {
      QStringList supplies = TreatChoiceMechanics::supplies_for(party, order, level);
      supplies.sort();
      QStringList sorted = expected;
      sorted.sort();
      QCOMPARE(supplies, sorted);
    }
  }

  // The guests' wishes lie anywhere on the cloth: were they always the three at the left, a
  // child would learn to take those without looking at the guests.
  void the_wanted_foods_lie_anywhere_among_the_supplies() {
    const QStringList order{"apples", "carrots", "cheese", "fish", "seeds", "cake"};
    const QStringList party{"fish", "cake", "apples"};
    QSet<int> places;
    int leftmost = 0;
    for (uint64_t level = 0; level < 20; ++level) {
      const QStringList supplies = TreatChoiceMechanics::supplies_for(party, order, level);
      QSet<int> wanted;
      // indexOf() finds the first match, which is enough here because the three party foods
      // differ.
      for (const QString& food : party) wanted.insert(int(supplies.indexOf(food)));
      places.unite(wanted);
      if (wanted == QSet<int>{0, 1, 2}) ++leftmost;
      QCOMPARE(supplies, TreatChoiceMechanics::supplies_for(party, order, level));  // the same every time
    }
    // Over the 20 levels the wanted foods must have lain on every place of the cloth at least
    // once.
    QCOMPARE(places.size(), TreatChoiceMechanics::SUPPLY_COUNT);
    // Three places out of six can be chosen in 20 ways, so an even spread would give the three at
    // the left about once in 20 levels. The limit leaves room for chance and still catches a fixed
    // order.
    QVERIFY2(leftmost < 5, qPrintable(QString("%1 of 20 levels want the three at the left").arg(leftmost)));
  }

  void the_guests_are_this_level_and_the_next_two_around_the_end() {
    const QJsonArray levels = QJsonDocument::fromJson(LEVELS).object().value("levels").toArray();
    QCOMPARE(TreatChoiceMechanics::party_foods_for(levels, 0), QStringList({"carrots", "carrots", "fish"}));
    // From index 3 the party goes on to 0 and 1: the squirrel's nuts, then carrots for the rabbit
    // and the hare.
    QCOMPARE(TreatChoiceMechanics::party_foods_for(levels, 3), QStringList({"nuts", "carrots", "carrots"}));
  }

 private:
  // A member, because the resource root points into it for as long as the tests run. The folder is
  // deleted together with this object.
  QTemporaryDir folder;
};

QTEST_MAIN(TestTreatChoiceMechanics)
#include "test_treat_choice_mechanics.moc"
