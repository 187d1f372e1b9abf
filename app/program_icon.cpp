// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program icon, from the pixels rendered into the program when it was
// built (app/CMakeLists.txt): nothing is decoded at start.
#include "app/program_icon.h"

#include <QImage>
#include <QPixmap>

#include "app/icon_pixels.h"

namespace welmiar {

namespace {

// The image only points at the pixels in the program; they are never written.
QImage PictureImage(const IconPicture& picture) {
  return QImage(reinterpret_cast<const uchar*>(picture.pixels), picture.size, picture.size,
                picture.size * 4, QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

QIcon ProgramIcon() {
  QIcon icon;
  for (const IconPicture& picture : kProgramIconPictures) {
    icon.addPixmap(QPixmap::fromImage(PictureImage(picture)));
  }
  return icon;
}

QImage ProgramIconPicture(int pixels) {
  const IconPicture* best = &kProgramIconPictures[0];
  for (const IconPicture& picture : kProgramIconPictures) {
    const bool fits = picture.size >= pixels;
    const bool bestFits = best->size >= pixels;
    // A picture that fits beats one that does not; among those that fit the
    // smallest wins, among those that do not the largest.
    if (fits != bestFits ? fits : (fits ? picture.size < best->size : picture.size > best->size))
      best = &picture;
  }
  return PictureImage(*best);
}

}  // namespace welmiar
