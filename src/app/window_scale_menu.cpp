// The desktop's choice of how large its windows are drawn.
#include "app/window_scale_menu.h"

#include "core/catalogue.h"
#include "lang/tr.h"
#include "model/window_scale.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QSettings>

#include <string>

namespace kulomir {

namespace {

constexpr auto kScaleKey = "windowScale";
// The scale the windows have in this run: Qt's factor as the program
// started (1 where none was set).
double inEffect = 1.0;

QString FromStd(const std::string& text) { return QString::fromStdString(text); }

double Remembered() {
    return ParseWindowScale(ProgramSettings()->value(QString::fromLatin1(kScaleKey)).toString().toStdString())
        .value_or(1.0);
}

} // namespace

void ApplyRememberedWindowScale() {
    const QByteArray own = qgetenv("QT_SCALE_FACTOR");
    const std::optional<double> scale = StartUpWindowScale(
        own.toStdString(), ProgramSettings()->value(QString::fromLatin1(kScaleKey)).toString().toStdString());
    if (scale)
        qputenv("QT_SCALE_FACTOR", QByteArray::fromStdString(WindowScaleValue(*scale)));
    bool ok = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    inEffect = ok && factor > 0 ? factor : 1.0;
}

void AddWindowScaleMenu(QMenu& help) {
    auto* menu = new QMenu(&help);
    menu->setObjectName(QStringLiteral("Skala1"));
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    for (const double scale : kWindowScales) {
        QAction* choice = menu->addAction(QString());
        choice->setObjectName(QStringLiteral("Skala_") + FromStd(WindowScaleValue(scale)));
        choice->setCheckable(true);
        group->addAction(choice);
        QObject::connect(choice, &QAction::triggered, menu, [scale] {
            ProgramSettings()->setValue(QString::fromLatin1(kScaleKey), FromStd(WindowScaleValue(scale)));
        });
    }
    QAction* later = menu->addAction(QString());
    later->setObjectName(QStringLiteral("Skala_pozniej"));
    later->setEnabled(false);
    // The texts in the language in use, the remembered choice checked, and
    // the note while it is not the scale of this run.
    const auto update = [menu, later] {
        const Catalogue catalogue = CurrentCatalogue();
        menu->setTitle(Tr(TextId::WindowScaleMenu));
        const double remembered = Remembered();
        for (const double scale : kWindowScales) {
            auto* choice = menu->findChild<QAction*>(QStringLiteral("Skala_") + FromStd(WindowScaleValue(scale)));
            choice->setText(FromStd(WindowScaleText(scale, catalogue.DecimalSeparator())));
            choice->setChecked(scale == remembered);
        }
        later->setText(Tr(TextId::WindowScaleLater));
        later->setVisible(remembered != inEffect);
    };
    update();
    QObject::connect(&help, &QMenu::aboutToShow, menu, update);
    QObject::connect(menu, &QMenu::aboutToShow, menu, update);
    help.addMenu(menu);
}

} // namespace kulomir
