#pragma once

// The door core's texts in Qt: the core reads and writes UTF-8 in standard
// strings, Qt holds UTF-16 in QString.

#include <QByteArray>
#include <QString>
#include <string>
#include <string_view>

#include "DoorSummary.h"

inline QString QtText(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string CoreText(const QString& text) { return text.toStdString(); }

// A view of UTF-8 bytes for the core, valid while `utf8` lives.
inline std::string_view CoreView(const QByteArray& utf8) {
  return {utf8.constData(), static_cast<std::size_t>(utf8.size())};
}

// The summary lines as one text, joined by line breaks, blanks kept: the
// drawing's description, and what Copy puts on the clipboard.
QString SummaryText(const door::TDoorSummary& lines);
