// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/converter_page_widget.h"

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QVBoxLayout>
#include <iterator>
#include <limits>

#include "app/accessibility.h"
#include "app/unit_drop_down.h"
#include "app/up_down.h"
#include "app/white_panel.h"
#include "layout/layout.h"
#include "tables/polish_forms.h"

namespace welmiar {
namespace {

QString FromUtf8(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

std::string ToUtf8(const QString& s) {
  return s.toUtf8().toStdString();
}

QRect Geometry(const layout::Box& box) {
  return {box.left, box.top, box.width, box.height};
}

QLabel* AddLabel(QWidget* panel, const layout::Control& control) {
  auto* label = new QLabel(QString::fromUtf8(control.text), panel);
  label->move(control.box.left, control.box.top);
  label->adjustSize();
  WhitePanel::useGroundText(label);
  return label;
}

QComboBox* AddList(QWidget* panel, const PageDescription& page, int start) {
  auto* list = new UnitDropDown(panel);
  for (const char* unit : page.entries()) list->addItem(QString::fromUtf8(unit));
  list->setMaxVisibleItems(layout::kOpenListRows);
  list->setCurrentIndex(start);
  return list;
}

QLineEdit* AddEdit(QWidget* panel, const layout::Control& control, bool unlimited) {
  auto* edit = new QLineEdit(panel);
  if (unlimited) edit->setMaxLength(std::numeric_limits<int>::max());
  if (*control.text) edit->setText(QString::fromUtf8(control.text));
  edit->setReadOnly(control.readOnly);
  return edit;
}

}  // namespace

void ComputeButton::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->ignore();
    return;
  }
  QPushButton::keyPressEvent(event);
}

ConverterPageWidget::ConverterPageWidget(const PageDescription& description, QWidget* parent)
    : QWidget(parent), m_description(description) {
  setObjectName(QString::fromLatin1(description.tabSheet));
}

bool ConverterPageWidget::build() {
  if (isBuilt()) return false;
  const PageDescription& description = m_description;
  auto* panel = new WhitePanel(this);
  panel->setObjectName(QString::fromLatin1(description.panel));
  auto* fill = new QVBoxLayout(this);
  fill->setContentsMargins(0, 0, 0, 0);
  fill->addWidget(panel);

  // Created in the layout's order: each label just before the control it
  // names, the spinner after its edit, the tab stops in tab order.
  constexpr std::size_t kCount = std::size(layout::kConverterPage);
  QWidget* made[kCount] = {};
  const auto madeFor = [&made](layout::Role role) -> QWidget* {
    for (std::size_t i = 0; i < kCount; ++i) {
      if (layout::kConverterPage[i].role == role) return made[i];
    }
    return nullptr;
  };
  const auto labelFor = [&madeFor](layout::Role role) {
    return qobject_cast<QLabel*>(madeFor(role));
  };
  for (std::size_t i = 0; i < kCount; ++i) {
    const layout::Control& control = layout::kConverterPage[i];
    QWidget* widget = nullptr;
    switch (control.role) {
      case layout::Role::FirstUnitList:
        widget = m_firstList = AddList(panel, description, description.firstStartIndex);
        break;
      case layout::Role::SecondUnitList:
        widget = m_secondList = AddList(panel, description, description.secondStartIndex);
        break;
      case layout::Role::InputEdit:
        widget = m_input = AddEdit(panel, control, true);  // no length limit
        break;
      case layout::Role::ResultEdit:
        widget = m_result = AddEdit(panel, control, false);
        break;
      case layout::Role::Spinner: {
        auto* buddy = qobject_cast<QLineEdit*>(madeFor(control.buddy));
        widget = m_spinner = new UpDown(buddy, panel);
        // Named, as its edit is, by the edit's label.
        const layout::Control* edit = layout::Find(layout::kConverterPage, control.buddy);
        if (QLabel* label = labelFor(edit->labelledBy)) m_spinner->setAccessibleName(label->text());
        break;
      }
      case layout::Role::ComputeButton:
        widget = m_button = new ComputeButton(QString::fromUtf8(control.text), panel);
        m_button->setDefault(control.defaultButton);
        break;
      default:
        widget = AddLabel(panel, control);
        break;
    }
    made[i] = widget;
    widget->setObjectName(QString::fromLatin1(layout::DesignerName(description, control.role)));
    if (control.sizing == layout::Sizing::Fixed) widget->setGeometry(Geometry(control.box));
    if (QLabel* label = labelFor(control.labelledBy)) {
      widget->setAccessibleName(label->text());
      label->setBuddy(widget);
    }
  }

  m_announcement = new Announcement(panel);
  // A page built while it is already shown (its tab chosen before the window
  // got round to building it) shows its panel at once; on a hidden page this
  // only marks the panel to appear with it.
  panel->show();
  return true;
}

ConversionReport ConverterPageWidget::convert() {
  return ConvertUnlessRunning(*this, m_description.table(), m_converting);
}

std::string ConverterPageWidget::firstUnitText() const {
  return ToUtf8(m_firstList->currentText());
}

std::string ConverterPageWidget::secondUnitText() const {
  return ToUtf8(m_secondList->currentText());
}

int ConverterPageWidget::firstUnitIndex() const {
  return m_firstList->currentIndex();
}

int ConverterPageWidget::secondUnitIndex() const {
  return m_secondList->currentIndex();
}

int ConverterPageWidget::findInFirstUnits(std::string_view name) const {
  // Qt::MatchFixedString without Qt::MatchCaseSensitive: whole text, any case.
  return m_firstList->findText(FromUtf8(name), Qt::MatchFixedString);
}

int ConverterPageWidget::findInSecondUnits(std::string_view name) const {
  return m_secondList->findText(FromUtf8(name), Qt::MatchFixedString);
}

std::string ConverterPageWidget::inputText() const {
  return ToUtf8(m_input->text());
}

void ConverterPageWidget::setResultText(const std::string& text) {
  m_result->setText(FromUtf8(text));
  m_result->setCursorPosition(0);  // show the leading digits of a long result
  announceResult();
}

void ConverterPageWidget::announceResult() {
  // The result edit rarely has the focus when a conversion ends, and screen
  // readers speak changes of the focused control only: a notice tells them,
  // with the second list's unit in the form the result asks for ("Wynik:
  // 6,35 centymetra").
  m_announcement->announce(FromUtf8(ResultNotice(ToUtf8(m_result->text()), *m_description.quantity,
                                                 m_secondList->currentIndex())));
}

void ConverterPageWidget::showCommaNotice() {
  // No owner and not modal: the window stays usable while the notice is open.
  // exec() would make it application-modal, so it runs its own event loop.
  QMessageBox box(QMessageBox::Information, FromUtf8(kProgramTitle), FromUtf8(kCommaNotice),
                  QMessageBox::Ok);
  box.setWindowModality(Qt::NonModal);
  QEventLoop loop;
  connect(&box, &QMessageBox::finished, &loop, &QEventLoop::quit);
  box.show();
  loop.exec();
}

}  // namespace welmiar
