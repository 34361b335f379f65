#pragma once

#include <QImage>
#include <QSize>
#include <string>
#include <vector>

#include "Door.h"
#include "TestSurfaces.h"

namespace doortest {

// The door core's own drawing of presses onto a QImage, as the window's
// picture area gets it: white when made, each press drawn over the last.
// What the window must show, pixel for pixel.
class TCorePicture {
 public:
  explicit TCorePicture(QSize size);
  TCorePicture(const TCorePicture&) = delete;
  TCorePicture& operator=(const TCorePicture&) = delete;

  // One press of "Draw it"; the messages it gave, in order.
  std::vector<std::string> Press(const door::TDoorFieldTexts& texts, int selectedIndex);

  // A copy of its own: the surface writes into the picture's pixels behind
  // QImage's back, so a shared one would change with the next press.
  QImage Image() const { return Image_.copy(); }
  // The text area's lines as the last drawing left them.
  const std::vector<std::string>& Lines() const { return Lines_.Lines; }

 private:
  QImage Image_;
  door::TRasterSurface Surface_;
  doortest::TLines Lines_;
};

}  // namespace doortest
