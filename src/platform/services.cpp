#include "platform/services.h"

#include <QApplication>
#include <QDate>
#include <QMessageBox>
#include <QPointer>

namespace platform {
namespace {

class DesktopServices : public Services
{
public:
    // A message without a title has the program's name as its caption, as on the desktop
    // the windows were made for. The box is its window's child, so it is held by a pointer
    // that is cleared should that window be deleted, and the box with it, while it is open.
    void message(const QString &text, const QString &title, int style) override
    {
        QPointer<QMessageBox> box = new QMessageBox(
            style == kStyleExclamation ? QMessageBox::Warning : QMessageBox::NoIcon,
            title.isEmpty() ? QStringLiteral("VEMTOR") : title, text, QMessageBox::Ok, askingWindow());
        box->exec();
        delete box;
    }
    void beep() override { QApplication::beep(); }
    QString today() override { return QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy")); }
    // exit() rather than quit(): no window may refuse, and no closing handler runs.
    void endProgram() override { QCoreApplication::exit(0); }

private:
    // A message stands over the window that asked for it: the active one. When a box closes,
    // no window is active until the desktop gives its window the focus back, so a message
    // that follows at once stands over the window the last one stood over, while it is shown.
    // None is active at start-up, before the first window: the box stands alone.
    QWidget *askingWindow()
    {
        if (QWidget *active = QApplication::activeWindow())
            m_lastWindow = active;
        return m_lastWindow && m_lastWindow->isVisible() ? m_lastWindow.data() : nullptr;
    }

    QPointer<QWidget> m_lastWindow;
};

DesktopServices &desktop()
{
    static DesktopServices services;
    return services;
}

Services *g_current = nullptr;

Services &current()
{
    return g_current ? *g_current : desktop();
}

} // namespace

void installServices(Services *services)
{
    g_current = services;
}

void message(const QString &text, const QString &title, int style)
{
    current().message(text, title, style);
}

void errorMessage(const QString &text)
{
    message(text, QStringLiteral("FELMEDDELANDE"), kStyleExclamation);
}

void beep()
{
    current().beep();
}

QString today()
{
    return current().today();
}

void endProgram()
{
    current().endProgram();
}

} // namespace platform
