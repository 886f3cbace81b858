// SPDX-License-Identifier: GPL-3.0-or-later
#include <gio/gdesktopappinfo.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTest>

#include "support/TQTestFiles.h"
#include "system/desktopentry/TQDesktopEntry.h"

// Checks how desktop entries are written, read back, judged and refused. Most checks take bytes or
// argument lists through TQDesktopEntry and back: execLine quotes, setString and toData write,
// fromData parses and execArguments unquotes. Two checks bring in GLib as a second reader, once by
// launching a written entry and once by picking a translation. Slots with a _data twin run once
// per row of the table that twin fills. Rows share the test's root folder and the process
// environment, so a row that leaves a file or variable behind can affect the next one.
class tst_TQDesktopEntry : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs the two slots by name: the one ending in _data fills the table first, then its
    // namesake runs once for each row. Renaming one without the other breaks the pair.
    void execLineFollowsTheQuotingRules_data();
    void execLineFollowsTheQuotingRules();
    void launchingTheWrittenEntryPassesExactlyTheArguments_data();
    void launchingTheWrittenEntryPassesExactlyTheArguments();
    void splitExecLineReadsTheOneLineForm_data();
    void splitExecLineReadsTheOneLineForm();
    void launchExtensionIsReadBackOnlyAsWritten_data();
    void launchExtensionIsReadBackOnlyAsWritten();
    void validity_data();
    void validity();
    void invalidityReasonNamesTheFault_data();
    void invalidityReasonNamesTheFault();
    void readingRefusesWhatIsNotASmallRegularFile_data();
    void readingRefusesWhatIsNotASmallRegularFile();
    void rewriteKeepsCommentsTranslationsAndOtherGroups();
    void localizedStringFollowsTheLanguageList_data();
    void localizedStringFollowsTheLanguageList();
};

void tst_TQDesktopEntry::execLineFollowsTheQuotingRules_data() {
    // The first column is the argument list as a program would receive it, the second is the
    // complete line expected in the file's bytes.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("plain") << QStringList{QStringLiteral("/usr/bin/app"), QStringLiteral("--flag")}
                           << QByteArray("Exec=/usr/bin/app --flag");
    QTest::newRow("worked example")
        << QStringList{QStringLiteral("/home/u/My Apps/it's \"x\"/a$b\\c%d"),
                       QStringLiteral("--name=50% off")}
        << QByteArray(R"(Exec="/home/u/My Apps/it's \\"x\\"/a\\$b\\\\c%%d" "--name=50%% off")");
    // Doubling the percent sign does not depend on quoting: /opt/100% becomes /opt/100%% and stays
    // bare.
    QTest::newRow("percent without reserved character")
        << QStringList{QStringLiteral("/opt/100%")} << QByteArray("Exec=/opt/100%%");
    // An empty argument has to be written as a pair of quotes, otherwise it would vanish between
    // the spaces and the list would come back one shorter.
    QTest::newRow("backtick and empty argument")
        << QStringList{QStringLiteral("/a`b"), QString()} << QByteArray(R"(Exec="/a\\`b" "")");
    // The newline becomes backslash and n with a single backslash, since it is escaped by the key
    // file layer alone. Written raw, it would end the Exec line in the middle of the argument.
    QTest::newRow("newline") << QStringList{QStringLiteral("/a\nb")} << QByteArray(R"(Exec="/a\nb")");
}

void tst_TQDesktopEntry::execLineFollowsTheQuotingRules() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, line);
    TQDesktopEntry entry = TQDesktopEntry::create();
    // The value passed to setString carries only the quoting layer; the backslashes are doubled on
    // the way to the file's bytes, which is why the comparison is made on toData and not on
    // execLine.
    entry.setString(QStringLiteral("Exec"), TQDesktopEntry::execLine(arguments));
    const QByteArray data = entry.toData();
    // Splitting at newlines makes this match a whole line, so extra text before or after the
    // expected line fails too, while the line's place in the entry does not matter.
    QVERIFY2(data.split('\n').contains(line), data.constData());

    const std::optional<TQDesktopEntry> parsed = TQDesktopEntry::fromData(data);
    QVERIFY(parsed);
    // Reading has to undo both layers and the doubled percent signs, giving the list that was put
    // in.
    QCOMPARE(parsed->execArguments(), arguments);
}

void tst_TQDesktopEntry::launchingTheWrittenEntryPassesExactlyTheArguments_data() {
    // The folder's name becomes part of the program's path, so its odd characters are tested in
    // the first argument of Exec, the one that is run; the extra arguments follow it.
    QTest::addColumn<QString>("folderName");
    QTest::addColumn<QStringList>("extraArguments");
    // A "%" in the program's own path is handled by whoever writes the entry (through env).
    QTest::newRow("quotes, dollar, backslash")
        << QStringLiteral("My Apps/it's \"x\"/a$b\\c") << QStringList{QStringLiteral("--name=50% off")};
    // Were the line passed through a shell, $HOME and `id` would be replaced and the semicolon and
    // pipe would split the command. The recorder must see them letter for letter.
    QTest::newRow("shell characters") << QStringLiteral("a;b|c&d>e<f~g*h?i#j(k)l`m")
                                      << QStringList{QStringLiteral("$HOME"), QStringLiteral("`id`")};
}

// GLib's own launcher is the reader that matters: what it runs must be exactly what was written.
void tst_TQDesktopEntry::launchingTheWrittenEntryPassesExactlyTheArguments() {
    QFETCH(QString, folderName);
    QFETCH(QStringList, extraArguments);
    const QString root = TQTestFiles::root();
    const QString program = root + QStringLiteral("/programs/") + folderName + QStringLiteral("/record");
    const QString output = root + QStringLiteral("/arguments.out");
    // The rows share this output path. A file left by the row before would satisfy the wait for
    // its existence at once and be compared with the wrong arguments.
    QFile::remove(output);
    // The recorder prints its own path and its arguments one to a line. It writes to a temporary
    // name and then renames it, so once the output exists it is complete and the polling test
    // cannot read half of it.
    QVERIFY(TQTestFiles::writeFile(program, "#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" > \"$RECORD_TO.tmp\"\n"
                                            "mv \"$RECORD_TO.tmp\" \"$RECORD_TO\"\n"));
    // The script is started directly through its #! line, which needs the owner's execute bit.
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // Set before the launch because the recorder learns where to write from the environment it
    // inherits from this process.
    qputenv("RECORD_TO", QFile::encodeName(output));

    const QStringList arguments = QStringList{program} + extraArguments;
    TQDesktopEntry entry = TQDesktopEntry::create();
    entry.setString(QStringLiteral("Type"), QStringLiteral("Application"));
    entry.setString(QStringLiteral("Name"), QStringLiteral("Recorder"));
    entry.setString(QStringLiteral("Exec"), TQDesktopEntry::execLine(arguments));
    const QString entryPath = root + QStringLiteral("/recorder.desktop");
    QVERIFY(TQTestFiles::writeFile(entryPath, entry.toData()));

    // GLib returns a new reference that this test has to release, or null when it cannot make an
    // application of the entry.
    GDesktopAppInfo* info = g_desktop_app_info_new_from_filename(QFile::encodeName(entryPath).constData());
    QVERIFY(info);
    GError* error = nullptr;
    // Neither files nor a launch context are passed, so what the program receives comes from the
    // Exec line alone.
    const gboolean launched = g_app_info_launch(G_APP_INFO(info), nullptr, nullptr, &error);
    // The text is copied out before g_clear_error frees the error that holds it.
    const QString message = error ? QString::fromUtf8(error->message) : QString();
    g_clear_error(&error);
    // Released before the check below, since a failing QVERIFY2 returns from the function at once.
    g_object_unref(info);
    QVERIFY2(launched, qPrintable(message));

    // The launch returns as soon as the process is started, without waiting for it to finish, so
    // the output is polled for.
    QTRY_VERIFY(QFile::exists(output));
    const QString recorded = QString::fromUtf8(TQTestFiles::readFile(output));
    // printf repeats its format for each argument, so each one ends in a newline, the last
    // included. With one extra argument the expected text is the program's path, a newline,
    // --name=50% off and another newline.
    QCOMPARE(recorded, arguments.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

void tst_TQDesktopEntry::splitExecLineReadsTheOneLineForm_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QStringList>("arguments");
    // An empty line is readable and yields no arguments, which is a different result from a line
    // that cannot be read.
    QTest::newRow("empty") << QString() << true << QStringList();
    QTest::newRow("blank") << QStringLiteral("  \t ") << true << QStringList();
    // Double quotes, single quotes and a backslash before a space each keep a space inside an
    // argument, so this line gives four arguments and not seven.
    QTest::newRow("quoted") << QStringLiteral("--a \"b c\" 'd e' f\\ g") << true
                            << QStringList{QStringLiteral("--a"), QStringLiteral("b c"),
                                           QStringLiteral("d e"), QStringLiteral("f g")};
    // Without the C++ escaping the line is "\"\$\`\\", a single quoted argument. Each backslash
    // protects the character after it, leaving four characters: a double quote, a dollar sign, a
    // backtick and a backslash.
    QTest::newRow("escapes in double quotes")
        << QStringLiteral("\"\\\"\\$\\`\\\\\"") << true << QStringList{QStringLiteral("\"$`\\")};
    // A doubled percent sign becomes one, while the %s stays as it is and is neither expanded nor
    // dropped.
    QTest::newRow("percent") << QStringLiteral("100%% %s") << true
                             << QStringList{QStringLiteral("100%"), QStringLiteral("%s")};
    QTest::newRow("unclosed quote") << QStringLiteral("\"open") << false << QStringList();
}

void tst_TQDesktopEntry::splitExecLineReadsTheOneLineForm() {
    QFETCH(QString, line);
    QFETCH(bool, readable);
    QFETCH(QStringList, arguments);
    QString error;
    const std::optional<QStringList> split = TQDesktopEntry::splitExecLine(line, &error);
    QCOMPARE(split.has_value(), readable);
    // A line that cannot be read must come with an explanation, and there are no arguments to
    // compare after that.
    if (!readable) {
        QVERIFY(!error.isEmpty());
        return;
    }
    QCOMPARE(*split, arguments);
    // The line written back for them reads the same.
    QCOMPARE(TQDesktopEntry::splitExecLine(TQDesktopEntry::execLine(arguments)), split);
}

void tst_TQDesktopEntry::launchExtensionIsReadBackOnlyAsWritten_data() {
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("folder");
    // The edit is a new Exec value set after the entry was extended, as if somebody had changed
    // the file; empty means that nobody did.
    QTest::addColumn<QByteArray>("edit");
    QTest::addColumn<bool>("readBack");
    // The %U belongs to the entry's own command and has to be there again once the extension is
    // taken away.
    const QByteArray plain = "[Desktop Entry]\nType=Application\nName=A\nExec=prog --x %U\n";
    // This command already starts with env and the entry has its own Path, so both must be told
    // apart from what the extension adds.
    const QByteArray withEnv = "[Desktop Entry]\nType=Application\nName=A\nExec=env A=1 prog\nPath=/srv\n";
    const QStringList arguments{QStringLiteral("a b"), QStringLiteral("50%"), QStringLiteral("$X")};
    // The values hold a space, a percent sign, a dollar sign and double quotes, so a slip in the
    // quoting on either way would show.
    const QStringList environment{QStringLiteral("GDK_BACKEND=x11"), QStringLiteral("Q=\"q\" r")};
    QTest::newRow("all three") << plain << arguments << environment << QStringLiteral("/tmp") << QByteArray()
                               << true;
    QTest::newRow("an entry with env of its own")
        << withEnv << arguments << environment << QString() << QByteArray() << true;
    QTest::newRow("arguments only") << plain << arguments << QStringList() << QString() << QByteArray()
                                    << true;
    // Once Exec no longer reads as the extension left it, the stored options do not describe the
    // command any more and must not be reported.
    QTest::newRow("Exec edited since")
        << plain << arguments << environment << QString() << QByteArray("prog --other") << false;
    // Extending with nothing leaves no extension, so reading back gives no options at all instead
    // of an empty set.
    QTest::newRow("nothing") << plain << QStringList() << QStringList() << QString() << QByteArray() << false;
}

void tst_TQDesktopEntry::launchExtensionIsReadBackOnlyAsWritten() {
    QFETCH(QByteArray, entry);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(QString, folder);
    QFETCH(QByteArray, edit);
    QFETCH(bool, readBack);
    std::optional<TQDesktopEntry> parsed = TQDesktopEntry::fromData(entry);
    QVERIFY(parsed);
    // Taken before the entry is extended, because extendForLaunch changes it in place and these
    // are the values to be restored at the end.
    const std::optional<QStringList> own = parsed->execArguments();
    const QString ownPath = parsed->string(QStringLiteral("Path")).value_or(QString());
    parsed->extendForLaunch({arguments, environment, folder});
    QVERIFY(parsed->isValidApplication());
    std::optional<QStringList> exec = parsed->execArguments();
    QVERIFY(exec);
    // The variables go in front, after env. With the two variables used here the first three
    // arguments are env, GDK_BACKEND=x11 and the Q assignment.
    if (!environment.isEmpty())
        QCOMPARE(exec->mid(0, environment.size() + 1), QStringList{QStringLiteral("env")} + environment);
    // The added arguments end the command whatever stands before them. With three of them the last
    // three are compared, with none the comparison is of two empty lists.
    QCOMPARE(exec->mid(exec->size() - arguments.size()), arguments);
    // A folder overrides the entry's Path; without one the entry's own Path stays, or stays
    // absent.
    QCOMPARE(parsed->string(QStringLiteral("Path")).value_or(QString()), folder.isEmpty() ? ownPath : folder);
    if (!edit.isEmpty())
        parsed->setString(QStringLiteral("Exec"), QString::fromUtf8(edit));
    // Through the file's bytes, as the next reading sees it.
    std::optional<TQDesktopEntry> reread = TQDesktopEntry::fromData(parsed->toData());
    // The options come from the reparsed entry, so they are recovered from the written keys alone
    // and not from anything remembered in memory.
    const std::optional<TQLaunchOptions> options = reread->launchExtension();
    QCOMPARE(options.has_value(), readBack);
    if (readBack) {
        QCOMPARE(options->arguments, arguments);
        QCOMPARE(options->environment, environment);
        QCOMPARE(options->workingFolder, folder);
    }
    // No options give the entry back its own Exec and Path.
    if (edit.isEmpty()) {
        // Extending with empty options is how an extension is removed. It is skipped for an edited
        // entry, whose Exec is by then the edited one and not the one saved above.
        reread->extendForLaunch({});
        QCOMPARE(reread->execArguments(), own);
        QCOMPARE(reread->string(QStringLiteral("Path")).value_or(QString()), ownPath);
        // The key that the extension uses must go as well, or the entry would still look extended.
        QVERIFY(!reread->hasKey(TQDesktopEntry::BaseExecKey));
    }
}

void tst_TQDesktopEntry::validity_data() {
    QTest::addColumn<QByteArray>("content");
    // Parsing and validity are separate results: an entry can be read without trouble and still be
    // no application that may be run.
    QTest::addColumn<bool>("parses");
    QTest::addColumn<bool>("valid");
    // There is no Exec in the common head, so each row adds the line that decides its result.
    const QByteArray head = "[Desktop Entry]\nType=Application\nName=x\n";
    QTest::newRow("minimal") << head + "Exec=true\n" << true << true;
    // The escaped semicolon is legal in a list such as Keywords, so the check for bad escapes must
    // let it pass.
    QTest::newRow("list escape in a list key") << head + "Exec=true\nKeywords=a\\;b;c;\n" << true << true;
    // A file without any group, even an empty one, still parses; it merely is no valid
    // application.
    QTest::newRow("no group") << QByteArray("# only a comment\n") << true << false;
    QTest::newRow("empty") << QByteArray() << true << false;
    QTest::newRow("garbage") << QByteArray("\x01\x02\xff garbage\n") << false << false;
    // The length is given because a QByteArray made from a plain C string would end at the NUL,
    // and the row would no longer contain one.
    QTest::newRow("embedded NUL") << head + QByteArray("Exec=true\0Exec=rm\n", 19) << false << false;
    QTest::newRow("type link") << QByteArray("[Desktop Entry]\nType=Link\nURL=http://x\nExec=true\n") << true
                               << false;
    QTest::newRow("no exec") << head << true << false;
    QTest::newRow("empty exec") << head + "Exec=\n" << true << false;
    QTest::newRow("unbalanced quote") << head + "Exec=\"true\n" << true << false;
    QTest::newRow("repeated exec") << head + "Exec=true\nExec=false\n" << true << false;
    QTest::newRow("repeated with spaces") << head + "Exec=true\nExec = false\n" << true << false;
    // A second header of the same name continues the same group, so its Exec repeats the first.
    QTest::newRow("repeated over a second header") << head + "Exec=true\n[Desktop Entry]\nExec=false\n"
                                                   << true << false;
    // Repeats are counted only within the main group; those of an action do not make the
    // application invalid.
    QTest::newRow("repeated in another group is fine to read")
        << head + "Exec=true\n[Desktop Action a]\nExec=1\nExec=2\n"
        << true << true;
    QTest::newRow("invalid escape in exec") << head + "Exec=tr\\que\n" << true << false;
    // A bad escape makes the entry invalid in whichever main group key it stands, here in Comment,
    // which plays no part in launching.
    QTest::newRow("invalid escape elsewhere") << head + "Exec=true\nComment=a\\qb\n" << true << false;
    // Booleans are case-sensitive: True is not accepted in place of true.
    QTest::newRow("Hidden=True") << head + "Exec=true\nHidden=True\n" << true << false;
    QTest::newRow("Hidden=false") << head + "Exec=true\nHidden=false\n" << true << true;
    // A carriage return right before the newline is part of the line ending. This entry has no
    // Name either, so a missing Name does not make it invalid.
    QTest::newRow("carriage returns ending the lines")
        << QByteArray("[Desktop Entry]\r\nType=Application\r\nExec=true\r\n") << true << true;
    // Without a newline after it the carriage return belongs to the value, which makes the entry
    // invalid.
    QTest::newRow("carriage return ending the file") << head + "Exec=true\r" << true << false;
    QTest::newRow("carriage returns within a value") << head + "Exec=true\r\r\nComment=a\rb\n"
                                                     << true << false;
    // Bytes that are not UTF-8 in Name spoil only the name, not the entry's use as an application.
    QTest::newRow("invalid UTF-8 name is only a name")
        << QByteArray("[Desktop Entry]\nType=Application\nName=\xff\nExec=true\n") << true << true;
}

void tst_TQDesktopEntry::validity() {
    QFETCH(QByteArray, content);
    QFETCH(bool, parses);
    QFETCH(bool, valid);
    int status = 0;
    const std::optional<TQDesktopEntry> entry = TQDesktopEntry::fromData(content, &status);
    QCOMPARE(bool(entry), parses);
    if (!entry) {
        // A refusal to parse is reported through the status, which started as 0 and must now be
        // EINVAL.
        QCOMPARE(status, EINVAL);
        return;
    }
    QCOMPARE(entry->isValidApplication(), valid);
}

void tst_TQDesktopEntry::invalidityReasonNamesTheFault_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    const QByteArray head = "[Desktop Entry]\nType=Application\nName=x\n";
    // An empty reason stands for an entry without fault.
    QTest::newRow("valid") << head + "Exec=true\n" << QString();
    QTest::newRow("no group") << QByteArray("# only a comment\n") << "no [Desktop Entry] group";
    QTest::newRow("repeated exec") << head + "Exec=true\nExec=false\n"
                                   << "key Exec repeated";
    // The spaces around the equals sign are not part of the key, so this Name repeats the one in
    // the head.
    QTest::newRow("repeated with spaces") << head + "Exec=true\nName = y\n"
                                          << "key Name repeated";
    QTest::newRow("stray carriage return") << head + "Exec=true\r"
                                           << "a carriage return inside a line";
    QTest::newRow("invalid escape") << head + "Exec=true\nComment=a\\qb\n"
                                    << "an invalid escape in key Comment";
    QTest::newRow("type link") << QByteArray("[Desktop Entry]\nType=Link\nExec=true\n")
                               << "Type is not Application";
    QTest::newRow("no exec") << head << "no Exec line";
    QTest::newRow("unbalanced quote") << head + "Exec=\"true\n"
                                      << "an Exec line that does not parse";
    QTest::newRow("Hidden=True") << head + "Exec=true\nHidden=True\n"
                                 << "Hidden is neither true nor false";
}

void tst_TQDesktopEntry::invalidityReasonNamesTheFault() {
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    const std::optional<TQDesktopEntry> entry = TQDesktopEntry::fromData(content);
    QVERIFY(entry);
    // No reason at all is turned into an empty string here so that it can be compared with the
    // valid row's.
    QCOMPARE(entry->invalidityReason().value_or(QString()), reason);
    // Both methods must agree: an entry is valid exactly when no reason is given.
    QCOMPARE(entry->isValidApplication(), reason.isEmpty());
}

void tst_TQDesktopEntry::readingRefusesWhatIsNotASmallRegularFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("status");
    // The limit itself is still allowed; one byte more gives EFBIG.
    QTest::newRow("largest allowed") << QStringLiteral("64k") << 0;
    QTest::newRow("one byte too large") << QStringLiteral("64k+1") << int(EFBIG);
    // Opening a FIFO that has no writer normally blocks, so a reader that does not guard against
    // it would hang here instead of failing.
    QTest::newRow("fifo") << QStringLiteral("fifo") << int(EINVAL);
    // /dev/zero never reaches an end, so it has to be refused for its type and not for its length.
    QTest::newRow("device") << QStringLiteral("device") << int(EINVAL);
    QTest::newRow("directory") << QStringLiteral("directory") << int(EISDIR);
    QTest::newRow("missing") << QStringLiteral("missing") << int(ENOENT);
    // A file whose size shows only once it is read, as the kernel's own files.
    QTest::newRow("size unknown before reading") << QStringLiteral("proc") << 0;
}

void tst_TQDesktopEntry::readingRefusesWhatIsNotASmallRegularFile() {
    QFETCH(QString, kind);
    QFETCH(int, status);
    // The kind is part of the path, so the rows do not get in each other's way. Nothing is created
    // for the missing kind, which has no branch below.
    const QString path = TQTestFiles::root() + QStringLiteral("/read-") + kind;
    QByteArray expected;
    if (kind.startsWith(QStringLiteral("64k"))) {
        // A kind ending in 1 adds one byte: 64k gives MaxFileSize bytes, 64k+1 gives MaxFileSize +
        // 1.
        expected = QByteArray(TQDesktopEntry::MaxFileSize + (kind.endsWith(QLatin1Char('1')) ? 1 : 0), 'x');
        QVERIFY(TQTestFiles::writeFile(path, expected));
    } else if (kind == QStringLiteral("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QStringLiteral("device")) {
        QCOMPARE(::symlink("/dev/zero", QFile::encodeName(path).constData()), 0);
    } else if (kind == QStringLiteral("directory")) {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QStringLiteral("proc")) {
        // The kernel reports a size of 0 for this file although it has content, so trusting the
        // size would give empty data. It is this process's own command line, hence the same in
        // both readings.
        QCOMPARE(::symlink("/proc/self/cmdline", QFile::encodeName(path).constData()), 0);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        expected = file.readAll();
        // With nothing expected, a reader that stopped at the reported size would pass unnoticed.
        QVERIFY(!expected.isEmpty());
    }
    int actual = 0;
    const std::optional<QByteArray> data = TQDesktopEntry::readFile(QFile::encodeName(path), &actual);
    QCOMPARE(actual, status);
    // Data is returned exactly when the status is 0.
    QCOMPARE(bool(data), status == 0);
    if (data)
        QCOMPARE(*data, expected);
}

void tst_TQDesktopEntry::rewriteKeepsCommentsTranslationsAndOtherGroups() {
    // The sample mixes comments, a translation, a blank line and a second group with its own Name
    // and Exec, the parts a careless rewrite would lose or reorder.
    const QByteArray original =
        "# Written by hand\n[Desktop Entry]\nType=Application\nName=Clock\nName[de]=Uhr\n"
        "# why it starts\nExec=clock --tray\nHidden=false\n\n[Desktop Action quit]\n"
        "Name=Quit\nExec=clock --quit\n";
    std::optional<TQDesktopEntry> entry = TQDesktopEntry::fromData(original);
    QVERIFY(entry);
    entry->setBoolean(QStringLiteral("Hidden"), true);
    const QByteArray rewritten = entry->toData();
    QByteArray expected = original;
    // The one permitted difference is made in the bytes directly, without using the code under
    // test.
    expected.replace("Hidden=false", "Hidden=true");
    // The key file may add blank lines; every other line stays as it was, in its place.
    auto lines = [](const QByteArray& data) {
        QList<QByteArray> result = data.split('\n');
        result.removeAll(QByteArray());
        return result;
    };
    QCOMPARE(lines(rewritten), lines(expected));
}

void tst_TQDesktopEntry::localizedStringFollowsTheLanguageList_data() {
    QTest::addColumn<QByteArray>("languages");
    // These lines are appended to the main group, so each row decides which names exist.
    QTest::addColumn<QByteArray>("names");
    QTest::addColumn<QString>("expected");
    const QByteArray files = "Name=Files\n";
    QTest::newRow("translated") << QByteArray("de") << files + "Name[de]=Dateien\n"
                                << QStringLiteral("Dateien");
    QTest::newRow("the more specific first")
        << QByteArray("de_AT") << files + "Name[de]=Dateien\nName[de_AT]=Dateien (AT)\n"
        << QStringLiteral("Dateien (AT)");
    // No Name[de_AT] exists, so the country's form falls back to plain de before the untranslated
    // name is considered.
    QTest::newRow("the language of a country") << QByteArray("de_AT") << files + "Name[de]=Dateien\n"
                                               << QStringLiteral("Dateien");
    QTest::newRow("the second language") << QByteArray("fr:de") << files + "Name[de]=Dateien\n"
                                         << QStringLiteral("Dateien");
    QTest::newRow("the first language wins")
        << QByteArray("fr:de") << files + "Name[de]=Dateien\nName[fr]=Fichiers\n"
        << QStringLiteral("Fichiers");
    // French comes first but its bytes are not valid UTF-8, so the search goes on to German and
    // does not stop with a failure.
    QTest::newRow("a translation that is no UTF-8 is passed over")
        << QByteArray("fr:de") << files + "Name[fr]=Fichiers \xff\nName[de]=Dateien\n"
        << QStringLiteral("Dateien");
    // The bad escape does not disqualify the translation: the backslash and q are kept as written
    // and French still wins.
    QTest::newRow("a badly escaped translation still counts")
        << QByteArray("fr:de") << files + "Name[fr]=Fi\\qchiers\nName[de]=Dateien\n"
        << QStringLiteral("Fi\\qchiers");
    QTest::newRow("untranslated") << QByteArray("de") << files + "Name[fr]=Fichiers\n"
                                  << QStringLiteral("Files");
    // An empty translation is a translation too, so the result is an empty string and not Files.
    QTest::newRow("empty translation") << QByteArray("de") << files + "Name[de]=\n" << QStringLiteral("");
    // A translation alone is no name.
    QTest::newRow("no name") << QByteArray("de") << QByteArray("Name[fr]=Fichiers\n") << QStringLiteral("-");
}

// The entry reads the translation the way GKeyFile itself picks it, which is also the oracle here.
void tst_TQDesktopEntry::localizedStringFollowsTheLanguageList() {
    QFETCH(QByteArray, languages);
    QFETCH(QByteArray, names);
    QFETCH(QString, expected);
    // The variable belongs to the whole process, so it is saved here and put back before any
    // comparison that could return early.
    const QByteArray savedLanguage = qgetenv("LANGUAGE");
    qputenv("LANGUAGE", languages);
    const QByteArray data = "[Desktop Entry]\nType=Application\nExec=true\n" + names;
    const std::optional<TQDesktopEntry> entry = TQDesktopEntry::fromData(data);
    QVERIFY(entry);
    const std::optional<QString> name = entry->localizedString(QStringLiteral("Name"));

    GKeyFile* keyFile = g_key_file_new();
    // The flag keeps all translations when the data is loaded; without it GLib may drop those that
    // do not fit the current languages.
    QVERIFY(g_key_file_load_from_data(keyFile, data.constData(), gsize(data.size()),
                                      G_KEY_FILE_KEEP_TRANSLATIONS, nullptr));
    gchar* glibName = g_key_file_get_locale_string(keyFile, "Desktop Entry", "Name", nullptr, nullptr);
    // GLib returns an allocated string, or null when there is no name. It is copied into the
    // optional before being freed.
    const std::optional<QString> oracle =
        glibName ? std::optional(QString::fromUtf8(glibName)) : std::nullopt;
    g_free(glibName);
    g_key_file_unref(keyFile);
    qputenv("LANGUAGE", savedLanguage);

    // Compared with GLib's choice first and then with the written expectation, so a wrong row
    // cannot hide behind two readers that agree.
    QCOMPARE(name, oracle);
    QCOMPARE(name.value_or(QStringLiteral("-")), expected);
}

// Supplies a main function with a core application only, so the test needs no display.
QTEST_GUILESS_MAIN(tst_TQDesktopEntry)
#include "tst_TQDesktopEntry.moc"
