// The texts of the core's tables as a desktop window shows them, read back
// from its controls by object name: a label's or a button's text, a menu
// command's text, a menu's or a group's title, the window's title, and the
// accessible name and description of a widget.
#pragma once

#include "core/texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kulomir::test {

// What `window` shows for `t`; none when it has no such control, or the
// control has no such property. `windowName` is the window's own name in
// the table ("Form1").
inline std::optional<QString> ShownText(const QWidget& window, std::string_view windowName, const ControlText& t) {
    const QObject* control =
        t.control == windowName
            ? &window
            : window.findChild<QObject*>(QString::fromUtf8(t.control.data(), static_cast<qsizetype>(t.control.size())));
    if (control == nullptr)
        return std::nullopt;
    const auto* widget = qobject_cast<const QWidget*>(control);
    switch (t.role) {
    case TextRole::Caption:
        if (control == &window)
            return window.windowTitle();
        if (const auto* action = qobject_cast<const QAction*>(control))
            return action->text();
        if (const auto* menu = qobject_cast<const QMenu*>(control))
            return menu->title();
        if (const auto* group = qobject_cast<const QGroupBox*>(control))
            return group->title();
        if (const auto* label = qobject_cast<const QLabel*>(control))
            return label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            return button->text();
        return std::nullopt;
    case TextRole::AccessibleName:
        return widget != nullptr ? std::optional(widget->accessibleName()) : std::nullopt;
    case TextRole::AccessibleDescription:
        return widget != nullptr ? std::optional(widget->accessibleDescription()) : std::nullopt;
    case TextRole::Hint:
        return widget != nullptr ? std::optional(widget->toolTip()) : std::nullopt;
    }
    return std::nullopt;
}

// Every entry of `texts` is shown by its control in the core's words,
// mnemonics and all, except the entries in `notShown` (control, role).
inline void ExpectEveryTextShown(const QWidget& window, std::string_view windowName, std::span<const ControlText> texts,
                                 const std::vector<std::pair<std::string_view, TextRole>>& notShown) {
    for (const ControlText& t : texts) {
        SCOPED_TRACE(std::string(t.control) + " role " + std::to_string(static_cast<int>(t.role)));
        const std::optional<QString> shown = ShownText(window, windowName, t);
        bool skipped = false;
        for (const auto& [control, role] : notShown)
            skipped |= control == t.control && role == t.role;
        if (skipped) {
            EXPECT_FALSE(shown.has_value() && !shown->isEmpty()) << shown->toStdString();
            continue;
        }
        ASSERT_TRUE(shown.has_value()) << "no such control or property in the window";
        EXPECT_EQ(shown->toStdString(), TextOf(t.text));
    }
}

} // namespace kulomir::test
