// Font substitutions for the Windows faces named by the program's layouts.
#include "paint/fonts.h"

#include <QFont>

namespace kulomir {

void InstallFontSubstitutions() {
    // The initialiser of a function's static runs once, on the first call, even when threads call
    // together; later calls register nothing.
    static const bool installed = [] {
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("MS Shell Dlg 2"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
        QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
        return true;
    }();
    (void)installed;
}

QFont DefaultCanvasFont() {
    // Registered here first, so callers such as CanvasFont need no set-up call of their own.
    InstallFontSubstitutions();
    QFont font(QStringLiteral("MS Shell Dlg 2"));
    // Only a starting size: CanvasFont sets its own on the copy it gets.
    font.setPixelSize(13);
    return font;
}

} // namespace kulomir
