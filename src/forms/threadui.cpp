/*
 * Hands work to the application object's thread and brings its exception back to the blocked
 * caller.
 */
#include "forms/threadui.h"

#include <QCoreApplication>
#include <QThread>
#include <exception>

void naThreadDaTela(const std::function<void()>& trabalho) {
    QCoreApplication* aplicacao = QCoreApplication::instance();
    // A blocking queued call to the current thread would deadlock, so the work runs directly; so
    // it does without an application object.
    if (!aplicacao || QThread::currentThread() == aplicacao->thread()) {
        trabalho();
        return;
    }
    std::exception_ptr falha;
    QMetaObject::invokeMethod(
        aplicacao,
        [&] {
            try {
                trabalho();
            } catch (...) {
                // An exception must not escape into the receiving thread's event loop.
                falha = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (falha) std::rethrow_exception(falha);
}
