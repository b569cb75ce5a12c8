#include "platform/services.h"

#include "kit/testenv.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A box of the desktop as it stood while it was open.
struct ShownBox
{
    QString caption;
    QPointer<QWidget> over; // its window; none for a box that stands alone
};

// Asks the desktop for a message, and reads and closes the box once it is open.
ShownBox desktopMessage(const QString &title)
{
    ShownBox shown;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown = {box->windowTitle(), box->parentWidget()};
            box->accept();
        }
    });
    closer.start(10);
    platform::installServices(nullptr);
    platform::message(u"Har skapat information"_s, title, platform::kStyleOkOnly);
    platform::installServices(&recorder());
    return shown;
}

} // namespace

TEST(Services, CallsReachTheInstalledServices)
{
    platform::message(u"Du har ingen bana registrerad!"_s, u"Information"_s, platform::kStyleOkOnly);
    platform::beep();
    platform::endProgram();
    EXPECT_EQ(recorder().messages,
              (std::vector<RecordedMessage>{{u"Du har ingen bana registrerad!"_s, u"Information"_s, 0}}));
    EXPECT_EQ(recorder().beeps, 1);
    EXPECT_EQ(recorder().ends, 1);
    EXPECT_EQ(platform::today(), u"08-24-2004"_s);
}

TEST(Services, DesktopTodayIsMonthDayYear)
{
    platform::installServices(nullptr);
    const QString today = platform::today();
    platform::installServices(&recorder());
    const QDate date = QDate::currentDate();
    EXPECT_EQ(today, u"%1-%2-%3"_s.arg(date.month(), 2, 10, QChar(u'0'))
                         .arg(date.day(), 2, 10, QChar(u'0'))
                         .arg(date.year()));
}

// A message without a title has the program's name as its caption, not the executable's.
TEST(Services, DesktopMessageCaptionIsItsTitleElseTheProgramName)
{
    const struct
    {
        QString title;
        QString caption;
    } cases[] = {{{}, u"VEMTOR"_s}, {u"FELMEDDELANDE"_s, u"FELMEDDELANDE"_s}};
    for (const auto &one : cases) {
        SCOPED_TRACE(one.title.toStdString());
        EXPECT_EQ(desktopMessage(one.title).caption, one.caption);
    }
}

// A box stands over the window that asked for it, the active one, also when it follows
// another box at once (no window is active between the two); never over a closed window.
TEST(Services, DesktopMessageStandsOverTheWindowThatAskedForIt)
{
    QWidget other;
    QWidget asking;
    other.show();
    asking.show();
    asking.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&asking));
    EXPECT_EQ(desktopMessage(u"INFO"_s).over, &asking);
    EXPECT_EQ(desktopMessage(u"INFO"_s).over, &asking);
    asking.close();
    EXPECT_NE(desktopMessage(u"INFO"_s).over, &asking);
}

// Ending leaves the event loop with code 0 and asks no window to close, so none can refuse.
// (It also ends every later event loop of this process: CTest runs this test alone.)
TEST(Services, DesktopEndLeavesTheEventLoopWithoutClosingAnyWindow)
{
    struct Refusing : QWidget
    {
        int closings = 0;
        void closeEvent(QCloseEvent *event) override
        {
            ++closings;
            event->ignore();
        }
    } window;
    window.show();
    platform::installServices(nullptr);
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [] { platform::endProgram(); });
    QTimer::singleShot(5000, &loop, [&] { loop.exit(1); });
    const int code = loop.exec();
    platform::installServices(&recorder());
    EXPECT_EQ(code, 0);
    EXPECT_EQ(window.closings, 0);
    EXPECT_TRUE(window.isVisible());
}
