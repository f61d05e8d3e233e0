#include "common/guard.h"

#include "db/error.h"

#include <QApplication>
#include <QMessageBox>
#include <QMutex>

namespace vemra {
namespace {

QMutex handlerMutex;
ErrorHandler& currentHandler() {
    static ErrorHandler handler;
    return handler;
}

QString messageOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const Error& e) {
        return e.message();
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("Erro desconhecido.");
    }
}

void defaultHandler(std::exception_ptr error) {
    const QString message = messageOf(error);
    qWarning("%s", qPrintable(message));
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) &&
        QGuiApplication::platformName() != QLatin1String("offscreen"))
        QMessageBox::critical(nullptr, QStringLiteral("Erro"), message);
}

}  // namespace

void setErrorHandler(ErrorHandler handler) {
    QMutexLocker lock(&handlerMutex);
    currentHandler() = std::move(handler);
}

void handleException(std::exception_ptr error) noexcept {
    ErrorHandler handler;
    {
        QMutexLocker lock(&handlerMutex);
        handler = currentHandler();
    }
    try {
        if (handler)
            handler(error);
        else
            defaultHandler(error);
    } catch (...) {
        qWarning("the error handler failed: %s", qPrintable(messageOf(error)));
    }
}

}  // namespace vemra
