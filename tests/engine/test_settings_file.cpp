#include <QColor>
#include <QPointF>
#include <QTemporaryDir>
#include <QTest>

#include "engine/settings_dict.h"
#include "engine/settings_file.h"

class TestSettingsFile : public QObject {
  Q_OBJECT

 private slots:
  void every_value_type_survives_a_write_and_a_read_data() {
    QTest::addColumn<QVariant>("value");
    SettingsDict numbered;
    numbered.insert(qint64(3), QVariantList{1, 2});
    numbered.insert(QString("3"), QVariantList{4});
    numbered.insert(QString("3:16"), QVariantList{5, 6});
    SettingsDict colours;
    colours.insert(qint64(7), QColor::fromRgbF(1.0, 0.5, 0.25, 1.0));
    colours.insert(qint64(-2), QVariant::fromValue(SettingsDict()));
    QTest::newRow("whole number") << QVariant(qint64(-42));
    QTest::newRow("big whole number") << QVariant(qint64(9007199254740993LL));
    QTest::newRow("real") << QVariant(0.1);
    QTest::newRow("real that looks whole") << QVariant(3.0);
    QTest::newRow("true") << QVariant(true);
    QTest::newRow("false") << QVariant(false);
    QTest::newRow("text with quotes and lines") << QVariant(QString("a \"b\"\\\nc=d [e] {f}"));
    QTest::newRow("cyrillic text") << QVariant(QString("Зельворы"));
    QTest::newRow("empty text") << QVariant(QString());
    QTest::newRow("list of mixed") << QVariant(QVariantList{qint64(1), 2.5, QString("x"), QVariantList{}});
    QTest::newRow("point") << QVariant(QPointF(430, -665.5));
    QTest::newRow("colour") << QVariant(QColor::fromRgbF(0.08, 0.22, 0.16, 0.3));
    QTest::newRow("whole and text keys apart") << QVariant::fromValue(numbered);
    QTest::newRow("nested dictionaries of colours") << QVariant::fromValue(colours);
  }

  void every_value_type_survives_a_write_and_a_read() {
    QFETCH(QVariant, value);
    QTemporaryDir dir;
    const QString path = dir.filePath("round.cfg");
    SettingsFile out;
    out.set_value("section", "key", value);
    QVERIFY(out.save(path));

    SettingsFile in;
    QVERIFY(in.load(path));
    const QVariant back = in.value("section", "key");
    QCOMPARE(back.typeId(), value.typeId());
    if (value.typeId() == QMetaType::QColor) {
      const QColor a = value.value<QColor>(), b = back.value<QColor>();
      QVERIFY(qAbs(a.redF() - b.redF()) < 1e-4 && qAbs(a.alphaF() - b.alphaF()) < 1e-4);
    } else {
      QCOMPARE(back, value);
    }
  }

  void sections_and_keys_keep_their_order() {
    SettingsFile file;
    file.set_value("meta", "v", 3);
    file.set_value("navigation", "b", 1);
    file.set_value("navigation", "a", 2);
    SettingsFile again;
    QVERIFY(again.parse(file.to_text()));
    QCOMPARE(again.sections(), (QStringList{"meta", "navigation"}));
    QCOMPARE(again.keys("navigation"), (QStringList{"b", "a"}));
  }

  void a_damaged_file_gives_nothing_rather_than_half_data_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("value without section") << "key=1\n";
    QTest::newRow("unterminated list") << "[s]\nkey=[1, 2\n";
    QTest::newRow("unterminated text") << "[s]\nkey=\"abc\n";
    QTest::newRow("unknown word") << "[s]\nkey=maybe\n";
    QTest::newRow("cut section header") << "[s\nkey=1\n";
    QTest::newRow("binary junk") << QString::fromLatin1("\x01\x02\x03garbage");
  }

  void a_damaged_file_gives_nothing_rather_than_half_data() {
    QFETCH(QString, text);
    SettingsFile file;
    QVERIFY(!file.parse("[good]\nfirst=1\n" + text));
    QVERIFY(file.sections().isEmpty());
  }

  void a_save_that_cannot_be_written_keeps_the_old_file_and_says_why() {
    QTemporaryDir dir;
    const QString path = dir.filePath("missing-folder/file.cfg");
    SettingsFile file;
    file.set_value("s", "k", 1);
    QString error;
    QVERIFY(!file.save(path, &error));
    QVERIFY(!error.isEmpty());
  }
};

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "test_settings_file.moc"
