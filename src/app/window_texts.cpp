// The windows' texts from the core's tables.
#include "app/window_texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QWidget>

namespace kulomir {

namespace {

// Puts the texts of a table on the controls of one window. ApplyTexts takes the entries in order,
// finds each control by its object name and lets the entry's role decide which property is set.
// Captions go on to SetCaption, which tries one Qt class after another, as Qt has no caption
// setter common to them all. No state is kept between calls, so a second call simply sets the
// texts again.
void SetCaption(QObject* control, const QString& text) {
    if (auto* action = qobject_cast<QAction*>(control))
        action->setText(text);
    else if (auto* menu = qobject_cast<QMenu*>(control))
        menu->setTitle(text);
    else if (auto* group = qobject_cast<QGroupBox*>(control))
        group->setTitle(text);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* widget = qobject_cast<QWidget*>(control); widget != nullptr && widget->isWindow())
        widget->setWindowTitle(text);
}

} // namespace

void ApplyTexts(QWidget& window, std::string_view windowName, std::span<const ControlText> texts) {
    for (const ControlText& t : texts) {
        const QString name = QString::fromUtf8(t.control.data(), static_cast<qsizetype>(t.control.size()));
        // findChild searches only below the window, never the window itself, so the window's own
        // entry is matched by name first.
        QObject* control = t.control == windowName ? &window : window.findChild<QObject*>(name);
        if (control == nullptr)
            continue;
        // Null for a QAction, which is no QWidget; the roles below that need a widget then do
        // nothing.
        auto* widget = qobject_cast<QWidget*>(control);
        switch (t.role) {
        case TextRole::Caption:
            SetCaption(control, Tr(t.text));
            break;
        case TextRole::AccessibleName:
            if (widget != nullptr)
                widget->setAccessibleName(Tr(t.text));
            break;
        case TextRole::AccessibleDescription:
            if (widget != nullptr)
                widget->setAccessibleDescription(Tr(t.text));
            break;
        case TextRole::Hint:
            if (widget != nullptr)
                widget->setToolTip(Tr(t.text));
            break;
        }
    }
}

} // namespace kulomir
