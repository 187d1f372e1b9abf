#include "engine/qt_locale.h"

#include <QLocale>
#include <QString>
#include <cmath>
#include <string>

#include "engine/errors.h"
#include "engine/number_text.h"

namespace welmiar {
namespace {

class QtSeparatorSource : public SeparatorSource {
 public:
  QtSeparatorSource() : m_locale(QLocale::system()) {}
  bool thousandsSeparator(std::string& out) override {
    out = m_locale.groupSeparator().toStdString();
    return true;
  }
  bool decimalSeparator(std::string& out) override {
    out = m_locale.decimalPoint().toStdString();
    return true;
  }

 private:
  QLocale m_locale;
};

bool IsAsciiDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}

// What the readings below need to know of the system locale, taken when the
// separators are loaded.
struct QuickReading {
  bool usable = false;
  std::string decimal = ".";  // UTF-8
};
QuickReading g_quick;
bool g_quickLoaded = false;
QLocale g_readingLocale = QLocale::c();

// The locale whose numbers the system locale reads.  Qt takes the system
// locale's number symbols from the locale named by LC_ALL, LC_NUMERIC or LANG,
// and asks for each symbol under a lock on every use; reading through that
// named locale gives the same answers without the round trips.  Where its
// name or symbols differ in any way, the system locale itself is used.
QLocale NumberLocale(const QLocale& system) {
  QByteArray name = qgetenv("LC_ALL");
  if (name.isEmpty()) name = qgetenv("LC_NUMERIC");
  if (name.isEmpty()) name = qgetenv("LANG");
  if (name.isEmpty()) return system;
  const QLocale named(QString::fromLocal8Bit(name));
  // Grouping rules come with the language, so the names must agree as well.
  const bool same =
      named.name() == system.name() && named.decimalPoint() == system.decimalPoint() &&
      named.groupSeparator() == system.groupSeparator() &&
      named.negativeSign() == system.negativeSign() &&
      named.positiveSign() == system.positiveSign() &&
      named.exponential() == system.exponential() && named.zeroDigit() == system.zeroDigit() &&
      named.percent() == system.percent() && named.numberOptions() == system.numberOptions();
  return same ? named : system;
}

void LoadQuickReading() {
  const QLocale locale = QLocale::system();
  g_readingLocale = NumberLocale(locale);
  const QString point = locale.decimalPoint();
  g_quick = {};
  g_quick.usable = point.size() == 1 && !point[0].isSurrogate() && point[0] > u'9' &&
                   locale.negativeSign() == u"-" && locale.zeroDigit() == u"0";
  if (g_quick.usable) g_quick.decimal = point.toStdString();
  g_quickLoaded = true;
}

// The common case, "[-]digits[,digits]" with at most 15 significant digits
// and at most 22 fraction digits, needs no trip through Qt: the digits and the
// power of ten are exact doubles, so one division gives the correctly rounded
// value, which is what Qt answers for such a text.  Returns false for every
// other text (and for zero, whose sign Qt decides).
bool ReadQuickly(std::string_view text, double& value) {
  if (!g_quickLoaded) LoadQuickReading();
  if (!g_quick.usable || text.empty() || text.size() > 40) return false;
  const std::string_view sep = g_quick.decimal;
  std::size_t i = 0;
  const bool negative = text[0] == '-';
  if (negative) ++i;
  std::uint64_t mantissa = 0;
  int significant = 0, integerDigits = 0, fractionDigits = 0;
  auto digits = [&](int& count) {
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      mantissa = mantissa * 10 + static_cast<unsigned>(text[i] - '0');
      if (mantissa != 0) ++significant;
      ++count;
      ++i;
    }
  };
  digits(integerDigits);
  if (integerDigits == 0) return false;
  if (i < text.size()) {
    if (text.compare(i, sep.size(), sep) != 0) return false;
    i += sep.size();
    digits(fractionDigits);
    if (fractionDigits == 0 || i != text.size()) return false;
  }
  if (mantissa == 0 || significant > 15 || fractionDigits > 22) return false;
  static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  const double magnitude = static_cast<double>(mantissa) / kPowers[fractionDigits];
  value = negative ? -magnitude : magnitude;
  return true;
}

// Removes the group separators from a text whose integer part is written in
// groups of three digits ("1 000", "-12 345 678,5"); false when the text is
// not of that form.  Qt leaves 4-digit numbers ungrouped in some locales and
// then refuses "1 000", which is exactly what the spinner writes.
bool StripThreeDigitGroups(const QString& text, const QString& group, QString& out) {
  if (group.isEmpty()) return false;
  const qsizetype first = text.indexOf(group);
  if (first < 0) return false;
  qsizetype start = first;
  while (start > 0 && IsAsciiDigit(text[start - 1])) --start;
  const qsizetype lead = first - start;
  if (lead < 1 || lead > 3) return false;
  out = text.left(first);
  qsizetype i = first;
  while (text.mid(i, group.size()) == group) {
    i += group.size();
    for (int k = 0; k < 3; ++k, ++i) {
      if (i >= text.size() || !IsAsciiDigit(text[i])) return false;
      out += text[i];
    }
  }
  if (i < text.size() && IsAsciiDigit(text[i])) return false;
  const QString rest = text.mid(i);
  if (rest.contains(group)) return false;
  out += rest;
  return true;
}

}  // namespace

void LoadSystemSeparators() {
  QtSeparatorSource source;
  LoadSeparators(source);
  LoadQuickReading();
}

std::uint32_t ReadWithSystemLocale(std::string_view text, double& value) {
  if (ReadQuickly(text, value)) return locale_code::kOk;
  const QLocale& locale = g_readingLocale;
  const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  bool ok = false;
  double d = locale.toDouble(s, &ok);
  QString stripped;
  if (!ok && !std::isinf(d) && StripThreeDigitGroups(s, locale.groupSeparator(), stripped)) {
    d = locale.toDouble(stripped, &ok);
  }
  // Qt answers a value beyond the double range with an infinity and failure,
  // and reads "inf" and "nan" as numbers: only finite values count.
  if (!ok) return std::isinf(d) ? locale_code::kOverflow : locale_code::kTypeMismatch;
  if (!std::isfinite(d)) return locale_code::kTypeMismatch;
  value = d;
  return locale_code::kOk;
}

void UseSystemRegionalSettings() {
  LoadSystemSeparators();
  SetLocaleReader(&ReadWithSystemLocale);
}

}  // namespace welmiar
