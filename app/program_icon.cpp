// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_icon.h"

#include <QImage>
#include <QPixmap>

#include "app/icon_pixels.h"

namespace welmiar {

QIcon ProgramIcon() {
  QIcon icon;
  for (const IconPicture& picture : kProgramIconPictures) {
    // The image only points at the pixels in the program; they are never
    // written.
    const QImage image(reinterpret_cast<const uchar*>(picture.pixels), picture.size, picture.size,
                       picture.size * 4, QImage::Format_ARGB32_Premultiplied);
    icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

}  // namespace welmiar
