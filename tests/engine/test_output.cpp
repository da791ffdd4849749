// SPDX-FileCopyrightText: 2026 The developers of VOK
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rows.h"

#include "yumio/capturers.h"
#include "yumio/passwordsintext.h"
#include "yumio/yumio.h"

#include <QFile>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int mebi = 1024 * 1024;

QStringList texts(YumIO &engine, Log::Kind kind)
{
    QMutexLocker lock(&engine.logList().mutex());
    QStringList result;
    for (const Log::Entry &entry : std::as_const(engine.logList().entries())) {
        if (entry.kind == kind)
            result.append(entry.text);
    }
    return result;
}

QString logged(YumIO &engine)
{
    QMutexLocker lock(&engine.logList().mutex());
    QStringList result;
    for (const Log::Entry &entry : std::as_const(engine.logList().entries())) {
        result.append(
            QStringLiteral("%1/%2 %3").arg(int(entry.kind)).arg(entry.level).arg(entry.text));
    }
    return result.join(QLatin1Char('|'));
}

void writeAll(int fd, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const ssize_t count = ::write(fd, bytes.data(), size_t(bytes.size()));
        if (count <= 0)
            return;
        bytes = bytes.sliced(count);
    }
}

void shell(const char *command)
{
    if (std::system(command) != 0)
        writeAll(2, "command failed\n");
}

// What a descriptor is, so that a changed one is noticed.
QPair<quint64, quint64> identity(int fd)
{
    struct stat status = {};
    ::fstat(fd, &status);
    return {status.st_dev, status.st_ino};
}

// Runs `job` on a worker thread within a capture while the calling thread's loop runs.
void capture(YumIO &engine, const std::function<void()> &job)
{
    QEventLoop loop;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        YumIOCapturers *slot = nullptr;
        {
            YumIOCapturersUser user(slot, &engine);
            job();
        }
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    }));
    thread->start();
    loop.exec();
    thread->wait();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestOutput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void splitsLines_data()
    {
        columns<QStringList, QString, QString>("writes", "entries", "tail");

        using L = QStringList;
        row("several at once", L{QStringLiteral("x"), QStringLiteral("1\n2\n\n3")},
            "1/0 x1|1/0 2|1/0 ", "3");
        row("password over two writes",
            L{QStringLiteral("GET http://joe:sec"), QStringLiteral("ret@host/x\n")},
            "1/0 GET http://joe:******@host/x", "");
    }

    void splitsLines()
    {
        QFETCH(QStringList, writes);
        YumIO engine;
        QString tail;
        for (const QString &text : std::as_const(writes))
            engine.write(text, Log::Kind::Ok, 0, tail);
        QTEST(logged(engine), "entries");
        QTEST(tail, "tail");
    }

    void logsMessages_data()
    {
        columns<QString, QString>("message", "entries");
        row("lines, the last included", "a\n\nb\n", "2/7 a|2/7 |2/7 b|2/7 ");
        row("errno on a line of its own", "read: [Errno 5] broken",
            "2/7 read:|2/7 [Errno 5] broken");
        row("query credentials", "no https://h/kivvet?u=me&p=a%26b&path=/x",
            "2/7 no https://h/kivvet?u=me&p=*****&path=/x");
        row("path credentials at the end", "(http://h/rhel/u=me/p=xyz/)",
            "2/7 (http://h/rhel/u=me/p=***/)");
        row("several URLs", "ftp://a:b@h ftp://a:cd@h", "2/7 ftp://a:*@h ftp://a:**@h");
        row("a user without password", "http://me@h/a:b@c", "2/7 http://me@h/a:b@c");
        row("credentials without what follows", "a/kivvet?u=me&p=x=z b/rhel/u=me/p=x=z",
            "2/7 a/kivvet?u=me&p=*** b/rhel/u=me/p=***");
        row("a mail address for a user", "http://me@corp.com:xyz@h me@corp.com:xyz@h",
            "2/7 http://me@corp.com:***@h me@corp.com:***@h");
        row("slashes and signs in it", "'http://me:x/@z@h/' (me:x/z@h)",
            "2/7 'http://me:****@h/' (me:***@h)");
        row("no passwords", "http://h:80/a@b http://[::1]:80/a@b A::b@c mailto:a@b h:80/a@b 1:2-3",
            "2/7 http://h:80/a@b http://[::1]:80/a@b A::b@c mailto:a@b h:80/a@b 1:2-3");
        row("options", "Unknown option: Password = x y in /etc/a.repo\n--setopt=a.proxy_password=x",
            "2/7 Unknown option: Password = *** in /etc/a.repo|2/7 --setopt=a.proxy_password=*");
        row("parameter", "http://h/?token=x&a=b#c", "2/7 http://h/?token=*&a=b#c");
    }

    void logsMessages()
    {
        QFETCH(QString, message);
        YumIO engine;
        engine.log(Log::Kind::Warning, 7, message);
        QTEST(logged(engine), "entries");
    }

    void optionPasswords()
    {
        const QString lines =
            QStringLiteral("name=a\n# password=xy\n;Password : xy\n"
                           "password xy\nsslclientkey_password=x\n  y\nproxy=http://me:xy@h\n");
        const QString shown =
            QStringLiteral("name=a\n# password=**\n;Password : **\n"
                           "password **\nsslclientkey_password=*\n***\nproxy=http://me:**@h\n");
        QCOMPARE(maskOptionPasswords(lines), shown);
        QVERIFY(hasOptionPasswords(lines) && !hasOptionPasswords(lines.section(u'\n', 0, 2)));
        QCOMPARE(withoutPasswords(QStringLiteral("http://me:x@h/kivvet?u=me&p=x@y&path=/a")),
                 QStringLiteral("http://me@h/kivvet?u=me&p=&path=/a"));
        QCOMPARE(withoutPasswords(QStringLiteral("http://me:x/y@h/")),
                 QStringLiteral("http://me@h/"));
    }

    void capturesBothDescriptors()
    {
        YumIO engine;
        const auto before = qMakePair(identity(1), identity(2));
        capture(engine, [] {
            shell("echo out; echo err >&2; printf 'no end'");
            writeAll(1, " of line\nrest");
            writeAll(2, "err rest");
        });
        QCOMPARE(qMakePair(identity(1), identity(2)), before);
        QCOMPARE(texts(engine, Log::Kind::Ok),
                 QStringList({QStringLiteral("out"), QStringLiteral("no end of line"),
                              QStringLiteral("rest")}));
        QCOMPARE(texts(engine, Log::Kind::Error),
                 QStringList({QStringLiteral("err"), QStringLiteral("err rest")}));
    }

    void bearsClosedDescriptors()
    {
        YumIO engine;
        capture(engine, [] { shell("echo before; exec >&- 2>&-; echo lost; true"); });
        capture(engine, [] { shell("echo again"); });
        QCOMPARE(texts(engine, Log::Kind::Ok),
                 QStringList({QStringLiteral("before"), QStringLiteral("again")}));
    }

    void decodesAcrossReads()
    {
        YumIO engine;
        capture(engine, [&] {
            // A three-byte character in three reads: each write is waited for by the log.
            const QByteArray character = QStringLiteral("\u20ac").toUtf8();
            for (const char byte : character)
                writeAll(1, QByteArrayView(&byte, 1)), writeAll(2, "mark\n"), waitForErrors(engine);
            writeAll(1, "\n\xe2\x82"); // cut off, and the line goes on
            writeAll(2, "mark\n");
            waitForErrors(engine);
            writeAll(1, QByteArray("X\n\xff\xfe bad\nzero\0end\n", 18));
            writeAll(1, "\xe2\x82"); // never finished
        });
        QCOMPARE(texts(engine, Log::Kind::Ok),
                 QStringList({QStringLiteral("\u20ac"), QStringLiteral("\ufffd\ufffdX"),
                              QStringLiteral("\ufffd\ufffd bad"),
                              QStringLiteral("zero") + QChar(0) + QStringLiteral("end"),
                              QStringLiteral("\ufffd\ufffd")}));
    }

    void bearsAFloodWithoutLines()
    {
        constexpr qsizetype amount = 50 * mebi;
        YumIO engine;
        int ticks = 0;
        QTimer ticker; // counts how often the event loop comes round
        connect(&ticker, &QTimer::timeout, this, [&] { ++ticks; });
        ticker.start(0);
        capture(engine, [] { shell("head -c 52428800 /dev/zero | tr '\\0' x"); });
        const QStringList pieces = texts(engine, Log::Kind::Ok);
        qsizetype total = 0;
        for (const QString &piece : pieces) {
            QVERIFY2(piece.size() <= mebi + 64 * 1024, "a piece far above the limit");
            total += piece.size();
        }
        QCOMPARE(total, amount);
        QVERIFY2(pieces.size() >= 40, "the flood was gathered into few huge pieces");
        QVERIFY2(ticks >= 40, "the event loop stood still");
    }

    void endsWithoutTheLastWriter()
    {
        YumIO engine;
        int gate[2];
        QCOMPARE(::pipe(gate), 0);
        // The process behind the "&" keeps the capture's pipe open until the gate is closed.
        const QByteArray command = QByteArrayLiteral("(read x <&") + QByteArray::number(gate[0]) +
                                   QByteArrayLiteral("; echo late) & echo done");
        ::fcntl(gate[1], F_SETFD, FD_CLOEXEC);
        capture(engine, [&] { shell(command.constData()); });
        QCOMPARE(texts(engine, Log::Kind::Ok), QStringList(QStringLiteral("done")));
        ::close(gate[1]);
        ::close(gate[0]);
    }

    // The GUI thread reads the pipe, so it must never wait for room in it.
    void messagesOfTheProgramPassBy()
    {
        YumIO engine;
        capture(engine, [] {
            const QByteArray line(200 * 1024, 'q');
            QMetaObject::invokeMethod(
                qApp, [] { qWarning("a message of the program"); }, Qt::BlockingQueuedConnection);
            writeAll(2, line);
        });
        const QStringList lines = texts(engine, Log::Kind::Error);
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first().size(), 200 * 1024);
    }

private:
    // Waits until the reader has logged what was written to descriptor 2, and with it what came to
    // descriptor 1 before; the reader polls both.
    void waitForErrors(YumIO &engine)
    {
        ++m_marks;
        while (texts(engine, Log::Kind::Error).size() < m_marks)
            QThread::yieldCurrentThread();
    }

    int m_marks = 0;
};

QTEST_MAIN(TestOutput)
#include "test_output.moc"
