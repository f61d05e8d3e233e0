#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace testsupport {

// Acts on the next modal window that opens (a dialog shown with exec()), from inside its event loop, so a
// test can drive it without blocking. If none opens within `timeoutMs`, the test fails.
void whenModal(std::function<void(QWidget*)> action, int timeoutMs = 5000, bool required = true);

// Writes a picture of the widget to <build>/screenshots/<name>.png for people to look at.
QString screenshot(QWidget* widget, const QString& name);

}  // namespace testsupport
