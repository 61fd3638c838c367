#pragma once

#include "display/text/TextField.h"
#include "ui/widgets/GUIBase.h"
#include "util/Markup.h"

#include <deque>
#include <string>
#include <string_view>

// One centred line across the screen, with the names of tasks, rooms and resources in their own colours. It
// sends a MessageBarEvent as it starts to show or to hide. Taps pass through it.
class MessageBar final : public GUIBase {
public:
    MessageBar();

    // As it was given, without the bar's own colouring.
    const std::string& message() const { return _message; }
    void setMessage(const std::string& newMessage);

    void show(bool instant = false) override;
    void hide(bool instant = false) override;
    void handleResize() override;

    static std::string colorize(std::string_view text, std::string_view tag, Color color) {
        return Markup::colorize(text, tag, color);
    }
    static std::string colorizePlural(std::string_view text, std::string_view tag, Color color) {
        return Markup::colorizePlural(text, tag, color);
    }

private:
    static std::string colorKeywords(std::string text);

    // Lays a marked-up text out as runs of one colour each.
    void split(std::string_view text);
    void addRun(std::string_view text, Color color);
    double centeredX() const;

    std::string _message;
    Sprite _text;
    std::deque<TextField> _runs;
    double _textWidth = 0;
};
