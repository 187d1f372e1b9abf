// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window font's name, its substitutes and their narrowing, compiled
// into the window and into the build-time measurement (tools/measure_font.cpp).
#include "app/window_font.h"

#include <QFontMetricsF>
#include <algorithm>

#include "layout/layout.h"

namespace welmiar {

// Builds the window's font request and works out how far a font must be narrowed. The substitutes
// are registered before the font is made, and the stretch comes from comparing average letter
// advances.
QStringList WindowFontSubstitutes() {
  return {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")};
}

QString WindowFontFamily() {
  return QString::fromLatin1(layout::kWindowFont.family);
}

QFont RequestedWindowFont() {
  QFont::insertSubstitutions(WindowFontFamily(), WindowFontSubstitutes());
  QFont font(WindowFontFamily());
  font.setPixelSize(layout::kWindowFont.height);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

int NarrowingStretch(const QFont& font) {
  constexpr double kLetterWidth = layout::kWindowFont.averageLetterWidth;
  const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  const double width = QFontMetricsF(font).horizontalAdvance(letters) / letters.size();
  if (width <= kLetterWidth) return 100;
  return std::max(75, static_cast<int>(100 * kLetterWidth / width + 0.5));
}

}  // namespace welmiar
