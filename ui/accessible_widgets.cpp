// The accessible faces of the widgets drawn here.
#include "ui/accessible_widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/group_box.h"
#include "ui/image.h"
#include "ui/panel_fill.h"
#include "ui/progress_fill.h"
#include "ui/status_bar.h"
#include "ui/uf_main.h"

namespace pixmora {

namespace {

// A name set on the widget wins over the one it shows.
QString NameOr(const QWidget* widget, const QString& shown) {
    const QString name = widget->accessibleName();
    if (!name.isEmpty()) return name;
    QString text = shown;
    // A caption written with Windows line ends is read as one line.
    text.remove(QLatin1Char('\r'));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text.trimmed();
}

// The progress bar: its value is the percentage it shows.
class AccessibleProgress : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleProgress(TProgressFill* bar)
        : QAccessibleWidget(bar, QAccessible::ProgressBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return Bar()->Text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }

    QVariant currentValue() const override { return Bar()->Position(); }
    // The run sets the value; assistive technologies only read it.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return Bar()->Delta(); }

private:
    TProgressFill* Bar() const { return static_cast<TProgressFill*>(widget()); }
};

// A filled panel: a caption strip reads as the text it shows; a panel without a caption
// is a pane holding other controls.
class AccessiblePanel : public QAccessibleWidget {
public:
    explicit AccessiblePanel(TPanelFill* panel) : QAccessibleWidget(panel) {}

    QAccessible::Role role() const override {
        return Panel()->Caption().isEmpty() ? QAccessible::Pane : QAccessible::StaticText;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return NameOr(widget(), Panel()->Caption());
        if (t == QAccessible::Value && !Panel()->Caption().isEmpty())
            return NameOr(widget(), Panel()->Caption());
        return QAccessibleWidget::text(t);
    }

private:
    TPanelFill* Panel() const { return static_cast<TPanelFill*>(widget()); }
};

class AccessibleStatusBar : public QAccessibleWidget {
public:
    explicit AccessibleStatusBar(TStatusBar* bar)
        : QAccessibleWidget(bar, QAccessible::StatusBar) {}

    QString text(QAccessible::Text t) const override {
        const auto* bar = static_cast<TStatusBar*>(widget());
        if (t == QAccessible::Name || t == QAccessible::Value) return NameOr(bar, bar->PanelText());
        return QAccessibleWidget::text(t);
    }
};

class AccessibleGroup : public QAccessibleWidget {
public:
    explicit AccessibleGroup(TGroupBox* group) : QAccessibleWidget(group, QAccessible::Grouping) {}

    QString text(QAccessible::Text t) const override {
        const auto* group = static_cast<TGroupBox*>(widget());
        if (t == QAccessible::Name) return NameOr(group, group->Caption());
        return QAccessibleWidget::text(t);
    }
};

bool Is(const QString& class_name, const QMetaObject& meta) {
    return class_name == QLatin1String(meta.className());
}

QAccessibleInterface* DescribeWidget(const QString& class_name, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    // The main window is a plain widget to Qt, which would call it a client area.
    if (Is(class_name, TF_Main::staticMetaObject))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (Is(class_name, TProgressFill::staticMetaObject))
        return new AccessibleProgress(static_cast<TProgressFill*>(object));
    if (Is(class_name, TPanelFill::staticMetaObject))
        return new AccessiblePanel(static_cast<TPanelFill*>(object));
    if (Is(class_name, TStatusBar::staticMetaObject))
        return new AccessibleStatusBar(static_cast<TStatusBar*>(object));
    if (Is(class_name, TGroupBox::staticMetaObject))
        return new AccessibleGroup(static_cast<TGroupBox*>(object));
    if (Is(class_name, TImage::staticMetaObject))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}

}  // namespace

void InstallAccessibleWidgets() {
    // Qt keeps a factory once however often it is installed.
    QAccessible::installFactory(DescribeWidget);
}

void AnnounceNameChange(QWidget* widget) {
    if (!QAccessible::isActive()) return;
    QAccessibleEvent name(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
}

}  // namespace pixmora
