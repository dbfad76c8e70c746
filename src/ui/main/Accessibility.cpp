#include "Accessibility.h"

#include "Announcer.h"
#include "SceneView.h"
#include "Spoken.h"
#include "StatusPanel.h"
#include "ThingMarker.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace mrkuz::ui {

namespace {

// The voice of the status bar. Inside a status bar a notification is read
// out as it is, without the word "notification" before it.
class AnnouncerInterface : public QAccessibleWidget {
public:
    explicit AnnouncerInterface(Announcer* w) : QAccessibleWidget(w, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return static_cast<Announcer*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

// START: a push button that Tab reaches and Enter, a click or the screen
// reader's press action presses.
class StartInterface : public QAccessibleWidget {
public:
    explicit StartInterface(StartLabel* w) : QAccessibleWidget(w, QAccessible::Button) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return QStringLiteral("START");
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction())
            static_cast<StartLabel*>(widget())->press();
        else
            QAccessibleWidget::doAction(action);
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == pressAction())
            return {QStringLiteral("Return")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }
};

// The scene, named after the picture it shows.
class SceneInterface : public QAccessibleWidget {
public:
    explicit SceneInterface(SceneView* w) : QAccessibleWidget(w, QAccessible::Graphic) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return sceneName(static_cast<SceneView*>(widget())->state());
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* interfaceOf(const QString&, QObject* object) {
    if (auto* w = qobject_cast<Announcer*>(object))
        return new AnnouncerInterface(w);
    if (auto* w = qobject_cast<StartLabel*>(object))
        return new StartInterface(w);
    if (auto* w = qobject_cast<StatusPanel*>(object))
        return new QAccessibleWidget(w, QAccessible::StatusBar);
    if (auto* w = qobject_cast<SceneView*>(object))
        return new SceneInterface(w);
    if (auto* w = qobject_cast<ThingMarker*>(object))
        return new QAccessibleWidget(w, QAccessible::Graphic);
    return nullptr;
}

} // namespace

void installAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(interfaceOf);
        return true;
    }();
    (void)installed;
}

} // namespace mrkuz::ui
