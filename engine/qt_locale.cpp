#include "engine/qt_locale.h"

#include <QLocale>
#include <QString>
#include <cmath>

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
}

std::uint32_t ReadWithSystemLocale(std::string_view text, double& value) {
  const QLocale locale = QLocale::system();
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
