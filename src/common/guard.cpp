/*
 * Turns exceptions into messages and routes them to one replaceable handler, or to the log when
 * none is installed. handleException is the way in, and setErrorHandler may swap the handler from
 * another thread, since a mutex guards it. An exception thrown by the handler itself ends in the
 * log.
 */
#include "common/guard.h"

#include "db/error.h"

#include <QMutex>

namespace vemra {
namespace {

QMutex handlerMutex;
ErrorHandler& currentHandler() {
    static ErrorHandler handler;
    return handler;
}

}  // namespace

QString errorMessage(std::exception_ptr error) {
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

namespace {

// Without an installed handler (no screens yet, or the module is being unloaded) the message goes to the log.
void defaultHandler(std::exception_ptr error) {
    qWarning("%s", qPrintable(errorMessage(error)));
}

}  // namespace

void setErrorHandler(ErrorHandler handler) {
    QMutexLocker lock(&handlerMutex);
    currentHandler() = std::move(handler);
}

void handleException(std::exception_ptr error) noexcept {
    ErrorHandler handler;
    {
        // The handler is copied under the lock but called outside it: the mutex is not recursive,
        // so a handler that called setErrorHandler would otherwise deadlock.
        QMutexLocker lock(&handlerMutex);
        handler = currentHandler();
    }
    try {
        if (handler)
            handler(error);
        else
            defaultHandler(error);
    } catch (...) {
        qWarning("the error handler failed: %s", qPrintable(errorMessage(error)));
    }
}

}  // namespace vemra
