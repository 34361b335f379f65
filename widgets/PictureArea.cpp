#include "PictureArea.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "RasterSurface.h"

// The bitmap owns its pixels. The QImage is a read-only view of them, so no
// copy Qt makes of it (for painting, for a screenshot) can ever be written
// through, nor detach the pixels the raster surface writes to.
class TPictureArea::TBitmap final : public door::TPictureSurface {
 public:
  TBitmap(QWidget& area, int width, int height, qreal devicePixelRatio)
      : Area_(area),
        Pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)),
        View_(reinterpret_cast<const uchar*>(Pixels_.data()), width, height,
              static_cast<qsizetype>(width) * 4, QImage::Format_RGB32),
        // Fills the pixels white; made once, since it is never cleared again.
        Raster_(Pixels_.data(), width, height, width) {
    View_.setDevicePixelRatio(devicePixelRatio);
  }

  int Width() const override { return Raster_.Width(); }
  int Height() const override { return Raster_.Height(); }
  void Rectangle(int X1, int Y1, int X2, int Y2) override {
    Raster_.Rectangle(X1, Y1, X2, Y2);
    Area_.update();
  }

  const QImage& View() const { return View_; }

 private:
  QWidget& Area_;
  std::vector<std::uint32_t> Pixels_;
  QImage View_;
  door::TRasterSurface Raster_;
};

TPictureArea::TPictureArea(QWidget* parent) : QWidget(parent) {}

TPictureArea::~TPictureArea() = default;

door::TPictureSurface& TPictureArea::Surface() {
  if (!Bitmap_) {
    const qreal ratio = devicePixelRatioF();
    const int width = std::max(1, static_cast<int>(std::lround(this->width() * ratio)));
    const int height = std::max(1, static_cast<int>(std::lround(this->height() * ratio)));
    Bitmap_ = std::make_unique<TBitmap>(*this, width, height, ratio);
    update();
  }
  return *Bitmap_;
}

QImage TPictureArea::Picture() const { return Bitmap_ ? Bitmap_->View().copy() : QImage(); }

void TPictureArea::paintEvent(QPaintEvent*) {
  if (!Bitmap_) return;
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), Bitmap_->View());
}
