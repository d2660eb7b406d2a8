// The frame and placement of the information windows.
#include "info/info_window.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

namespace kulomir {

void SetUpInfoWindow(QDialog& window, const QWidget* owner) {
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    window.setFixedSize(window.size());

    // Centred on the whole screen, not over the owner. Moving it here also
    // keeps the dialog from placing itself over its parent when shown.
    const QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr)
        window.move(screen->geometry().center() - window.rect().center());
}

} // namespace kulomir
