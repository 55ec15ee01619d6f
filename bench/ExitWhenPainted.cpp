// Preloaded into a program, this ends it as soon as its first window has been painted.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <cstdlib>

namespace
{

class CPaintWatcher : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* /*object*/, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, [] { std::_Exit(EXIT_SUCCESS); });
        return false;
    }
};

void Watch()
{
    QCoreApplication::instance()->installEventFilter(new CPaintWatcher(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Watch)
