// The frame, placement and texts of the information windows.
#include "info/info_window.h"

#include "lang/tr.h"

#include <QAbstractButton>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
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

namespace {

// A caption wider than its label widens the label to the left, its right
// edge staying: the headings stand at the windows' right edges, with room
// on their left. Every Polish caption fits as the layout has it.
void SetCaption(QLabel& label, const QString& text) {
    label.setText(text);
    label.ensurePolished(); // the style sheet's font
    const int frame = label.width() - label.contentsRect().width();
    const int need = label.fontMetrics().horizontalAdvance(text) + frame;
    if (need > label.width())
        label.setGeometry(label.geometry().adjusted(label.width() - need, 0, 0, 0));
}

} // namespace

void ApplyTexts(QDialog& window, std::span<const ControlText> texts) {
    for (const ControlText& entry : texts) {
        const QString name = QString::fromLatin1(entry.control.data(), entry.control.size());
        QWidget* control = name == window.objectName() ? &window : window.findChild<QWidget*>(name);
        if (control == nullptr)
            continue;
        const QString text = Tr(entry.text);
        switch (entry.role) {
        case TextRole::Caption:
            if (control == &window)
                window.setWindowTitle(text);
            else if (auto* label = qobject_cast<QLabel*>(control))
                SetCaption(*label, text);
            else if (auto* button = qobject_cast<QAbstractButton*>(control))
                button->setText(text);
            break;
        case TextRole::AccessibleName:
            control->setAccessibleName(text);
            break;
        case TextRole::AccessibleDescription:
            control->setAccessibleDescription(text);
            break;
        case TextRole::Hint:
            control->setToolTip(text);
            break;
        }
    }
}

} // namespace kulomir
