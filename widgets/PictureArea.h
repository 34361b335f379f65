#pragma once

#include <QImage>
#include <QWidget>
#include <memory>

#include "PictureSurface.h"

// The picture area, Image1: shows nothing (the panel shows through) until
// the first surface request; from then on a white bitmap exactly as large as
// the area in device pixels, drawn on by the door core and shown 1:1 from
// the top-left corner, so every outline is one device pixel wide.
class TPictureArea final : public QWidget {
 public:
  explicit TPictureArea(QWidget* parent);
  ~TPictureArea() override;

  // Creates the bitmap on the first call and hands out the same surface on
  // every later one. Each rectangle drawn on it schedules a repaint.
  door::TPictureSurface& Surface();

  bool HasPicture() const { return Bitmap_ != nullptr; }
  // A copy of the bitmap in device pixels; a null image before the first
  // surface request.
  QImage Picture() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  class TBitmap;
  std::unique_ptr<TBitmap> Bitmap_;
};
