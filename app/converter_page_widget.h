// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One converter page of the main window, built from its description: the
// white panel with two unit lists, the input edit with its spinner, the
// read-only result edit and the compute button, at fixed positions.  It is
// the page the conversion procedure works on.
//
// The page is the tab sheet itself; its controls come in a second step,
// build(), so that the window can show its first picture (the About tab)
// before the nine hidden pages exist.
#pragma once

#include <QPushButton>
#include <QWidget>

#include "engine/conversion.h"
#include "tables/pages.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace welmiar {

class Announcement;
class UpDown;

// The compute button.  Enter is the page control's business: the button
// passes Return and Enter up instead of clicking itself (a default button
// would otherwise click on Shift+Enter and Ctrl+Enter too).
class ComputeButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

class ConverterPageWidget : public QWidget, public ConversionPage {
  Q_OBJECT
 public:
  // Only the empty tab sheet, named after the description: cheap enough for
  // the window's first picture.
  ConverterPageWidget(const PageDescription& description, QWidget* parent);

  // Creates the panel and the controls in their start state: the start
  // selections, "1" in the input edit, an empty result edit.  Returns true
  // when it built them, false when they already existed.  The accessors
  // below return nullptr until then.
  bool build();
  bool isBuilt() const { return m_button != nullptr; }

  const PageDescription& description() const { return m_description; }
  QComboBox* firstList() const { return m_firstList; }
  QComboBox* secondList() const { return m_secondList; }
  QLineEdit* inputEdit() const { return m_input; }
  QLineEdit* resultEdit() const { return m_result; }
  UpDown* spinner() const { return m_spinner; }
  QPushButton* computeButton() const { return m_button; }

  // Runs the conversion procedure on this page with its table and gives its
  // report.  A call while an earlier run on this page still waits for its
  // comma notice does nothing and reports NoRow.
  ConversionReport convert();

  // ConversionPage
  std::string firstUnitText() const override;
  std::string secondUnitText() const override;
  int firstUnitIndex() const override;
  int secondUnitIndex() const override;
  int findInFirstUnits(std::string_view name) const override;
  int findInSecondUnits(std::string_view name) const override;
  std::string inputText() const override;
  void setResultText(const std::string& text) override;
  // A non-modal information box without owner; returns once it is closed,
  // while the window goes on taking input.
  void showCommaNotice() override;

 private:
  void announceResult();

  const PageDescription& m_description;
  QComboBox* m_firstList = nullptr;
  QComboBox* m_secondList = nullptr;
  QLineEdit* m_input = nullptr;
  UpDown* m_spinner = nullptr;
  QLineEdit* m_result = nullptr;
  ComputeButton* m_button = nullptr;
  Announcement* m_announcement = nullptr;  // tells screen readers the new result
  bool m_converting = false;
};

}  // namespace welmiar
