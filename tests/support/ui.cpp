/*
 * Lets tests handle modal windows and save pictures of widgets. whenModal returns at once and
 * polls from a timer, which keeps firing inside a dialog's own event loop; it must therefore be
 * armed before the step that opens the dialog.
 */
#include "ui.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <memory>

namespace testsupport {

void whenModal(std::function<void(QWidget*)> action, int timeoutMs, bool required) {
    auto* timer = new QTimer(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [timer, clock, action = std::move(action), timeoutMs, required] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // Stopped before the action, which may run events itself and would otherwise be
            // entered again.
            timer->stop();
            timer->deleteLater();
            action(modal);
        } else if (clock->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
            if (required) ADD_FAILURE() << "no modal window opened";
        }
    });
    timer->start(10);
}

QString screenshot(QWidget* widget, const QString& name) {
    const QString dir = qEnvironmentVariable("VEMRA_BINARY_DIR", QDir::tempPath()) + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    const QString path = dir + QLatin1Char('/') + name + QStringLiteral(".png");
    widget->grab().save(path);
    return path;
}

}  // namespace testsupport
