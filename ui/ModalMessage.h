#pragma once

#include <string_view>

class QWidget;

// Shows `text` in a modal message window with a single OK button, titled
// with the application's display name and centred on the owner's screen;
// returns once the user has closed it.
void ShowModalMessage(QWidget* owner, std::string_view text);
