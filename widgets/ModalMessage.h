#pragma once

#include <string_view>

class QString;
class QWidget;

// Shows `text` in a modal message window with a single OK button, titled
// with the application's display name and centred on the owner's screen;
// returns once the user has closed it.
void ShowModalMessage(QWidget* owner, const QString& text);
// The same, for the core's UTF-8 text.
void ShowModalMessage(QWidget* owner, std::string_view text);
