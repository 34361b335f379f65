/*
 * Routes one URL scheme to a slot, found by its name at run time, for the lifetime of the object.
 */
#include "UrlRecorder.h"

#include <QDesktopServices>
#include <utility>

namespace doortest {

TUrlRecorder::TUrlRecorder(QString scheme) : Scheme_(std::move(scheme)) {
  QDesktopServices::setUrlHandler(Scheme_, this, "Open");
}

TUrlRecorder::~TUrlRecorder() { QDesktopServices::unsetUrlHandler(Scheme_); }

void TUrlRecorder::Open(const QUrl& url) { Urls.append(url); }

}  // namespace doortest
