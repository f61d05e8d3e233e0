// A rule file that reaches for a widget, in one of the spellings Qt accepts (VEMRA_GRAFIA): it must not compile
// in the libraries below the screens.
#if VEMRA_GRAFIA == 1
#include <QWidget>
#elif VEMRA_GRAFIA == 2
#include <QtWidgets/QWidget>
#else
#include <QtWidgets>
#endif

QWidget* janelaNasRegras(QWidget* dono) {
    return dono;
}
