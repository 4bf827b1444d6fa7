// SPDX-License-Identifier: MIT
// The filter that keeps Qt's runtime-directory fallback notice off the program's output drops
// that notice alone and hands every other message on to the handler it replaced.
#include "runtimedirnotice.h"

#include <QTest>

namespace {

// A message handler is a plain function pointer and can capture nothing, so receive() and the test
// share their list through this function.
QStringList &received()
{
    static QStringList messages;
    return messages;
}

void receive(QtMsgType, const QMessageLogContext &, const QString &message)
{
    received().append(message);
}

} // namespace

class RuntimeDirNoticeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The order matters: receive() has to be in place before the filter is installed, so that
        // it is the handler the filter replaces and passes messages on to. The test library's own
        // handler is kept for the end.
        m_testLog = qInstallMessageHandler(receive);
        brelloq::dropRuntimeDirFallbackNotice();
    }

    // Takes the filter and receive() out together, so later messages reach the test log again.
    void cleanupTestCase() { qInstallMessageHandler(m_testLog); }

    void dropsTheFallbackNoticeAlone_data()
    {
        QTest::addColumn<QtMsgType>("type");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("passedOn");
        const QString fallback =
            QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to "
                           "'/tmp/runtime-root'");
        QTest::newRow("the fallback notice") << QtWarningMsg << fallback << false;
        // The type counts as well as the words: only the warning is dropped.
        QTest::newRow("the same words as a critical message") << QtCriticalMsg << fallback << true;
        QTest::newRow("wrong permissions")
            << QtWarningMsg
            << QStringLiteral("QStandardPaths: wrong permissions on runtime directory "
                              "/tmp/runtime-root, 0755 instead of 0700")
            << true;
        QTest::newRow("a directory that does not exist")
            << QtWarningMsg
            << QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR points to non-existing path "
                              "'/run/user/1000', please create it with 0700 permissions.")
            << true;
        // Here the words follow a prefix, so a filter that looked for them anywhere in the text
        // would wrongly drop this message.
        QTest::newRow("the notice quoted inside another message")
            << QtWarningMsg << QStringLiteral("while starting: ") + fallback << true;
        QTest::newRow("anything else")
            << QtWarningMsg << QStringLiteral("qt.qpa.xcb: could not connect to display") << true;
    }

    void dropsTheFallbackNoticeAlone()
    {
        QFETCH(QtMsgType, type);
        QFETCH(QString, message);
        QFETCH(bool, passedOn);
        // The list is static and would otherwise still hold the rows before.
        received().clear();
        // Hands the message to the installed handler with the type the row names, so one call
        // serves warnings and critical messages alike.
        qt_message_output(type, QMessageLogContext(), message);
        QCOMPARE(received().contains(message), passedOn);
        // The predicate is true exactly where the message is not passed on, hence the negation.
        QCOMPARE(brelloq::isRuntimeDirFallbackNotice(type, message), !passedOn);
    }

private:
    QtMessageHandler m_testLog = nullptr;
};

QTEST_GUILESS_MAIN(RuntimeDirNoticeTest)
#include "tst_runtimedirnotice.moc"
