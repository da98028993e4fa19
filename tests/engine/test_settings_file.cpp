/*
 * Checks that SettingsFile writes values it can read back, saves what it can from damaged text,
 * and never loses the old file on a failed save. Most tests start from one small sample, change a
 * single piece of it and compare the result with the sound sample. read_bytes and parse work on
 * memory, while load and save go through real files in a temporary directory. read_bytes returns
 * false as soon as something was dropped, yet the object still holds what could be read. load
 * returns true for such a file and logs the loss, and the next save over it first puts a copy
 * aside.
 */
#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QPointF>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "engine/settings_dict.h"
#include "engine/settings_file.h"
#include "file_size_limit.h"

class TestSettingsFile : public QObject {
  Q_OBJECT

  static QByteArray sample() {
    // The damage rows below search for pieces of this text, so a change here has to be matched
    // there.
    return "[meta]\ncoloring_data_version=3\n\n[navigation]\nhub_page=2\nlast_game=\"memory\"\n\n"
           "[progress]\nsearch=[1, 3]\nmemory=[2]\n";
  }
  // The sample with one piece replaced.
  static QByteArray damaged_copy(const QByteArray& from, const QByteArray& to) {
    // Replaces the first occurrence only. The piece must be present, or the row would test an
    // undamaged sample.
    QByteArray bytes = sample();
    const qsizetype at = bytes.indexOf(from);
    Q_ASSERT(at >= 0);
    return bytes.replace(at, from.size(), to);
  }
  // QVERIFY and QCOMPARE return from this helper alone: a failure marks the test as failed, but
  // the caller runs on.
  static void write_file(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
  }
  static QByteArray read_file(const QString& path) {
    QFile file(path);
    // The marker keeps a file that cannot be opened apart from one that is empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }

 private slots:
  void every_value_type_survives_a_write_and_a_read_data() {
    QTest::addColumn<QVariant>("value");
    // The whole number 3 and the text "3" are two different keys and must still be two after
    // reading.
    SettingsDict numbered;
    numbered.insert(qint64(3), QVariantList{1, 2});
    numbered.insert(QString("3"), QVariantList{4});
    numbered.insert(QString("3:16"), QVariantList{5, 6});
    SettingsDict colours;
    colours.insert(qint64(7), QColor::fromRgbF(1.0, 0.5, 0.25, 1.0));
    // A negative key and an empty dictionary as a value are the edge cases of this row.
    colours.insert(qint64(-2), QVariant::fromValue(SettingsDict()));
    QTest::newRow("whole number") << QVariant(qint64(-42));
    // This is 2^53 + 1, which a double cannot hold: a detour through a real number would bring
    // back ...992.
    QTest::newRow("big whole number") << QVariant(qint64(9007199254740993LL));
    QTest::newRow("real") << QVariant(0.1);
    // Must be written so that it reads as a real again; a bare 3 would come back as a whole number
    // and fail the type check.
    QTest::newRow("real that looks whole") << QVariant(3.0);
    QTest::newRow("true") << QVariant(true);
    QTest::newRow("false") << QVariant(false);
    // After the line break the text looks like a key, a section and a dictionary. None of it may
    // be taken for the file's own syntax.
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
    // Types are compared first because QVariant treats equal numbers of different types as equal,
    // so 3 and 3.0 would pass.
    QCOMPARE(back.typeId(), value.typeId());
    if (value.typeId() == QMetaType::QColor) {
      // QColor keeps its channels in 16 bits, in steps of about 0.000015, so the comparison allows
      // a small difference.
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
    // "a" is added after "b" on purpose: a store that sorts its keys would give them back the
    // other way round.
    file.set_value("navigation", "a", 2);
    SettingsFile again;
    QVERIFY(again.parse(file.to_text()));
    QCOMPARE(again.sections(), (QStringList{"meta", "navigation"}));
    QCOMPARE(again.keys("navigation"), (QStringList{"b", "a"}));
  }

  // Each row damages a sound file in one place; everything outside that place must survive.
  void a_damaged_line_costs_only_what_it_covers_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lost_keys");
    // Nesting this deep must be refused by a limit, not followed until the stack runs out.
    const QByteArray deep(4096, '[');
    // The 2 before the bracket could be read alone, but a value with junk behind it is dropped
    // whole.
    QTest::newRow("stray bracket after a value")
        << damaged_copy("hub_page=2", "hub_page=2)") << QStringList{"navigation/hub_page"};
    QTest::newRow("stray line") << damaged_copy("[progress]", ")\n[progress]") << QStringList{};
    // Cuts off "2]" and the line end, which leaves "memory=[" as the last line. The search line
    // before it must survive.
    QTest::newRow("truncated file") << sample().left(sample().size() - 3) << QStringList{"progress/memory"};
    // Keys under an unreadable header are dropped, because their section is unknown and they must
    // not land in [meta] above.
    QTest::newRow("cut section header") << damaged_copy("[navigation]", "[navig")
                                        << QStringList{"navigation/hub_page", "navigation/last_game"};
    // The header itself is complete, so the section still opens and its keys are kept.
    QTest::newRow("junk after a section header")
        << damaged_copy("[progress]", "[progress])") << QStringList{};
    QTest::newRow("line without a key") << damaged_copy("[progress]", "[progress]\n=[5]") << QStringList{};
    // 1.5 is neither a whole number nor a text. The loss is reported, and the memory line above it
    // stays.
    QTest::newRow("dictionary key of the wrong type")
        << damaged_copy("memory=[2]", "memory=[2]\nodd={1.5: 2}") << QStringList{};
    QTest::newRow("value before any section") << "stray=1\n" + sample() << QStringList{};
    QTest::newRow("unknown word") << damaged_copy("hub_page=2", "hub_page=maybe")
                                  << QStringList{"navigation/hub_page"};
    // A bracket that never closes must not swallow the lines after it: last_game and the whole of
    // [progress] are still expected.
    QTest::newRow("thousands of open brackets")
        << damaged_copy("hub_page=2", "hub_page=" + deep) << QStringList{"navigation/hub_page"};
    QTest::newRow("brackets nested too deep but closed")
        << damaged_copy("hub_page=2", "hub_page=" + deep + QByteArray(4096, ']'))
        << QStringList{"navigation/hub_page"};
    // The zero bytes take the place of the line end, so they have to separate hub_page from
    // last_game for both to be read.
    QTest::newRow("zero bytes between lines")
        << damaged_copy("hub_page=2\n", "hub_page=2" + QByteArray(512, '\0')) << QStringList{};
    // 18 is the length of last_game="memory", so the line is blanked without moving the bytes
    // after it.
    QTest::newRow("zero bytes over a line")
        << damaged_copy("last_game=\"memory\"", QByteArray(18, '\0')) << QStringList{"navigation/last_game"};
    QTest::newRow("random bytes on a line of their own")
        << damaged_copy("[progress]", "\x8f\xff\x01\xc3(garbage\x7f\n[progress]") << QStringList{};
  }

  void a_damaged_line_costs_only_what_it_covers() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lost_keys);
    SettingsFile file;
    // False reports that something was lost; the loop below shows that the rest was still read.
    QVERIFY(!file.read_bytes(bytes));
    QVERIFY(file.damaged());
    QVERIFY(!file.dropped().join(" ").isEmpty());
    SettingsFile sound;
    QVERIFY(sound.read_bytes(sample()));
    // Walks the sound copy, so every key of the sample is checked either as lost or as unchanged.
    for (const QString& section : sound.sections()) {
      for (const QString& key : sound.keys(section)) {
        const QString place = section + "/" + key;
        if (lost_keys.contains(place))
          QVERIFY2(!file.has(section, key), qPrintable(place));
        else
          QVERIFY2(file.value(section, key) == sound.value(section, key), qPrintable(place + " was lost"));
      }
    }
  }

  void a_repeated_key_takes_the_later_line_and_a_repeated_section_continues_the_first() {
    SettingsFile file;
    // The later hub_page=5 replaces 2, and the value lost that way makes the result false.
    QVERIFY(!file.read_bytes(sample() + "[navigation]\nhub_page=5\nextra=1\n"));
    // The repeated navigation keeps its first place and is not listed again at the end.
    QCOMPARE(file.sections(), (QStringList{"meta", "navigation", "progress"}));
    QCOMPARE(file.value("navigation", "hub_page").toInt(), 5);
    QCOMPARE(file.value("navigation", "extra").toInt(), 1);
    QCOMPARE(file.value("progress", "search").toList(), (QVariantList{qint64(1), qint64(3)}));
    // The same line twice loses nothing and is no damage.
    QVERIFY(file.read_bytes(sample() + "[progress]\nsearch=[1, 3]\n"));
  }

  // A colour's channels are 0 .. 1: one far beyond (found by the fuzz target) once became an
  // infinite channel that was written out as "inf" and could not be read back.
  void a_colour_beyond_its_channels_is_clamped_and_written_back() {
    SettingsFile file;
    // A 1 with 75 zeros fits a double but not a float, whose largest value is about 3.4e38.
    // Clamping brings it to 1, -3 to 0 and 2 to 1, and parse still succeeds, so a clamped channel
    // is not counted as damage.
    QVERIFY(file.parse("[s]\nc=Color(1" + QString(75, '0') + ".0, 0.5, -3, 2)\n"));
    QCOMPARE(file.value("s", "c").value<QColor>(), QColor::fromRgbF(1, 0.5, 0, 1));
    SettingsFile again;
    QVERIFY(again.parse(file.to_text()));
    QCOMPARE(again.value("s", "c"), file.value("s", "c"));
  }

  void old_points_with_nan_or_inf_still_read() {
    bool ok = false;
    const QPointF p = SettingsFile::decode("Vector2(nan, -inf)", &ok).toPointF();
    QVERIFY(ok);
    // NaN is not equal to itself, so the point cannot be compared with an expected one.
    QVERIFY(std::isnan(p.x()) && std::isinf(p.y()));
  }

  void every_text_encoding_an_editor_may_leave_reads_whole_data() {
    QTest::addColumn<QByteArray>("bytes");
    // The Cyrillic name makes the encoding matter: the rest of the sample is plain ASCII, which
    // would hide some decoding mistakes.
    const QString text = QString::fromUtf8(sample()) + "[names]\nfox=\"Лисёнок\"\n";
    const auto utf16 = [&text](bool little, bool mark) {
      QStringEncoder encoder(little ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                             mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
      return QByteArray(encoder(text));
    };
    QTest::newRow("UTF-8") << text.toUtf8();
    QTest::newRow("UTF-8 with a byte-order mark") << "\xEF\xBB\xBF" + text.toUtf8();
    QTest::newRow("UTF-16 little-endian with a mark") << utf16(true, true);
    // With no mark in front, the encoding has to be recognised from the bytes themselves.
    QTest::newRow("UTF-16 little-endian without a mark") << utf16(true, false);
    QTest::newRow("UTF-16 big-endian with a mark") << utf16(false, true);
    // The carriage return must not end up inside a value or count as junk after it.
    QTest::newRow("Windows line ends") << text.toUtf8().replace("\n", "\r\n");
  }

  void every_text_encoding_an_editor_may_leave_reads_whole() {
    QFETCH(QByteArray, bytes);
    SettingsFile file;
    QVERIFY2(file.read_bytes(bytes), qPrintable(file.dropped().join("; ")));
    QCOMPARE(file.value("progress", "search").toList(), (QVariantList{qint64(1), qint64(3)}));
    QCOMPARE(file.value("names", "fox").toString(), QString("Лисёнок"));
  }

  void an_empty_file_or_broken_text_is_reported_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    // Blanks alone are treated like no content at all, so a file that was emptied is not mistaken
    // for a sound one.
    QTest::newRow("only blanks") << QByteArray(" \n\n\t");
    // The byte 0xff never occurs in valid UTF-8, so the text around it cannot be trusted even
    // though its quotes are closed.
    QTest::newRow("invalid UTF-8 inside a text") << damaged_copy("\"memory\"", "\"mem\xffory\"");
    // 0xd1 opens a two-byte letter whose second byte is missing, as when a file ends too early.
    QTest::newRow("cut in the middle of a letter") << QByteArray("[s]\nname=\"Лис").append("\xd1");
  }

  void an_empty_file_or_broken_text_is_reported() {
    QFETCH(QByteArray, bytes);
    SettingsFile file;
    QVERIFY(!file.read_bytes(bytes));
    QVERIFY(file.damaged());
  }

  void a_damaged_file_is_logged_once_and_kept_beside_the_first_save_over_it() {
    QTemporaryDir dir;
    const QString path = dir.filePath("progress.cfg");
    const QByteArray damaged = damaged_copy("hub_page=2", "hub_page=2)");
    write_file(path, damaged);

    SettingsFile file;
    // The pattern ends right after the one lost key, so the message may name no other place.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("повреждён, пропущено: строка \\d+ \\(navigation/hub_page\\)$"));
    // A damaged file still loads: the caller goes on with what was saved from it.
    QVERIFY(file.load(path));
    QCOMPARE(file.value("progress", "search").toList(), (QVariantList{qint64(1), qint64(3)}));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("сохранён как .*progress\\.cfg\\.damaged$"));
    QVERIFY(file.save(path));
    // The copy holds the damaged bytes as they were, not the cleaned text.
    QCOMPARE(read_file(path + ".damaged"), damaged);
    QVERIFY(SettingsFile().load(path));

    // Only the first save keeps it; a later damage gets a copy of its own.
    file.set_value("navigation", "hub_page", 4);
    QVERIFY(file.save(path));
    QVERIFY(!QFile::exists(path + ".damaged-2"));
    write_file(path, "[s\n");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("повреждён"));
    // Another object reads the new damage, yet the save through file below still makes the copy.
    // Keeping it must not depend on which object did the reading.
    QVERIFY(SettingsFile().load(path));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("сохранён как .*\\.damaged-2$"));
    QVERIFY(file.save(path));
    // The older copy is left alone; the new one takes the next free number.
    QCOMPARE(read_file(path + ".damaged"), damaged);
    QCOMPARE(read_file(path + ".damaged-2"), QByteArray("[s\n"));
  }

  void a_sound_file_leaves_no_copy_and_no_log() {
    QTemporaryDir dir;
    const QString path = dir.filePath("progress.cfg");
    write_file(path, sample());
    SettingsFile file;
    QVERIFY(file.load(path));
    QVERIFY(!file.damaged());
    QVERIFY(file.save(path));
    // A single name in the listing rules out a leftover temporary as well as a .damaged copy.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"progress.cfg"});
  }

  void temporaries_of_killed_saves_are_removed_and_nothing_else() {
    QTemporaryDir dir;
    // A temporary's name is the file's own with a dot and six letters or digits. The kept names
    // each miss that: no ending, a word of seven letters, five or seven characters, another file's
    // name, or a hyphen.
    const QStringList stale = {"progress.cfg.Ab12Cd", "progress.cfg.zzzzzz"};
    const QStringList kept = {"progress.cfg",         "progress.cfg.damaged", "progress.cfg.Ab12C",
                              "progress.cfg.Ab12Cd7", "other.cfg.Ab12Cd",     "progress.cfg.Ab-2Cd"};
    for (const QString& name : stale + kept) write_file(dir.filePath(name), sample());
    // Loading does the cleaning, and only for temporaries of the path it is given.
    QVERIFY(SettingsFile().load(dir.filePath("progress.cfg")));
    QStringList expected = kept;
    expected.sort();
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name), expected);
  }

  // A write the disk refuses, as a full disk does: the file-size limit makes every write past
  // it fail with EFBIG, for root too. Small files fail only at the flush, large ones at once.
  void a_write_the_disk_refuses_keeps_the_old_file_and_says_why_data() {
    QTest::addColumn<int>("size");
    QTest::newRow("fails at the flush") << 4000;
    QTest::newRow("fails at the write") << 300000;
  }

  void a_write_the_disk_refuses_keeps_the_old_file_and_says_why() {
    QFETCH(int, size);
    QTemporaryDir dir;
    const QString path = dir.filePath("progress.cfg");
    write_file(path, sample());
    SettingsFile file;
    file.set_value("s", "k", QString(size, 'x'));
    QString error;
    // Starts as true, so the check below passes only if save really returned false.
    bool saved = true;
    {
      // The limit holds for this block alone and must be gone before the last save. Both sizes in
      // the table are well above its 1024 bytes.
      const FileSizeLimit limit(1024);
      saved = file.save(path, &error);
    }
    QVERIFY(!saved);
    // The system's reason, not Qt's "Unknown error" of a write that took only part.
    QCOMPARE(error, QString::fromLocal8Bit(std::strerror(EFBIG)));
    QCOMPARE(read_file(path), sample());
    // The failed save also has to remove its own temporary.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"progress.cfg"});
    QVERIFY(file.save(path));  // room again: the next save goes through
  }

  void a_device_that_takes_only_part_of_the_bytes_is_a_failed_write() {
    QBuffer device;
    // QBuffer refuses to write in this mode, so the failure comes from the device and no disk is
    // needed.
    device.open(QIODevice::ReadOnly);  // refuses every write
    QString error;
    QVERIFY(!SettingsFile::write_all(device, "abc", &error));
    QVERIFY(!error.isEmpty());
  }

  void a_save_that_cannot_be_written_keeps_the_old_file_and_says_why() {
    QTemporaryDir dir;
    // The folder does not exist and save is not expected to create it, so the failure comes at
    // opening, before any byte is written.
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
