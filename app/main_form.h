// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: a fixed client area (620 x 220) filled by the page control
// `pages` with the About tab and the ten converter pages.  Where the window
// system makes the window larger (tiling, maximised, full screen), the client
// area stays as it is at the top left and the rest shows the window colour.
#pragma once

#include <QWidget>
#include <array>

#include "app/converter_page_widget.h"
#include "layout/layout.h"

class QLabel;

namespace welmiar {
class AboutTab;
class PageControl;
}  // namespace welmiar

class TMainForm : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kPageCount = welmiar::layout::kTabCount - 1;
  static constexpr QSize kClientSize{welmiar::layout::kClientArea.width,
                                     welmiar::layout::kClientArea.height};

  explicit TMainForm(QWidget* parent = nullptr);

  welmiar::PageControl* pages() const { return m_pages; }
  // The converter pages in tab order (tab index minus one).  Their controls
  // exist once completeWindow() has run.
  welmiar::ConverterPageWidget* converterPage(int i) const { return m_converterPages.at(i); }

  // Adds what the first picture does without: the window icon, and the
  // controls of every converter page with their compute buttons wired.  The
  // window calls it itself right after its first picture, and earlier when a
  // page is needed before that: a tab change, or any key or mouse press.
  // Cheap once done.
  void completeWindow();

  // Shows converter page `page` (tab index page + 1) with the entries
  // `first` and `second` chosen and `input` in its input edit, and has its
  // compute handler run from the message loop, as Enter would: its comma
  // notice or error box, if any, then shows like any other.
  void openOnConversion(int page, int first, int second, const QString& input);
  QLabel* webLink() const;

  // Where the window goes when first shown: its outer frame centred on the
  // desktop, each coordinate at least the desktop's own.  For a 622 x 241
  // window on a 1280 x 1024 desktop at (0, 0): (329, 391).
  static QPoint CentredPosition(const QRect& desktop, const QSize& window);

  // The compute handlers: each runs the conversion procedure on its page.
  // A failed same-unit path is shown in the standard error box.
  void Button1Click(QObject* Sender);
  void Button2Click(QObject* Sender);
  void Button3Click(QObject* Sender);
  void Button4Click(QObject* Sender);
  void Button5Click(QObject* Sender);
  void Button6Click(QObject* Sender);
  void Button7Click(QObject* Sender);
  void Button8Click(QObject* Sender);
  void Button9Click(QObject* Sender);
  void Button10Click(QObject* Sender);

  // The web link: open the maker's address without waiting; underline while
  // the pointer is over the link.
  void Label29Click(QObject* Sender);
  void Label29MouseEnter(QObject* Sender);
  void Label29MouseLeave(QObject* Sender);

 signals:
  // The window has been closed: the program ends.
  void closed();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void createPages();
  void centreOnDesktop();
  void watchWindowSystem();
  void runConversion(int page);
  void pressEnter();

  welmiar::PageControl* m_pages;
  welmiar::AboutTab* m_about;
  std::array<welmiar::ConverterPageWidget*, kPageCount> m_converterPages{};
  bool m_centredWithFrame = false;
  bool m_activated = false;
  QObject* m_inputWatch = nullptr;
  bool m_complete = false;
  bool m_completionQueued = false;
};
