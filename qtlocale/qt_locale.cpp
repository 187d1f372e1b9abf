// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The separators and the locale conversion read from QLocale, with a plain
// decimal read without Qt where Qt would read it the same.
#include "qtlocale/qt_locale.h"

#include <QLocale>
#include <QString>
#include <cmath>
#include <string>

#include "engine/digit_groups.h"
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

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool IsAsciiDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}

// The locale to read numbers with.  Qt answers every number symbol of the
// system locale through a query under a lock, on every use; a locale made
// from the system locale's language, script and territory holds the same
// symbols as plain data.  Where anything about numbers differs between the
// two, the system locale itself is used.
QLocale ReadingLocale() {
  const QLocale system = QLocale::system();
  const QLocale plain(system.language(), system.script(), system.territory());
  // Grouping rules come with the language, so the names must agree as well.
  const bool same =
      plain.name() == system.name() && plain.decimalPoint() == system.decimalPoint() &&
      plain.groupSeparator() == system.groupSeparator() &&
      plain.negativeSign() == system.negativeSign() &&
      plain.positiveSign() == system.positiveSign() &&
      plain.exponential() == system.exponential() && plain.zeroDigit() == system.zeroDigit() &&
      plain.percent() == system.percent() && plain.numberOptions() == system.numberOptions();
  return same ? plain : system;
}

}  // namespace

bool ReadPlainDecimal(std::string_view text, std::string_view point, double& value) {
  if (text.empty() || text.size() > 40) return false;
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
    if (text.compare(i, point.size(), point) != 0) return false;
    i += point.size();
    digits(fractionDigits);
    if (fractionDigits == 0 || i != text.size()) return false;
  }
  // 40 characters hold at most 39 digits, but the mantissa only stays exact
  // (and below 2^64) while it has at most 15 significant digits.
  if (mantissa == 0 || significant > 15 || fractionDigits > 22) return false;
  static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  const double magnitude = static_cast<double>(mantissa) / kPowers[fractionDigits];
  value = negative ? -magnitude : magnitude;
  return true;
}

SystemLocaleReader::SystemLocaleReader() : m_locale(ReadingLocale()) {
  const QString point = m_locale.decimalPoint();
  m_plainDecimals = point.size() == 1 && !point[0].isSurrogate() && !IsAsciiDigit(point[0]) &&
                    point[0] != u'-' && m_locale.negativeSign() == u"-" &&
                    m_locale.zeroDigit() == u"0";
  m_point = point.toStdString();
  m_group = m_locale.groupSeparator().toStdString();
}

std::uint32_t SystemLocaleReader::operator()(std::string_view text, double& value) const {
  if (m_plainDecimals && ReadPlainDecimal(text, m_point, value)) return locale_code::kOk;
  bool ok = false;
  double d = m_locale.toDouble(FromUtf8(text), &ok);
  // Qt leaves 4-digit numbers ungrouped in some locales and then refuses
  // "1 000", which is exactly what the spinner writes.
  std::string stripped;
  if (!ok && !std::isinf(d) && StripDigitGroups(text, m_group, stripped)) {
    d = m_locale.toDouble(FromUtf8(stripped), &ok);
  }
  // Qt answers a value beyond the double range with an infinity and failure,
  // and reads "inf" and "nan" as numbers: only finite values count.
  if (!ok) return std::isinf(d) ? locale_code::kOverflow : locale_code::kTypeMismatch;
  if (!std::isfinite(d)) return locale_code::kTypeMismatch;
  value = d;
  return locale_code::kOk;
}

void UseSystemRegionalSettings() {
  QtSeparatorSource source;
  LoadSeparators(source);
  SetLocaleReader(SystemLocaleReader());
}

}  // namespace welmiar
