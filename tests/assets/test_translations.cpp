// The translation files keep step with the code: every text in tr() has its English (and a
// counted one its Russian forms), nothing the code no longer says is left behind, and each
// translation keeps its source's placeholders.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include "cyrillic.h"

namespace {

// One entry of a .ts file. The key joins context and source, so the same words used in two classes
// count as two separate texts.
struct Message {
  QString context;
  QString source;
  bool numerus = false;
  QString type;         // of the translation: "", "unfinished", "obsolete", "vanished"
  QStringList forms;    // the translation, or its numerus forms
  QString key() const { return context + " | " + source; }
};

// Walks the file once, relying on its element order: a context's name comes before its messages,
// and a source before its translation. The entry is stored when its translation is reached. An
// unreadable file or broken XML gives an empty list, never a partial one, so callers must treat
// empty as failure.
QList<Message> read_ts(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QList<Message> out;
  QXmlStreamReader xml(&file);
  QString context;
  Message message;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    const auto name = xml.name();
    if (name == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (name == QLatin1String("message")) {
      message = {context, {}, xml.attributes().value("numerus") == QLatin1String("yes"), {}, {}};
    } else if (name == QLatin1String("source")) {
      message.source = xml.readElementText();
    } else if (name == QLatin1String("translation")) {
      message.type = xml.attributes().value("type").toString();
      // A counted message holds one child element per plural form, so its translation cannot be
      // read as plain text. The inner loop ends at the translation's closing tag.
      if (message.numerus) {
        while (xml.readNextStartElement()) message.forms << xml.readElementText();
      } else {
        message.forms << xml.readElementText();
      }
      out.append(message);
    }
  }
  return xml.hasError() ? QList<Message>{} : out;
}

// A set, so order and repetition do not matter: "%1 of %2" agrees with "%2: %1, %1". The localised
// %L1 is distinct from %1.
QSet<QString> placeholders(const QString& text) {
  static const QRegularExpression mark("%(?:n|L?[1-9])");
  QSet<QString> out;
  for (const auto& match : mark.globalMatch(text)) out.insert(match.captured());
  return out;
}

QStringList keys(const QList<Message>& messages) {
  QStringList out;
  for (const Message& m : messages) out << m.key();
  return out;
}

}  // namespace

class TestTranslations : public QObject {
  Q_OBJECT

 private slots:
  void every_text_is_translated_and_none_is_left_behind_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("forms");
    // The number is how many plural forms a counted text needs: two in English, three in Russian.
    QTest::newRow("English") << "zelvory_en.ts" << 2;
    QTest::newRow("Russian counted forms") << "zelvory_ru.ts" << 3;
  }

  void every_text_is_translated_and_none_is_left_behind() {
    QFETCH(QString, file);
    QFETCH(int, forms);
    const QString source = ZELVORY_SOURCE_DIR;
    const QList<Message> kept = read_ts(source + "/translations/" + file);
    QVERIFY2(!kept.isEmpty(), qPrintable("cannot read translations/" + file));

    // The same lupdate as the script, on copies: what the code says today.
    QTemporaryDir scratch;
    QProcess update;
    // Puts the script's error output into readAll(), so the failure message below can show it.
    update.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LUPDATE", ZELVORY_LUPDATE);
    update.setProcessEnvironment(env);
    update.start("bash", {source + "/scripts/update-translations.sh", scratch.path()});
    // Allows two minutes; false also covers a script that could not start.
    QVERIFY(update.waitForFinished(120000));
    QVERIFY2(update.exitCode() == 0, update.readAll().constData());
    const QList<Message> now = read_ts(scratch.filePath(file));
    // Stops here, since an empty result would otherwise report every kept text as gone from the
    // code.
    QVERIFY(!now.isEmpty());

    // Problems are collected and reported together, so one run shows everything that needs
    // mending.
    QStringList faults;
    const QStringList now_keys = keys(now);
    for (const Message& m : kept) {
      if (!now_keys.contains(m.key())) faults << "the code no longer says it (run scripts/update-translations.sh): " + m.key();
      if (m.type == "obsolete" || m.type == "vanished") faults << "left behind: " + m.key();
    }
    const QStringList kept_keys = keys(kept);
    for (const Message& m : now) {
      if (!kept_keys.contains(m.key())) {
        faults << "not in translations/" + file + " (run scripts/update-translations.sh): " + m.key();
        // A text absent from the kept file is reported once, without further complaints about its
        // missing translation.
        continue;
      }
      if (m.type == "unfinished") faults << "unfinished: " + m.key();
      if (m.numerus && m.forms.size() != forms)
        faults << QString("%1 forms instead of %2: %3").arg(m.forms.size()).arg(forms).arg(m.key());
      for (const QString& form : m.forms) {
        if (form.trimmed().isEmpty()) faults << "empty: " + m.key();
        // Checked for each form on its own: if the source says %n, every plural form must contain
        // it too.
        if (placeholders(form) != placeholders(m.source)) faults << "placeholders differ: " + m.key() + " -> " + form;
        // Russian forms are naturally Cyrillic, so the file name limits this check to English.
        if (file.contains("_en") && has_cyrillic(form)) faults << "Cyrillic in English: " + m.key() + " -> " + form;
      }
    }
    QVERIFY2(faults.isEmpty(), qPrintable("\n  " + faults.join("\n  ")));
  }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "test_translations.moc"
