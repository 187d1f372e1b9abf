// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The accessible interfaces of the unit lists and the web link, handed to
// Qt's accessibility bridge through a factory, and the notice that speaks a
// result.
#include "app/accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QLabel>
#include <QMouseEvent>

#include "app/about_tab.h"
#include "app/unit_drop_down.h"

namespace welmiar {
namespace {

// A unit list as screen readers see it: a combo box named by its label whose
// value and text are the selected unit, with the open list as its child.
class AccessibleUnitList : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit AccessibleUnitList(UnitDropDown* list)
      : QAccessibleWidget(list, QAccessible::ComboBox) {}

  UnitDropDown* list() const { return static_cast<UnitDropDown*>(widget()); }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return list()->currentText();
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.expanded = list()->view()->isVisible();
    s.collapsed = !s.expanded;
    return s;
  }

  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && child->object() == list()->view() ? 0 : -1;
  }

  // Text: the selected unit, read-only.
  QString text(int start, int end) const override {
    return list()->currentText().mid(start, end - start);
  }
  int characterCount() const override { return static_cast<int>(list()->currentText().size()); }
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  // The shown unit is the list's selection, all of it: a screen reader then
  // speaks the new unit when the selection changes.
  void selection(int index, int* start, int* end) const override {
    *start = 0;
    *end = index == 0 ? characterCount() : 0;
  }
  int selectionCount() const override { return characterCount() > 0 ? 1 : 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  QRect characterRect(int) const override { return QRect(); }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return QString();
  }

  // Actions: open the list.
  QStringList actionNames() const override {
    return {QAccessibleActionInterface::showMenuAction(),
            QAccessibleActionInterface::pressAction()};
  }
  void doAction(const QString& name) override {
    if (name == showMenuAction() || name == pressAction()) list()->showPopup();
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// The About tab's web link: a link whose value is the address it opens.  It
// is not focusable (the About tab has no tab stop); its one action clicks it.
class AccessibleWebLink : public QAccessibleWidget {
 public:
  explicit AccessibleWebLink(QLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

  QString text(QAccessible::Text t) const override {
    const auto* label = static_cast<const QLabel*>(widget());
    switch (t) {
      case QAccessible::Name:
        return label->text();
      case QAccessible::Value:
      case QAccessible::Description:
        return WebLinkUrl();
      default:
        return QAccessibleWidget::text(t);
    }
  }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    if (name != pressAction()) return;
    // The same click a mouse gives, so the link's own handler runs.
    QWidget* label = widget();
    const QPointF centre = QRectF(label->rect()).center();
    const QPointF global = label->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(label, &press);
    QCoreApplication::sendEvent(label, &release);
  }
};

QAccessibleInterface* AccessibleFactory(const QString& className, QObject* object) {
  if (className == QLatin1String(UnitDropDown::staticMetaObject.className())) {
    return new AccessibleUnitList(static_cast<UnitDropDown*>(object));
  }
  if (className == QLatin1String(WebLinkLabel::staticMetaObject.className())) {
    return new AccessibleWebLink(static_cast<QLabel*>(object));
  }
  if (className == QLatin1String(Announcement::staticMetaObject.className())) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
  }
  if (className == QLatin1String("TMainForm")) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
  }
  if (className == QLatin1String(IconImage::staticMetaObject.className())) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
  }
  return nullptr;
}

}  // namespace

Announcement::Announcement(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(0, 0, 0, 0);
  hide();
}

void Announcement::announce(const QString& text) {
  hide();
  setAccessibleName(text);
  show();
}

void InstallAccessibleInterfaces() {
  QAccessible::installFactory(AccessibleFactory);
}

}  // namespace welmiar
