// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The monkey: a seeded random driver of the real main window.  It presses
// keys, clicks every control, holds the spinner arrows, turns the wheel,
// opens and closes the lists, pastes hostile texts and dismisses whatever box
// comes up, and after every move checks what must hold:
//   - a result edit changes only while its own page computes, and a compute
//     leaves it at exactly what the conversion procedure gives for the page's
//     units and input text (or as it was where the procedure leaves it), with
//     the comma notice and the error box exactly when they are due;
//   - pages that are not shown keep their selections and input;
//   - the window stays 620 x 220;
//   - at the end a sample of the computes agrees with the real welmiar-cli,
//     closing the window ends the event loop with 0, and no file was written.
// A crash or a sanitizer report ends the process; the seed and the last moves
// are printed first.
//
// It runs in the test process on the offscreen platform: events go in through
// the window system interface (as a platform plugin delivers them), so focus,
// activation, popups and the modality of the error box all apply, while the
// checks see every widget directly and a run depends on its seed alone.  Key
// timing (the lists' type-ahead, held arrows) still follows the clock.
//
//   monkey_test [--seed N] [--seconds S] [--moves M] [--cli PATH]
// The seed also comes from WELMIAR_MONKEY_SEED; without one a new seed is
// drawn and printed.  A run stops after S seconds or M moves, whichever comes
// first (default: 60 seconds).
#include <unistd.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest>
#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "app/window_program.h"
#include "engine/conversion.h"
#include "engine/errors.h"
#include "query/convert.h"
#include "tables/pages.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define WELMIAR_MONKEY_ASAN 1
#endif

// Receives the addresses the web link hands to the desktop, so that no
// browser is started.
class UrlRecorder : public QObject {
  Q_OBJECT
 public:
  int count = 0;
 public slots:
  void openUrl(const QUrl&) { ++count; }
};

namespace {

using welmiar::PageDescription;

QString Utf8(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

std::string Printable(const QString& text, qsizetype limit = 60) {
  QString out;
  for (qsizetype i = 0; i < text.size() && i < limit; ++i) {
    const QChar c = text[i];
    if (c.isPrint() && c != u'\\') {
      out += c;
    } else {
      out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
  }
  if (text.size() > limit) out += QStringLiteral("...(%1 chars)").arg(text.size());
  return "\"" + out.toStdString() + "\"";
}

// ---------------------------------------------------------------------------
// The run's record: the seed, the moves so far, and the way out on a finding.

struct Record {
  std::uint64_t seed = 0;
  std::uint64_t moves = 0;
  std::deque<std::string> recent;  // the last moves, oldest first
  static constexpr std::size_t kKept = 80;

  void add(std::string move) {
    recent.push_back(std::to_string(moves) + ": " + std::move(move));
    if (recent.size() > kKept) recent.pop_front();
  }

  void print(const char* headline) const {
    std::fprintf(stderr, "\nmonkey: %s\nmonkey: seed %llu, after %llu moves; the last moves:\n",
                 headline, static_cast<unsigned long long>(seed),
                 static_cast<unsigned long long>(moves));
    for (const std::string& line : recent) std::fprintf(stderr, "  %s\n", line.c_str());
    std::fprintf(stderr,
                 "monkey: rerun with WELMIAR_MONKEY_SEED=%llu (add --moves %llu to stop there)\n",
                 static_cast<unsigned long long>(seed), static_cast<unsigned long long>(moves));
    std::fflush(stderr);
  }
};

Record g_record;

[[noreturn]] void Finding(const std::string& what) {
  std::fflush(stdout);
  g_record.print(("FINDING: " + what).c_str());
  std::_Exit(1);
}

void OnDeath() {
  g_record.print("the process is dying (crash, abort or sanitizer report)");
}

extern "C" void OnFatalSignal(int signal) {
  OnDeath();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void InstallDeathReport() {
#ifdef WELMIAR_MONKEY_ASAN
  // The sanitizers handle the faults themselves and call this before exiting.
  __sanitizer_set_death_callback(OnDeath);
#else
  for (int s : {SIGSEGV, SIGBUS, SIGFPE, SIGILL}) std::signal(s, OnFatalSignal);
#endif
  std::signal(SIGABRT, OnFatalSignal);
}

// Qt's warnings are listed once each at the end; they are no finding.
std::map<std::string, int>* g_warnings = nullptr;
void MessageHandler(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "qFatal: %s\n", qPrintable(text));
    OnDeath();
    std::abort();
  }
  if (type == QtDebugMsg || type == QtInfoMsg) return;
  if (g_warnings) ++(*g_warnings)[text.toStdString()];
}

// ---------------------------------------------------------------------------
// Random choices, the same on every platform for a given seed.

class Dice {
 public:
  explicit Dice(std::uint64_t seed) : m_engine(seed) {}
  // The dice of one move: the same for a seed and a move number whatever
  // happened before, so that a rerun makes the same moves even where the
  // clock made the window end up elsewhere (a held arrow's repeats).
  static Dice ForMove(std::uint64_t seed, std::uint64_t move) {
    std::uint64_t z = seed + move * 0x9E3779B97F4A7C15ull;  // splitmix64
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return Dice(z ^ (z >> 31));
  }
  std::uint64_t below(std::uint64_t n) { return n == 0 ? 0 : m_engine() % n; }
  int between(int lo, int hi) { return lo + static_cast<int>(below(hi - lo + 1)); }
  bool chance(int percent) { return below(100) < static_cast<std::uint64_t>(percent); }
  template <typename T>
  const T& pick(const std::vector<T>& v) {
    return v[below(v.size())];
  }

 private:
  std::mt19937_64 m_engine;
};

// ---------------------------------------------------------------------------
// Texts the monkey types and pastes.

const QString kTypedChars = QString::fromUtf8(
    "abcdefghijklmnopqrstuvwxyzEEEąćęłńóśźżĄĆĘŁŃÓŚŹŻ0123456789012345678901,,,..--  +");

// A text that reads as a number often enough that many computes produce a
// result: digits, a separator (now and then the wrong one), an exponent.
QString NumberText(Dice& dice) {
  QString s;
  if (dice.chance(10)) s += u' ';
  if (dice.chance(15)) s += dice.chance(70) ? u'-' : u'+';
  const int intDigits = dice.chance(10) ? dice.between(16, 40) : dice.between(1, 6);
  for (int i = 0; i < intDigits; ++i) s += QChar(u'0' + dice.between(0, 9));
  if (dice.chance(50)) {
    s += dice.chance(85) ? u',' : u'.';
    const int fraction = dice.between(0, 18);
    for (int i = 0; i < fraction; ++i) s += QChar(u'0' + dice.between(0, 9));
  }
  if (dice.chance(25)) {
    s += dice.chance(50) ? u'E' : u'e';
    if (dice.chance(40)) s += dice.chance(70) ? u'-' : u'+';
    s += QString::number(dice.chance(20) ? dice.between(290, 330) : dice.between(0, 30));
  }
  if (dice.chance(10)) s += u' ';
  if (dice.chance(5)) s = QStringLiteral("1") + QChar(0x00A0) + QStringLiteral("000");
  return s;
}

// What the clipboard offers for one hostile paste.
struct Hostile {
  std::string name;
  QMimeData* data;
};

Hostile HostileClipboard(Dice& dice) {
  auto* data = new QMimeData;
  switch (dice.below(8)) {
    case 0: {
      if (dice.chance(30)) {
        data->setText(QString(1 << 20, u'7'));
        return {"1 MB of digits", data};
      }
      QString s(1 << 20, u'x');
      for (qsizetype i = 0; i < s.size(); i += 97) s[i] = QChar(0x0105);
      return {"1 MB of letters", data};
    }
    case 1:
      data->setText(QStringLiteral("1\u202E2,5\u202C\u200F\u2066E3\u2069\u061C"));
      return {"bidirectional controls", data};
    case 2: {
      QString s = QStringLiteral("1");
      s += QChar(0);
      s += QStringLiteral("2,5");
      data->setText(s);
      return {"NUL inside a number", data};
    }
    case 3:
      data->setData(QStringLiteral("text/plain"),
                    QByteArray("2,5\xff\xfe\xc3\x28\xed\xa0\x80", 10));
      return {"invalid UTF-8", data};
    case 4: {
      QString s;
      for (int c = 1; c < 32; ++c) s += QChar(c);
      s += QChar(0x7f);
      s += QStringLiteral("3,5");
      data->setText(s);
      return {"control characters", data};
    }
    case 5: {
      QString s = QStringLiteral("4,5");
      s += QChar(0xD800);  // a lone surrogate
      s += QChar(0xDC00);
      s += QChar(0xDFFF);
      data->setText(s);
      return {"lone surrogates", data};
    }
    case 6:
      data->setText(QStringLiteral("1,7976931348623157E308\n2,5\r\n\t3"));
      return {"several lines", data};
    default:
      data->setText(dice.chance(50) ? QString() : QStringLiteral("\u00A0\u2007\u202F\u3000 "));
      return {"empty or odd spaces", data};
  }
}

// ---------------------------------------------------------------------------
// What the window is made of, found by object names.

struct PageControls {
  const PageDescription* description = nullptr;
  int index = 0;  // converter page 0..9; tab index + 1
  QPointer<QWidget> sheet;
  QPointer<QComboBox> first;
  QPointer<QComboBox> second;
  QPointer<QLineEdit> input;
  QPointer<QLineEdit> result;
  QPointer<QPushButton> button;
  QPointer<QWidget> spinner;
  QPointer<QToolButton> up;
  QPointer<QToolButton> down;
  std::vector<QPointer<QWidget>> passive;  // panel and labels
};

struct PageState {
  int first = -1;
  int second = -1;
  QString input;
  QString result;
  bool operator==(const PageState&) const = default;
};

// What the procedure gives for a page's state: the result it writes, if it
// writes one, and the text of the error box, if it shows one.
struct Expectation {
  std::optional<std::string> result;
  std::optional<std::string> errorBox;
};

Expectation Expect(const PageDescription& d, int first, int second, const std::string& input) {
  welmiar::query::ListPage page(d, first, second, input);
  Expectation e;
  const welmiar::ConversionReport report = welmiar::Convert(page, d.table());
  if (report.outcome == welmiar::ConversionReport::Outcome::SameUnitFailed) {
    e.errorBox = welmiar::ErrorBoxText(report.error);
  }
  if (page.resultWritten()) e.result = page.result();
  return e;
}

struct BoxSeen {
  QMessageBox::Icon icon;
  QString text;
};

// One run of a compute button, from its `released` (just before `clicked`
// runs the handler) to the end of `clicked`.
struct Bracket {
  int page;
  std::uint64_t move;
  QString inputAtStart;
  QString resultAtStart;
  std::vector<BoxSeen> boxes;
};

// A compute the command line is asked about at the end.
struct Sample {
  int page;
  int first;
  int second;
  std::string input;
  std::optional<std::string> result;
};

// ---------------------------------------------------------------------------

class Monkey : public QObject {
 public:
  Monkey(TMainForm* form, std::uint64_t seed, qint64 milliseconds, std::uint64_t maxMoves,
         QString cli)
      : m_form(form),
        m_dice(seed),
        m_sampleDice(~seed),
        m_limitMs(milliseconds),
        m_maxMoves(maxMoves),
        m_cli(std::move(cli)) {}

  void start();
  bool finishedCleanly() const { return m_finished; }
  void printSummary() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Setting up.
  template <typename T>
  T* named(const char* name) const {
    T* w = m_form->findChild<T*>(QString::fromLatin1(name));
    if (!w) Finding(std::string("no ") + T::staticMetaObject.className() + " named " + name);
    return w;
  }
  void findControls();
  void watchPage(PageControls& page);

  // Driving.
  void drive(QPointer<QMessageBox> until);
  bool timeUp() const;
  void move();
  void afterMove(const std::vector<PageState>& before, int tabBefore, std::uint64_t nested);

  // Moves.
  void keyMove();
  void typeMove();
  void enterMove();
  void clipboardKeyMove();
  void replaceInputMove();
  void hostilePasteMove();
  void clickMove();
  void clickTabMove();
  void holdArrowMove();
  void wheelMove();
  void hoverMove();
  void dismissMove(bool closeWindow);
  void pauseMove();

  // Event helpers.
  QWindow* keyWindow() const;
  void key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {});
  void click(QWidget* w, QPoint local, Qt::MouseButton button = Qt::LeftButton);
  void clickSomewhere(QWidget* w);
  bool blockedByModal(QWidget* w) const;

  // State and checks.
  int currentConverter() const;  // -1 on the About tab
  PageState state(const PageControls& p) const;
  std::vector<PageState> states() const;
  QList<QMessageBox*> visibleBoxes() const;
  void onReleased(int page);
  void onClicked(int page);
  void onResultChanged(int page);
  void checkWindow();
  void askCommandLine();

  TMainForm* m_form;
  Dice m_dice;
  Dice m_sampleDice;  // apart, so that the moves do not depend on the computes
  qint64 m_limitMs;
  std::uint64_t m_maxMoves;
  QString m_cli;
  QElapsedTimer m_clock;
  std::vector<PageControls> m_pages;
  QPointer<QTabWidget> m_tabs;
  std::vector<QPointer<QWidget>> m_aboutWidgets;
  std::vector<Bracket> m_brackets;
  std::uint64_t m_currentMove = 0;
  int m_depth = 0;
  bool m_finished = false;
  std::vector<Sample> m_samples;
  std::uint64_t m_samplesSeen = 0;

  // Figures for the summary.
  std::uint64_t m_computes = 0;
  std::uint64_t m_results = 0;
  std::uint64_t m_notices = 0;
  std::uint64_t m_errorBoxes = 0;
  int m_maxDepth = 0;
  int m_cliAgreed = 0;
  qint64 m_slowestMs = -1;
  std::string m_slowest;
};

void Monkey::findControls() {
  m_tabs = m_form->findChild<QTabWidget*>(QStringLiteral("pages"));
  if (!m_tabs) Finding("no page control named pages");
  const auto descriptions = welmiar::ConverterPages();
  for (int i = 0; i < static_cast<int>(descriptions.size()); ++i) {
    const PageDescription& d = descriptions[i];
    PageControls p;
    p.description = &d;
    p.index = i;
    p.sheet = named<QWidget>(d.tabSheet);
    p.first = named<QComboBox>(d.firstList);
    p.second = named<QComboBox>(d.secondList);
    p.input = named<QLineEdit>(d.inputEdit);
    p.result = named<QLineEdit>(d.resultEdit);
    p.button = named<QPushButton>(d.button);
    p.spinner = named<QWidget>(d.spinner);
    for (const char* name : {d.panel, d.firstLabel, d.secondLabel, d.valueLabel, d.resultLabel}) {
      p.passive.emplace_back(named<QWidget>(name));
    }
    if (m_tabs->indexOf(p.sheet) != i + 1) Finding(std::string(d.tabSheet) + " is not at its tab");
    QList<QToolButton*> arrows = p.spinner->findChildren<QToolButton*>();
    if (arrows.size() != 2) Finding(std::string(d.spinner) + " has no two arrows");
    std::sort(arrows.begin(), arrows.end(),
              [](QToolButton* a, QToolButton* b) { return a->y() < b->y(); });
    p.up = arrows[0];
    p.down = arrows[1];
    m_pages.push_back(p);
  }
  for (const char* name :
       {"Panel7", "Label25", "Label26", "Image1", "Label27", "Label28", "Label29", "Label30"}) {
    if (auto* w = m_form->findChild<QWidget*>(QString::fromLatin1(name))) {
      m_aboutWidgets.emplace_back(w);
    }
  }
  for (PageControls& p : m_pages) watchPage(p);
}

void Monkey::watchPage(PageControls& page) {
  const int i = page.index;
  // Connected after the window's own handler: `released` comes just before
  // the handler runs, this `clicked` slot just after it has returned.
  connect(page.button, &QPushButton::released, this, [this, i] { onReleased(i); });
  connect(page.button, &QPushButton::clicked, this, [this, i] { onClicked(i); });
  connect(page.result, &QLineEdit::textChanged, this, [this, i] { onResultChanged(i); });
}

void Monkey::start() {
  findControls();
  qApp->installEventFilter(this);
  m_clock.start();
  drive(nullptr);

  // The end: every box has been closed by the drivers nested in them.
  if (!visibleBoxes().isEmpty()) Finding("a message box is still open at the end");
  if (!m_brackets.empty()) Finding("a compute is still running at the end");
  askCommandLine();
  m_finished = true;
  g_record.add("close the main window");
  // As a window manager's close button: the window closes, the loop ends.
  m_form->windowHandle()->close();
}

bool Monkey::timeUp() const {
  return m_clock.elapsed() >= m_limitMs || g_record.moves >= m_maxMoves;
}

// Runs moves until the time is up, or, nested in the event loop of a message
// box, until that box has been closed.
void Monkey::drive(QPointer<QMessageBox> until) {
  const bool nested = !until.isNull();
  ++m_depth;
  m_maxDepth = std::max(m_maxDepth, m_depth);
  int windDown = 0;
  while (true) {
    if (nested && (!until || !until->isVisible())) break;
    if (timeUp() || (nested && m_depth > 6)) {
      if (!nested) break;
      // Winding down: the newest box first, as its loop is the innermost.
      g_record.add("click OK on " + Printable(until->text()) + " to wind down");
      click(until->button(QMessageBox::Ok), QPoint(5, 5));
      if (until && until->isVisible() && ++windDown > 100) {
        Finding("a message box does not close with OK");
      }
      continue;
    }
    move();
  }
  --m_depth;
}

bool Monkey::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show) {
    if (auto* box = qobject_cast<QMessageBox*>(watched); box && box->isWindow()) {
      if (box->windowTitle() != QStringLiteral("Welmiar")) {
        Finding("a message box titled " + Printable(box->windowTitle()));
      }
      if (m_brackets.empty())
        Finding("a message box outside any compute: " + Printable(box->text()));
      m_brackets.back().boxes.push_back({box->icon(), box->text()});
      g_record.add("  box shown: " + Printable(box->text()));
      // The box runs its own event loop; the moves go on inside it.
      QPointer<QMessageBox> guard(box);
      QTimer::singleShot(0, this, [this, guard] {
        if (guard && guard->isVisible()) drive(guard);
      });
    }
  }
  return QObject::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// State and checks.

int Monkey::currentConverter() const {
  const int tab = m_tabs->currentIndex();
  return tab >= 1 && tab <= static_cast<int>(m_pages.size()) ? tab - 1 : -1;
}

PageState Monkey::state(const PageControls& p) const {
  return {p.first->currentIndex(), p.second->currentIndex(), p.input->text(), p.result->text()};
}

std::vector<PageState> Monkey::states() const {
  std::vector<PageState> all;
  for (const PageControls& p : m_pages) all.push_back(state(p));
  return all;
}

QList<QMessageBox*> Monkey::visibleBoxes() const {
  QList<QMessageBox*> boxes;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) boxes << box;
  }
  return boxes;
}

void Monkey::onReleased(int page) {
  const PageControls& p = m_pages[page];
  m_brackets.push_back({page, m_currentMove, p.input->text(), p.result->text(), {}});
}

void Monkey::onClicked(int page) {
  // The bracket of this click is the newest one of the page; anything above
  // it was a release without a click.
  auto it = std::find_if(m_brackets.rbegin(), m_brackets.rend(),
                         [page](const Bracket& b) { return b.page == page; });
  if (it == m_brackets.rend()) Finding("a compute button clicked without being released");
  const Bracket bracket = *it;
  m_brackets.erase(std::prev(it.base()), m_brackets.end());

  const PageControls& p = m_pages[page];
  const std::string name = p.description->button;
  const bool busy = std::any_of(m_brackets.begin(), m_brackets.end(),
                                [page](const Bracket& b) { return b.page == page; });
  if (busy) {
    // A second click while the page still waits for its comma notice.
    if (p.result->text() != bracket.resultAtStart || !bracket.boxes.empty()) {
      Finding(name + " computed again while its comma notice was open");
    }
    return;
  }
  ++m_computes;
  const PageState now = state(p);
  const std::string input = now.input.toUtf8().toStdString();
  const Expectation e = Expect(*p.description, now.first, now.second, input);
  const QString expected = e.result ? Utf8(*e.result) : bracket.resultAtStart;
  const std::string where = name + " on " + Printable(now.input) + " from " +
                            Printable(p.first->currentText()) + " to " +
                            Printable(p.second->currentText());
  if (now.result != expected) {
    Finding(where + ": result " + Printable(now.result) + ", expected " + Printable(expected) +
            " (before: " + Printable(bracket.resultAtStart) + ")");
  }
  std::vector<BoxSeen> due;
  if (bracket.inputAtStart.contains(u'.')) {
    due.push_back({QMessageBox::Information, Utf8(welmiar::kCommaNotice)});
  }
  if (e.errorBox) due.push_back({QMessageBox::Critical, Utf8(*e.errorBox)});
  const auto describe = [](const std::vector<BoxSeen>& boxes) {
    std::string s = "[";
    for (const BoxSeen& b : boxes) s += " " + std::to_string(b.icon) + ":" + Printable(b.text);
    return s + " ]";
  };
  const bool sameBoxes = due.size() == bracket.boxes.size() &&
                         std::equal(due.begin(), due.end(), bracket.boxes.begin(),
                                    [](const BoxSeen& a, const BoxSeen& b) {
                                      return a.icon == b.icon && a.text == b.text;
                                    });
  if (!sameBoxes) {
    Finding(where + ": boxes shown " + describe(bracket.boxes) + ", due " + describe(due));
  }
  if (e.result) ++m_results;
  if (e.errorBox) ++m_errorBoxes;
  if (!due.empty() && due.front().icon == QMessageBox::Information) ++m_notices;

  // A reservoir of computes for the command line, of texts it can take as an
  // argument.
  if (input.find('\0') == std::string::npos && input.size() < 4096 && now.first >= 0 &&
      now.second >= 0) {
    ++m_samplesSeen;
    const Sample s{page, now.first, now.second, input, e.result};
    constexpr std::size_t kSamples = 16;
    if (m_samples.size() < kSamples) {
      m_samples.push_back(s);
    } else if (const std::uint64_t j = m_sampleDice.below(m_samplesSeen); j < kSamples) {
      m_samples[j] = s;
    }
  }
}

void Monkey::onResultChanged(int page) {
  // Only the page's own procedure writes its result edit: the newest open
  // compute must be this page's, and the only one of this page.
  const auto own = std::count_if(m_brackets.begin(), m_brackets.end(),
                                 [page](const Bracket& b) { return b.page == page; });
  if (m_brackets.empty() || m_brackets.back().page != page || own != 1) {
    Finding(std::string(m_pages[page].description->resultEdit) + " changed to " +
            Printable(m_pages[page].result->text()) + " while its page was not computing");
  }
}

void Monkey::checkWindow() {
  if (!m_form->isVisible()) Finding("the main window is no longer visible");
  if (m_form->size() != TMainForm::kClientSize) {
    Finding("the window is " + std::to_string(m_form->width()) + "x" +
            std::to_string(m_form->height()));
  }
}

void Monkey::afterMove(const std::vector<PageState>& before, int tabBefore,
                       std::uint64_t nestedMoves) {
  checkWindow();
  // Brackets opened by this move and never clicked were releases without a
  // click (the pointer left the button); they end with the move.
  while (!m_brackets.empty() && m_brackets.back().move == m_currentMove) m_brackets.pop_back();
  if (nestedMoves != 0) return;  // other moves ran inside this one
  const int tabAfter = m_tabs->currentIndex();
  const std::vector<PageState> after = states();
  for (std::size_t i = 0; i < m_pages.size(); ++i) {
    const int tab = static_cast<int>(i) + 1;
    if (tab == tabBefore || tab == tabAfter) continue;
    PageState a = after[i];
    a.result = before[i].result;  // results are checked as they change
    if (!(a == before[i])) {
      Finding(std::string("page ") + m_pages[i].description->caption() +
              " changed while it was not shown: input " + Printable(before[i].input) + " -> " +
              Printable(after[i].input) + ", lists " + std::to_string(before[i].first) + "/" +
              std::to_string(before[i].second) + " -> " + std::to_string(after[i].first) + "/" +
              std::to_string(after[i].second));
    }
  }
}

void Monkey::askCommandLine() {
  if (m_cli.isEmpty()) return;
  for (const Sample& s : m_samples) {
    const PageDescription& d = *m_pages[s.page].description;
    QProcess cli;
    cli.start(m_cli, {QStringLiteral("--"), Utf8(s.input), Utf8(d.entries()[s.first]),
                      Utf8(d.entries()[s.second])});
    if (!cli.waitForFinished(60000)) {
      Finding("welmiar-cli did not finish: " + cli.errorString().toStdString());
    }
    const QByteArray out = cli.readAllStandardOutput();
    const std::string what = "welmiar-cli on " + Printable(Utf8(s.input)) + " " + d.entries()[s.first] +
                             " -> " + d.entries()[s.second];
    if (cli.exitStatus() != QProcess::NormalExit) Finding(what + " crashed");
    if (s.result) {
      if (cli.exitCode() != 0 || out != QByteArray::fromStdString(*s.result + "\n")) {
        Finding(what + " printed " + Printable(QString::fromUtf8(out)) + " (status " +
                std::to_string(cli.exitCode()) + "), the window showed " +
                Printable(Utf8(*s.result)));
      }
    } else if (cli.exitCode() != 1 || !out.isEmpty()) {
      Finding(what + " printed " + Printable(QString::fromUtf8(out)) +
              ", the window computed nothing");
    }
    ++m_cliAgreed;
  }
}

void Monkey::printSummary() const {
  std::printf(
      "monkey: seed %llu: %llu moves in %.1f s; %llu computes, %llu results, %llu comma notices, "
      "%llu error boxes; boxes nested %d deep; %d computes agreed with welmiar-cli\n",
      static_cast<unsigned long long>(g_record.seed),
      static_cast<unsigned long long>(g_record.moves), m_clock.elapsed() / 1000.0,
      static_cast<unsigned long long>(m_computes), static_cast<unsigned long long>(m_results),
      static_cast<unsigned long long>(m_notices), static_cast<unsigned long long>(m_errorBoxes),
      m_maxDepth - 1, m_cliAgreed);
  std::printf("monkey: slowest move %lld ms: %s\n", static_cast<long long>(m_slowestMs),
              m_slowest.c_str());
}

// ---------------------------------------------------------------------------
// Event helpers.

QWindow* Monkey::keyWindow() const {
  if (QWindow* w = QGuiApplication::focusWindow()) return w;
  return m_form->windowHandle();
}

void Monkey::key(Qt::Key key, Qt::KeyboardModifiers mods, const QString& text) {
  // Press and release each go to the window that has the focus then: the
  // press may close the window it went to.
  QTest::sendKeyEvent(QTest::Press, keyWindow(), key, text, mods);
  QTest::sendKeyEvent(QTest::Release, keyWindow(), key, text, mods);
}

bool Monkey::blockedByModal(QWidget* w) const {
  QWidget* modal = QApplication::activeModalWidget();
  return modal && w->window() != modal;
}

void Monkey::click(QWidget* w, QPoint local, Qt::MouseButton button) {
  if (!w || !w->isVisible()) return;
  QWidget* top = w->window();
  // A click activates its window, as window managers do; a window behind a
  // modal box stays as it is and the click is refused by the modality.
  if (!blockedByModal(top) && !QApplication::activePopupWidget() && !top->isActiveWindow()) {
    top->activateWindow();
    QCoreApplication::processEvents();
  }
  if (!w || !top->windowHandle()) return;
  const QPoint at = w->mapTo(top, local);
  QPointer<QWindow> window = top->windowHandle();
  QTest::mousePress(window, button, Qt::NoModifier, at);
  // The press may have closed the window (an open list closes on a click
  // outside it); the release then has nowhere to go.
  if (window) QTest::mouseRelease(window, button, Qt::NoModifier, at);
}

void Monkey::clickSomewhere(QWidget* w) {
  if (!w) return;
  const QSize size = w->size();
  click(w, QPoint(m_dice.between(0, std::max(0, size.width() - 1)),
                  m_dice.between(0, std::max(0, size.height() - 1))));
}

// ---------------------------------------------------------------------------
// The moves.

void Monkey::move() {
  ++g_record.moves;
  const std::uint64_t thisMove = g_record.moves;
  const std::uint64_t saved = m_currentMove;
  m_currentMove = thisMove;
  const std::vector<PageState> before = states();
  const int tabBefore = m_tabs->currentIndex();

  m_dice = Dice::ForMove(g_record.seed, thisMove);
  QElapsedTimer took;
  took.start();
  const std::uint64_t roll = m_dice.below(1000);
  if (roll < 180) {
    typeMove();
  } else if (roll < 290) {
    enterMove();
  } else if (roll < 430) {
    keyMove();
  } else if (roll < 480) {
    clipboardKeyMove();
  } else if (roll < 580) {
    replaceInputMove();
  } else if (roll < 592) {
    hostilePasteMove();
  } else if (roll < 790) {
    clickMove();
  } else if (roll < 850) {
    clickTabMove();
  } else if (roll < 858) {
    holdArrowMove();
  } else if (roll < 898) {
    wheelMove();
  } else if (roll < 915) {
    hoverMove();
  } else if (roll < 960) {
    dismissMove(false);
  } else if (roll < 995) {
    dismissMove(true);
  } else {
    pauseMove();
  }
  const std::uint64_t nested = g_record.moves - thisMove;
  if (nested == 0 && took.elapsed() > m_slowestMs) {
    m_slowestMs = took.elapsed();
    m_slowest = g_record.recent.back();
  }
  m_currentMove = thisMove;
  afterMove(before, tabBefore, nested);
  m_currentMove = saved;
}

void Monkey::typeMove() {
  const QChar c = kTypedChars[static_cast<qsizetype>(m_dice.below(kTypedChars.size()))];
  const Qt::KeyboardModifiers mods =
      c.isUpper() ? Qt::KeyboardModifiers(Qt::ShiftModifier) : Qt::KeyboardModifiers();
  const int code = c == u' ' ? int{Qt::Key_Space} : int{c.toUpper().unicode()};
  g_record.add("type " + Printable(QString(c)));
  key(static_cast<Qt::Key>(code), mods, QString(c));
}

void Monkey::enterMove() {
  struct Variant {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
  };
  static const std::vector<Variant> variants = {
      {"Enter", Qt::Key_Return, Qt::NoModifier},
      {"Enter", Qt::Key_Return, Qt::NoModifier},
      {"Enter", Qt::Key_Return, Qt::NoModifier},
      {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
      {"Shift+Enter", Qt::Key_Return, Qt::ShiftModifier},
      {"Ctrl+Enter", Qt::Key_Return, Qt::ControlModifier},
      {"Alt+Enter", Qt::Key_Return, Qt::AltModifier},
  };
  const Variant& v = m_dice.pick(variants);
  g_record.add(std::string("key ") + v.name);
  // With the main window active, no list open and a converter page shown,
  // plain Enter computes that page; Enter with Shift, Ctrl or Alt does not.
  const int page = currentConverter();
  const bool plain = (v.mods & ~Qt::KeypadModifier) == Qt::NoModifier;
  const bool toPage = page >= 0 && QGuiApplication::focusWindow() == m_form->windowHandle() &&
                      !QApplication::activePopupWidget() && !QApplication::activeModalWidget() &&
                      QApplication::focusWidget() &&
                      m_tabs->isAncestorOf(QApplication::focusWidget());
  bool clicked = false;
  QMetaObject::Connection watch;
  if (page >= 0) {
    watch =
        connect(m_pages[page].button, &QPushButton::released, this, [&clicked] { clicked = true; });
  }
  key(v.key, v.mods, QStringLiteral("\r"));
  disconnect(watch);
  if (toPage && plain && !clicked) Finding(std::string(v.name) + " did not compute the page shown");
  if (toPage && !plain && clicked) Finding(std::string(v.name) + " computed the page");
}

void Monkey::keyMove() {
  struct Variant {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
  };
  static const std::vector<Variant> variants = {
      {"Tab", Qt::Key_Tab, Qt::NoModifier},
      {"Tab", Qt::Key_Tab, Qt::NoModifier},
      {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier},
      {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier},
      {"Ctrl+Shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier},
      {"Up", Qt::Key_Up, Qt::NoModifier},
      {"Down", Qt::Key_Down, Qt::NoModifier},
      {"Left", Qt::Key_Left, Qt::NoModifier},
      {"Right", Qt::Key_Right, Qt::NoModifier},
      {"Shift+Left", Qt::Key_Left, Qt::ShiftModifier},
      {"Home", Qt::Key_Home, Qt::NoModifier},
      {"End", Qt::Key_End, Qt::NoModifier},
      {"Escape", Qt::Key_Escape, Qt::NoModifier},
      {"Delete", Qt::Key_Delete, Qt::NoModifier},
      {"Backspace", Qt::Key_Backspace, Qt::NoModifier},
      {"Alt+Down", Qt::Key_Down, Qt::AltModifier},
      {"F4", Qt::Key_F4, Qt::NoModifier},
      {"PageDown", Qt::Key_PageDown, Qt::NoModifier},
  };
  const Variant& v = m_dice.pick(variants);
  g_record.add(std::string("key ") + v.name);
  key(v.key, v.mods);
}

void Monkey::clipboardKeyMove() {
  static const std::vector<std::pair<const char*, Qt::Key>> variants = {
      {"Ctrl+A", Qt::Key_A}, {"Ctrl+C", Qt::Key_C}, {"Ctrl+V", Qt::Key_V},
      {"Ctrl+X", Qt::Key_X}, {"Ctrl+Z", Qt::Key_Z}, {"Ctrl+A", Qt::Key_A}};
  const auto& [name, code] = m_dice.pick(variants);
  g_record.add(std::string("key ") + name);
  key(code, Qt::ControlModifier);
}

void Monkey::replaceInputMove() {
  // Click into the shown page's input edit, select all and paste a number.
  const QString text = NumberText(m_dice);
  const int page = currentConverter();
  g_record.add("paste the number " + Printable(text) + " over the input");
  QGuiApplication::clipboard()->setText(text);
  if (page >= 0) clickSomewhere(m_pages[page].input);
  key(Qt::Key_A, Qt::ControlModifier);
  key(Qt::Key_V, Qt::ControlModifier);
}

void Monkey::hostilePasteMove() {
  Hostile h = HostileClipboard(m_dice);
  g_record.add("paste " + h.name);
  QGuiApplication::clipboard()->setMimeData(h.data);
  if (m_dice.chance(50)) key(Qt::Key_A, Qt::ControlModifier);
  key(Qt::Key_V, Qt::ControlModifier);
}

void Monkey::clickMove() {
  // An open list: pick an entry, or click somewhere else, which closes it.
  if (QWidget* popup = QApplication::activePopupWidget(); popup && m_dice.chance(70)) {
    if (auto* view = popup->findChild<QAbstractItemView*>(); view && view->model()) {
      const int rows = view->model()->rowCount(view->rootIndex());
      if (rows > 0) {
        const int row = static_cast<int>(m_dice.below(rows));
        const QRect r = view->visualRect(view->model()->index(row, 0, view->rootIndex()));
        g_record.add("click entry " + std::to_string(row) + " of the open list");
        if (r.isValid()) click(view->viewport(), r.center());
        return;
      }
    }
  }
  std::vector<std::pair<std::string, QWidget*>> targets;
  const int page = currentConverter();
  if (page >= 0) {
    const PageControls& p = m_pages[page];
    const auto add = [&](const char* name, QWidget* w, int weight) {
      for (int i = 0; i < weight; ++i) targets.emplace_back(name, w);
    };
    add(p.description->firstList, p.first, 3);
    add(p.description->secondList, p.second, 3);
    add(p.description->inputEdit, p.input, 3);
    add(p.description->resultEdit, p.result, 2);
    add(p.description->button, p.button, 4);
    add("upper arrow", p.up, 3);
    add("lower arrow", p.down, 3);
    for (const QPointer<QWidget>& w : p.passive) add("a label or the panel", w, 1);
  } else {
    for (const QPointer<QWidget>& w : m_aboutWidgets) {
      targets.emplace_back(w->objectName().toStdString(), w);
    }
  }
  for (QMessageBox* box : visibleBoxes()) targets.emplace_back("a message box", box);
  if (targets.empty()) return;
  const auto& [name, w] = m_dice.pick(targets);
  g_record.add("click " + name);
  clickSomewhere(w);
}

void Monkey::clickTabMove() {
  QTabBar* bar = m_tabs->tabBar();
  const int tab = static_cast<int>(m_dice.below(bar->count()));
  g_record.add("click tab " + std::to_string(tab));
  const QRect r = bar->tabRect(tab);
  if (r.isValid()) click(bar, r.center());
}

void Monkey::holdArrowMove() {
  const int page = currentConverter();
  if (page < 0) {
    g_record.add("hold an arrow: no converter page shown");
    return;
  }
  QToolButton* arrow = m_dice.chance(50) ? m_pages[page].up.data() : m_pages[page].down.data();
  const int ms = m_dice.between(250, 900);
  g_record.add(std::string("hold the ") + (arrow == m_pages[page].up ? "upper" : "lower") +
               " arrow of " + m_pages[page].description->spinner + " for " + std::to_string(ms) +
               " ms");
  QWidget* top = arrow->window();
  const QPoint at = arrow->mapTo(top, arrow->rect().center());
  if (!top->windowHandle()) return;
  QTest::mousePress(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
  QTest::qWait(ms);
  QTest::mouseRelease(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

void Monkey::wheelMove() {
  std::vector<QWidget*> targets = {m_tabs->tabBar()};
  const int page = currentConverter();
  if (page >= 0) {
    const PageControls& p = m_pages[page];
    targets.insert(targets.end(),
                   {p.first, p.second, p.input, p.result, p.button, p.spinner, p.passive.front()});
  }
  QWidget* w = QApplication::activePopupWidget();
  if (!w) w = m_dice.pick(targets);
  if (auto* view = w->findChild<QAbstractItemView*>(); view && w->isWindow()) w = view->viewport();
  const int delta = (m_dice.chance(50) ? 1 : -1) * 120 * m_dice.between(1, 3);
  g_record.add("wheel " + std::to_string(delta) + " over " + w->objectName().toStdString() + " (" +
               w->metaObject()->className() + ")");
  // No public way to hand a wheel to the window system interface: sent to the
  // widget under the pointer, and refused behind a modal box as the window
  // system would refuse it.
  if (blockedByModal(w) || !w->isVisible()) return;
  const QPointF local = w->rect().center();
  QWheelEvent wheel(local, w->mapToGlobal(local), QPoint(), QPoint(0, delta), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(w, &wheel);
}

void Monkey::hoverMove() {
  QWidget* top = m_form;
  const QPoint at(m_dice.between(0, 619), m_dice.between(0, 219));
  g_record.add("move the pointer to " + std::to_string(at.x()) + "," + std::to_string(at.y()));
  if (!QApplication::activePopupWidget()) QTest::mouseMove(top->windowHandle(), at);
}

void Monkey::dismissMove(bool closeWindow) {
  const QList<QMessageBox*> boxes = visibleBoxes();
  if (boxes.isEmpty()) {
    g_record.add(closeWindow ? "close a box: none open" : "OK on a box: none open");
    return;
  }
  QMessageBox* box = boxes[static_cast<qsizetype>(m_dice.below(boxes.size()))];
  if (closeWindow) {
    g_record.add("close the window of " + Printable(box->text()));
    // As a window manager's close button.
    if (!blockedByModal(box) && box->windowHandle()) box->windowHandle()->close();
  } else {
    g_record.add("click OK on " + Printable(box->text()));
    click(box->button(QMessageBox::Ok), QPoint(4, 4));
  }
}

void Monkey::pauseMove() {
  g_record.add("pause 600 ms");
  QTest::qWait(600);
}

// ---------------------------------------------------------------------------

struct Options {
  std::optional<std::uint64_t> seed;
  double seconds = 60;
  std::uint64_t moves = UINT64_MAX;
  QString cli;
};

std::uint64_t ParseNumber(const char* text, const char* what) {
  char* end = nullptr;
  const unsigned long long n = std::strtoull(text, &end, 10);
  if (!*text || *end) {
    std::fprintf(stderr, "monkey: %s must be a whole number, not '%s'\n", what, text);
    std::exit(2);
  }
  return n;
}

Options ParseOptions(int argc, char** argv) {
  Options o;
  if (const char* env = std::getenv("WELMIAR_MONKEY_SEED"); env && *env) {
    o.seed = ParseNumber(env, "WELMIAR_MONKEY_SEED");
  }
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) {
      std::fprintf(stderr, "monkey: %s needs a value\n", arg.c_str());
      std::exit(2);
    }
    const char* value = argv[++i];
    if (arg == "--seed") {
      o.seed = ParseNumber(value, "--seed");
    } else if (arg == "--seconds") {
      o.seconds = static_cast<double>(ParseNumber(value, "--seconds"));
    } else if (arg == "--moves") {
      o.moves = ParseNumber(value, "--moves");
    } else if (arg == "--cli") {
      o.cli = QFileInfo(QString::fromLocal8Bit(value)).absoluteFilePath();
    } else {
      std::fprintf(stderr, "monkey: unknown option %s\n", arg.c_str());
      std::exit(2);
    }
  }
  return o;
}

// Files and folders below `root`, relative to it.
QStringList Entries(const QString& root) {
  QStringList found;
  QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) found << QDir(root).relativeFilePath(it.next());
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = ParseOptions(argc, argv);
  g_record.seed = options.seed ? *options.seed : std::random_device{}() * 65536ull + getpid();
  std::printf("monkey: seed %llu (rerun with WELMIAR_MONKEY_SEED=%llu)\n",
              static_cast<unsigned long long>(g_record.seed),
              static_cast<unsigned long long>(g_record.seed));
  std::fflush(stdout);
  InstallDeathReport();

  // The program must write no file: home, the usual per-user folders and the
  // working folder all point into one empty folder that is checked at the end.
  QTemporaryDir sandbox;
  if (!sandbox.isValid()) {
    std::fprintf(stderr, "monkey: no temporary folder\n");
    return 2;
  }
  const QByteArray root = QFile::encodeName(sandbox.path());
  setenv("HOME", root.constData(), 1);
  for (const char* var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"}) {
    setenv(var, (root + "/" + var).constData(), 1);
  }
  setenv("TMPDIR", root.constData(), 1);
  // The session's runtime folder, which a desktop provides; Qt makes one
  // itself otherwise.  Only what lands inside it counts.
  const QByteArray runtime = root + "/runtime";
  if (!QDir().mkpath(QFile::decodeName(runtime)) ||
      !QFile::setPermissions(QFile::decodeName(runtime), QFileDevice::ReadOwner |
                                                             QFileDevice::WriteOwner |
                                                             QFileDevice::ExeOwner)) {
    return 2;
  }
  setenv("XDG_RUNTIME_DIR", runtime.constData(), 1);
  if (chdir(root.constData()) != 0) return 2;

  std::map<std::string, int> warnings;
  g_warnings = &warnings;
  qInstallMessageHandler(MessageHandler);

  // The program's own start (RunWindowProgram, as its entry function runs
  // it), with the monkey let in once the window is shown.  Only the program's
  // name goes on as an argument: the options above are the monkey's.
  bool finished = false;
  char* programName[] = {argv[0], nullptr};
  const int status = welmiar::RunWindowProgram(1, programName, [&](TMainForm& form) {
    auto* urls = new UrlRecorder;
    urls->setParent(qApp);
    QDesktopServices::setUrlHandler(QStringLiteral("http"), urls, "openUrl");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), urls, "openUrl");

    if (!QTest::qWaitForWindowExposed(&form)) Finding("the main window was never exposed");
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form)) Finding("the main window was never activated");

    // The window builds its converter pages after the first picture; the
    // monkey finds their controls by name, so they must exist by then.
    form.completeWindow();

    const qint64 ms = static_cast<qint64>(options.seconds * 1000);
    auto* monkey = new Monkey(&form, g_record.seed, ms, options.moves, options.cli);
    monkey->setParent(qApp);
    QTimer::singleShot(0, monkey, [monkey] { monkey->start(); });
    // The window has been closed and the event loop is ending.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, monkey, [&finished, monkey, urls] {
      finished = monkey->finishedCleanly();
      monkey->printSummary();
      std::printf("monkey: the web link handed %d addresses to the desktop\n", urls->count);
      QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
      QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    });
  });
  g_warnings = nullptr;
  qInstallMessageHandler(nullptr);
  for (const auto& [text, count] : warnings) {
    std::printf("monkey: Qt warning (%d times): %s\n", count, text.c_str());
  }
  if (!finished) Finding("the event loop ended before the monkey closed the window");
  if (status != 0) Finding("the event loop ended with " + std::to_string(status));
  QStringList written = Entries(sandbox.path());
  written.removeOne(QStringLiteral("runtime"));
  if (!written.isEmpty()) {
    Finding("files were written: " + written.join(QStringLiteral(", ")).toStdString());
  }
  std::printf("monkey: no findings\n");
  return 0;
}

#include "monkey_test.moc"
