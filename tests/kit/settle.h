#pragma once

#include <QCoreApplication>
#include <QEvent>

// What the event loop does while the program waits for the user: the windows closed since
// are deleted, and the work posted since (layouts, repaints, queued calls) is done.
inline void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}
