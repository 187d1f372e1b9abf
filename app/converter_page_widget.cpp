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
#include <limits>

#include "app/accessibility.h"
#include "app/unit_drop_down.h"
#include "app/up_down.h"
#include "app/white_panel.h"
#include "tables/polish_forms.h"

namespace welmiar {
namespace {

QString FromUtf8(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

std::string ToUtf8(const QString& s) {
  return s.toUtf8().toStdString();
}

QLabel* AddLabel(QWidget* panel, const char* name, const char* text, int left, int top) {
  auto* label = new QLabel(QString::fromUtf8(text), panel);
  label->setObjectName(QString::fromLatin1(name));
  label->move(left, top);
  label->adjustSize();
  WhitePanel::useGroundText(label);
  return label;
}

QComboBox* AddList(QWidget* panel, const PageDescription& page, const char* name, int left,
                   int start, QLabel* label) {
  auto* list = new UnitDropDown(panel);
  list->setObjectName(QString::fromLatin1(name));
  list->setGeometry(left, 24, 145, 21);
  for (const char* unit : page.entries()) list->addItem(QString::fromUtf8(unit));
  list->setMaxVisibleItems(8);
  list->setCurrentIndex(start);
  list->setAccessibleName(label->text());
  label->setBuddy(list);
  return list;
}

QLineEdit* AddEdit(QWidget* panel, const char* name, int top, int width, QLabel* label) {
  auto* edit = new QLineEdit(panel);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setGeometry(8, top, width, 21);
  edit->setAccessibleName(label->text());
  label->setBuddy(edit);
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
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(panel);

  QLabel* firstLabel = AddLabel(panel, description.firstLabel, "Pierwsza jednostka", 8, 8);
  QLabel* secondLabel = AddLabel(panel, description.secondLabel, "Druga jednostka", 192, 8);
  QLabel* valueLabel = AddLabel(panel, description.valueLabel, "Wartość do przeliczenia", 8, 72);
  QLabel* resultLabel = AddLabel(panel, description.resultLabel, "Wynik", 8, 136);

  // Created in tab order: first list, second list, input, result, button.
  m_firstList =
      AddList(panel, description, description.firstList, 8, description.firstStart, firstLabel);
  m_secondList = AddList(panel, description, description.secondList, 192, description.secondStart,
                         secondLabel);

  m_input = AddEdit(panel, description.inputEdit, 88, 129, valueLabel);
  m_input->setMaxLength(std::numeric_limits<int>::max());  // no length limit
  m_input->setText(QStringLiteral("1"));
  m_spinner = new UpDown(m_input, panel);
  m_spinner->setObjectName(QString::fromLatin1(description.spinner));
  m_spinner->setGeometry(137, 88, 16, 21);
  m_spinner->setAccessibleName(valueLabel->text());

  m_result = AddEdit(panel, description.resultEdit, 152, 145, resultLabel);
  m_result->setReadOnly(true);

  m_button = new ComputeButton(QStringLiteral("Oblicz"), panel);
  m_button->setObjectName(QString::fromLatin1(description.button));
  m_button->setGeometry(192, 76, 145, 97);
  m_button->setDefault(true);

  m_announcement = new Announcement(panel);
  // A page built while it is already shown (its tab chosen before the window
  // got round to building it) shows its panel at once; on a hidden page this
  // only marks the panel to appear with it.
  panel->show();
  return true;
}

ConversionReport ConverterPageWidget::convert() {
  if (m_converting) return {};  // its comma notice is still open
  m_converting = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{m_converting};
  return Convert(*this, m_description.table());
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
