// SPDX-License-Identifier: GPL-3.0-or-later
#include <csignal>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include "support/TQEnglishWords.h"
#include "support/TQTestFiles.h"
#include "support/TQWindowList.h"

namespace {

// Tests the .ts files under translations/ in two ways. As data, readMessages() flattens each file
// into Message records, which are held against a fresh lupdate extraction of the sources or
// against their own source texts; key() pairs the same text across two files. In use, the dawnly
// executable is started with chosen language variables, and what it prints, or the title of the
// window it opens, has to be in the expected language. The process tests each build their own
// environment from the system's, because language variables inherited from the machine would
// otherwise decide the result.
struct Message {
    QString context;
    QString source;
    bool finished = false;
    QStringList translations;
};

// The messages of a .ts file, in file order.
QList<Message> readMessages(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives an empty list, just like a file without messages, so a
    // caller that depends on content has to check the size itself.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    // The context and the message outlive a turn of the loop: a context's name comes once, ahead
    // of its messages, and a message is filled piece by piece until its translation completes it.
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            // readElementText() stops on the closing tag, so the readNext() at the top of the loop
            // goes on with whatever follows and skips nothing.
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // A fresh record keeps the source, state and forms of the message before from leaking
            // into one that lacks them.
            message = Message{context, {}, false, {}};
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            // In a .ts file a type attribute marks a translation as unfinished, vanished or
            // obsolete; a finished one has none.
            message.finished = type.isEmpty();
            // A plural translation holds its forms as children; a simple one holds the text itself.
            QStringList forms;
            // The reader still stands on the start tag here, so the loop is entered and runs up to
            // the matching end tag. atEnd() stops it in a truncated or malformed file, where that
            // tag never comes.
            while (!(xml.isEndElement() && xml.name() == QLatin1String("translation")) && !xml.atEnd()) {
                xml.readNext();
                // An empty numerusform adds an empty string, while an empty simple translation
                // adds nothing at all; everySourceTextIsTranslated() has to treat both as
                // untranslated. The whitespace test skips the line breaks between plural forms.
                if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    forms.append(xml.readElementText());
                else if (xml.isCharacters() && forms.isEmpty() && !xml.isWhitespace())
                    forms.append(xml.text().toString());
            }
            message.translations = forms;
            // Only the translation element completes a record, so a message without one never
            // reaches the list.
            messages.append(message);
        }
    }
    return messages;
}

// Reduces a text to the set of its numbered and %n markers, so that texts compare equal whatever
// the order or number of uses. "%2 of %1" and "%1: %2, %1" both give {%1, %2}.
QStringList placeholders(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("%(\\d+|n)"));
    QStringList found;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text))
        found.append(match.captured());
    found.sort();
    found.removeDuplicates();
    return found;
}

// The context belongs to the identity, because the same source text may need different
// translations in different places: "Add" in a context "Panel" becomes "Panel|Add".
QString key(const Message& message) {
    return message.context + QLatin1Char('|') + message.source;
}

// The path is joined from literals at compile time, so the build has to define DAWNLY_SOURCE_DIR
// as a string literal. A missing folder gives an empty list, which everySourceTextIsTranslated()
// reports as a failure.
QStringList translationFiles() {
    QStringList files;
    const QDir folder(QStringLiteral(DAWNLY_SOURCE_DIR "/translations"));
    for (const QString& name : folder.entryList({QStringLiteral("dawnly_*.ts")}, QDir::Files))
        files.append(folder.filePath(name));
    return files;
}

} // namespace

// Dawnly's translations: complete for the sources, faithful to their placeholders, and chosen by the
// session's language settings in the real program.
class tst_TQTranslations : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everySourceTextIsTranslated();
    void translationsKeepThePlaceholders();
    // Qt Test runs the slot of the same name once for each row that this one adds, and does not
    // count the _data slot as a test.
    void commandLineFollowsTheSession_data();
    void commandLineFollowsTheSession();
    void usageLinesSpeakGerman_data();
    void usageLinesSpeakGerman();
    void commandOutputsSpeakGerman_data();
    void commandOutputsSpeakGerman();
    void windowTitleFollowsTheSession();
};

// Looks up every text of the present sources in every translation file. Because the texts come
// from a new extraction, one that was added to the sources fails here even when no .ts file knows
// of it yet.
void tst_TQTranslations::everySourceTextIsTranslated() {
    const QStringList files = translationFiles();
    QVERIFY2(!files.isEmpty(), "no translations in translations/");
    // lupdate merges into a .ts file that already exists. A path in a new folder makes the result
    // hold the present sources only, and the folder is deleted with this object.
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString extracted = scratch.filePath(QStringLiteral("sources.ts"));
    QProcess lupdate;
    // With both channels merged, one readAll() catches the warnings looked for below as well as
    // the text for a failure message.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    // The names after -ts are files to write, so the folder to scan has to stand before it and the
    // target behind it.
    lupdate.start(QStringLiteral(DAWNLY_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("-extensions"), QStringLiteral("cpp,h,ui"),
                   QStringLiteral(DAWNLY_SOURCE_DIR "/src"), QStringLiteral("-ts"), extracted});
    // This also fails when lupdate could not be started at all.
    QVERIFY(lupdate.waitForFinished(60000));
    const QByteArray said = lupdate.readAll();
    QVERIFY2(lupdate.exitCode() == 0, said.constData());
    // A tr() outside a class is dropped with this warning: its text would never be translated.
    QVERIFY2(!said.contains("cannot be called without context"), said.constData());
    const QList<Message> sources = readMessages(extracted);
    // An empty extraction would leave nothing to miss, and the loop below would pass without
    // having tested anything.
    QVERIFY2(sources.size() > 100, "lupdate found almost no texts in the sources");

    for (const QString& file : files) {
        QHash<QString, Message> translated;
        for (const Message& message : readMessages(file))
            translated.insert(key(message), message);
        QStringList missing;
        for (const Message& source : sources) {
            // A key that the file lacks gives a default Message, whose finished is false, so
            // absent and unfinished texts end up in the same list.
            const Message found = translated.value(key(source));
            // none_of() is true for an empty list, so a translation without forms needs the
            // separate test. The forms {"%n Tage", ""} fail as well, since one of them is empty.
            const bool done = found.finished && !found.translations.isEmpty() &&
                              std::none_of(found.translations.cbegin(), found.translations.cend(),
                                           [](const QString& form) { return form.isEmpty(); });
            if (!done)
                missing.append(key(source));
        }
        // All missing texts of a file are told at once. The failure leaves the slot, so the files
        // after this one are not examined in that run.
        QVERIFY2(missing.isEmpty(), qPrintable(QFileInfo(file).fileName() +
                                               QStringLiteral(" lacks (run the dawnly_lupdate target, then "
                                                              "translate):\n") +
                                               missing.join(QLatin1Char('\n'))));
    }
}

// Compares each form with the source text next to it in the same file and needs no extraction.
// Unfinished messages are held to the same rule; one without forms passes, since completeness is
// tested by everySourceTextIsTranslated().
void tst_TQTranslations::translationsKeepThePlaceholders() {
    for (const QString& file : translationFiles()) {
        QStringList wrong;
        for (const Message& message : readMessages(file)) {
            const QStringList wanted = placeholders(message.source);
            for (const QString& form : message.translations) {
                // The rule holds for each plural form by itself: for the source "%n day(s)" the
                // form "%n Tage" agrees, but "Ein Tag" is listed, because it drops %n.
                if (placeholders(form) != wanted)
                    wrong.append(key(message) + QStringLiteral(" → ") + form);
            }
        }
        QVERIFY2(wrong.isEmpty(),
                 qPrintable(QFileInfo(file).fileName() + QStringLiteral(" changes placeholders:\n") +
                            wrong.join(QLatin1Char('\n'))));
    }
}

void tst_TQTranslations::usageLinesSpeakGerman_data() {
    QTest::addColumn<QString>("command");
    for (const char* command : {"add", "remove", "item", "release", "ignore", "unignore", "system",
                                "conditions", "import", "export", "extension", "help"})
        QTest::newRow(command) << QString::fromLatin1(command);
}

// The placeholders of a usage line are words the user reads too.
void tst_TQTranslations::usageLinesSpeakGerman() {
    QFETCH(QString, command);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    // LC_ALL takes precedence over LANG, so one inherited from the machine would overrule the
    // German set above.
    env.remove(QStringLiteral("LC_ALL"));
    QProcess dawnly;
    dawnly.setProcessEnvironment(env);
    dawnly.start(QStringLiteral(DAWNLY_EXECUTABLE), {command, QStringLiteral("--help")});
    QVERIFY(dawnly.waitForFinished(30000));
    QCOMPARE(dawnly.exitCode(), 0);
    // Cuts the output at the first line break and keeps the usage line. The rest of the help is
    // covered by commandOutputsSpeakGerman().
    const QString usage = QString::fromUtf8(dawnly.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0);
    QVERIFY2(usage.startsWith(QStringLiteral("Aufruf: dawnly ")), qPrintable(usage));
    // The match is case-sensitive and takes whole words, so the command "item" in the same line is
    // no hit, while the placeholder "ITEM" is.
    static const QRegularExpression english(QStringLiteral("\\b(PATH|ITEM|FILE|COMMAND|OPTIONS)\\b"));
    QVERIFY2(!english.match(usage).hasMatch(), qPrintable(usage));
}

void tst_TQTranslations::commandOutputsSpeakGerman_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")};
    for (const char* command :
         {"run", "check", "log", "list", "add", "remove", "item", "conditions", "release", "ignore",
          "unignore", "system", "export", "import", "enable", "disable", "extension", "help"})
        QTest::newRow(qPrintable(QStringLiteral("%1 --help").arg(QLatin1String(command))))
            << QStringList{QString::fromLatin1(command), QStringLiteral("--help")};
    // From here on the rows run the commands themselves. Item 1 is the script that the test adds
    // before its first row; the rows with names such as nosuch, Nirgends or /nirgends/da.sh are
    // there to draw error messages.
    QTest::newRow("list") << QStringList{QStringLiteral("list")};
    QTest::newRow("list --ignored") << QStringList{QStringLiteral("list"), QStringLiteral("--ignored")};
    QTest::newRow("check") << QStringList{QStringLiteral("check")};
    QTest::newRow("conditions") << QStringList{QStringLiteral("conditions")};
    QTest::newRow("item") << QStringList{QStringLiteral("item"), QStringLiteral("1")};
    QTest::newRow("system") << QStringList{QStringLiteral("system")};
    QTest::newRow("unknown command") << QStringList{QStringLiteral("nosuch")};
    QTest::newRow("no such item") << QStringList{QStringLiteral("item"), QStringLiteral("9")};
    QTest::newRow("no such condition")
        << QStringList{QStringLiteral("conditions"), QStringLiteral("delete"), QStringLiteral("Nirgends")};
    QTest::newRow("bad option") << QStringList{QStringLiteral("list"), QStringLiteral("--nosuch")};
    QTest::newRow("missing file") << QStringList{QStringLiteral("add"), QStringLiteral("/nirgends/da.sh")};
}

// Everything the commands write for a person, their help, their listings and their errors, in German:
// a word that only the English sources use gives an untranslated text away.
void tst_TQTranslations::commandOutputsSpeakGerman() {
    QFETCH(QStringList, arguments);
    // The days and types of a schedule as --schedule and --key take them are the commands' own words, typed
    // as shown whatever the language.
    const TQEnglishWords english(
        QStringLiteral(DAWNLY_SOURCE_DIR "/translations/dawnly_de.ts"),
        {QStringLiteral("Dawnly"),   QStringLiteral("Alt"),    QStringLiteral("Ctrl"),
         QStringLiteral("Shift"),    QStringLiteral("Super"),  QStringLiteral("mon"),
         QStringLiteral("tue"),      QStringLiteral("wed"),    QStringLiteral("thu"),
         QStringLiteral("fri"),      QStringLiteral("sat"),    QStringLiteral("sun"),
         QStringLiteral("every"),    QStringLiteral("day"),    QStringLiteral("ctrl"),
         QStringLiteral("alt"),      QStringLiteral("shift"),  QStringLiteral("super"),
         QStringLiteral("online"),   QStringLiteral("nosuch"), QStringLiteral("Nirgends"),
         QStringLiteral("Sicherung")});
    QVERIFY(english.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    env.remove(QStringLiteral("LC_ALL"));
    // Joins both channels, so that errors are examined like listings. The exit code is left aside,
    // because rows such as "nosuch" ask for an error. A program that does not start gives an empty
    // text, which the check on the output below catches.
    const auto run = [&env](const QStringList& words) {
        QProcess dawnly;
        dawnly.setProcessEnvironment(env);
        dawnly.start(QStringLiteral(DAWNLY_EXECUTABLE), words);
        dawnly.waitForFinished(30000);
        return QString::fromUtf8(dawnly.readAllStandardOutput() + dawnly.readAllStandardError());
    };
    // One item to list, check and describe.
    const QString script = TQTestFiles::root() + QStringLiteral("/Sicherung.sh");
    // The slot runs once per row in the same folder, so the script's presence shows that an
    // earlier row has already added the item; a second add is left out.
    if (!QFile::exists(script)) {
        QVERIFY(TQTestFiles::writeFile(script, "#!/bin/sh\n"));
        QVERIFY(QFile::setPermissions(script, QFile::permissions(script) | QFileDevice::ExeOwner));
        run({QStringLiteral("add"), script});
    }
    const QString output = run(arguments);
    QVERIFY2(!output.trimmed().isEmpty(), "the command wrote nothing");
    // A command's name and the choices of a usage line are typed as written, in every language: "dawnly
    // item", the first column of the list of commands, "add|rename".
    static const QRegularExpression syntax(QStringLiteral("dawnly [a-z]+|^  [a-z]+(?=  )|\\S*\\|\\S*"));
    QStringList untranslated;
    // The ^ in the pattern means the start of the text, not of each line, so the output has to be
    // split before the pattern is applied.
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        // remove() works in place, so it gets a copy and the report can show the full line.
        // "Aufruf: dawnly conditions add|rename NAME" loses "dawnly conditions" and "add|rename",
        // and only "Aufruf:" and "NAME" are looked up.
        if (const QStringList words = english.wordsIn(QString(line).remove(syntax)); !words.isEmpty())
            untranslated.append(line + QStringLiteral("  [") + words.join(QLatin1Char(' ')) +
                                QLatin1Char(']'));
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
}

void tst_TQTranslations::commandLineFollowsTheSession_data() {
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("expected");
    const QString german = QStringLiteral("Aufruf: dawnly");
    const QString english = QStringLiteral("Usage: dawnly");
    // GNU gettext ignores LANGUAGE when the locale is C; Dawnly is expected to follow it even
    // there.
    QTest::newRow("LANGUAGE=de over LANG=C")
        << QStringList{QStringLiteral("LANGUAGE=de"), QStringLiteral("LANG=C")} << german;
    QTest::newRow("LANG=de_DE") << QStringList{QStringLiteral("LANG=de_DE.UTF-8")} << german;
    QTest::newRow("LC_ALL over LANG")
        << QStringList{QStringLiteral("LC_ALL=de_AT.UTF-8"), QStringLiteral("LANG=en_US.UTF-8")} << german;
    QTest::newRow("first language Dawnly speaks")
        << QStringList{QStringLiteral("LANGUAGE=ja:de"), QStringLiteral("LANG=C.UTF-8")} << german;
    // English is the language of the source texts, so en_GB has to end the search. A lookup that
    // passed over it would go on to de and print German.
    QTest::newRow("English before German")
        << QStringList{QStringLiteral("LANGUAGE=en_GB:de"), QStringLiteral("LANG=de_DE.UTF-8")} << english;
    QTest::newRow("LANG=en_US") << QStringList{QStringLiteral("LANG=en_US.UTF-8")} << english;
    QTest::newRow("LANG=C") << QStringList{QStringLiteral("LANG=C")} << english;
}

void tst_TQTranslations::commandLineFollowsTheSession() {
    QFETCH(QStringList, environment);
    QFETCH(QString, expected);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Each of these can choose the language. One left from the machine could overrule the row, as
    // LC_ALL would in a row that sets only LANG.
    for (const QString& name : {QStringLiteral("LANGUAGE"), QStringLiteral("LC_ALL"),
                                QStringLiteral("LC_MESSAGES"), QStringLiteral("LANG")})
        env.remove(name);
    // The name is the part before the first equal sign and the value everything after it:
    // "LANGUAGE=ja:de" sets LANGUAGE to "ja:de".
    for (const QString& setting : environment)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    // The program's own help and that of a command both have to begin in the row's language.
    for (const QStringList& arguments : {QStringList{QStringLiteral("--help")},
                                         QStringList{QStringLiteral("list"), QStringLiteral("--help")}}) {
        QProcess dawnly;
        dawnly.setProcessEnvironment(env);
        dawnly.start(QStringLiteral(DAWNLY_EXECUTABLE), arguments);
        QVERIFY(dawnly.waitForFinished(30000));
        const QString out = QString::fromUtf8(dawnly.readAllStandardOutput());
        QCOMPARE(dawnly.exitCode(), 0);
        QVERIFY2(out.startsWith(expected), qPrintable(out));
    }
}

void tst_TQTranslations::windowTitleFollowsTheSession() {
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("needs the X server of run-isolated --wm");
    // The settings and the entry go into the home folder of the process, and opening for writing
    // replaces an existing Dawnly.conf, so this test wants a home folder of its own.
    const QString home = QDir::homePath();
    QVERIFY(QDir().mkpath(home + QStringLiteral("/.config/Dawnly")));
    QVERIFY(QDir().mkpath(home + QStringLiteral("/.config/autostart")));
    QFile settings(home + QStringLiteral("/.config/Dawnly/Dawnly.conf"));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write(
        "[General]\nEnableDawnly=true\nSkipWelcomeDialog=true\nPerformItemsExecuteAtStartup=false\n"
        "StartupCloseAfterExecution=false\n");
    // Closing writes the buffered text out; the program started below could otherwise find an
    // empty file.
    settings.close();
    // A new entry of another program: the autostart items panel opens by itself to ask about it.
    QFile entry(home + QStringLiteral("/.config/autostart/sync-client.desktop"));
    QVERIFY(entry.open(QIODevice::WriteOnly));
    entry.write("[Desktop Entry]\nType=Application\nName=Sync Client\nExec=true\n");
    entry.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("LC_ALL"));
    // This locale names no language, so German can only come from LANGUAGE.
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
    QProcess dawnly;
    dawnly.setProcessEnvironment(env);
    // The program's error messages go straight to the test's own error output, where they help to
    // explain a timeout.
    dawnly.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    dawnly.start(QStringLiteral(DAWNLY_EXECUTABLE), QStringList());
    QVERIFY(dawnly.waitForStarted());
    // The window opens some time after the process has started, so the titles are read again and
    // again until the German one is there or 30 seconds are over.
    QTRY_VERIFY2_WITH_TIMEOUT(TQWindowList::allTitles().contains(QStringLiteral("Autostart-Einträge")),
                              qPrintable(TQWindowList::allTitles().join(QStringLiteral(", "))), 30000);
    QVERIFY(!TQWindowList::allTitles().contains(QStringLiteral("Autostart Items")));
    ::kill(pid_t(dawnly.processId()), SIGTERM);
    // The program would stay open, hence the signal above. When an earlier check has left the
    // slot, the destructor of QProcess kills the program instead.
    QVERIFY(dawnly.waitForFinished(10000));
}

// The programs under test run as processes of their own, so this one needs no GUI application, and
// the command line tests work without a display.
QTEST_GUILESS_MAIN(tst_TQTranslations)
#include "tst_TQTranslations.moc"
