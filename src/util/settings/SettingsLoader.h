#pragma once

#include "display/events/EventDispatcher.h"

#include <string>
#include <string_view>

// Reads one of the embedded configuration texts: a key and a value on each line, and "#" to start a comment.
// It sends no events of its own.
class SettingsLoader : public EventDispatcher {
public:
    virtual void reload();

    // Hands each key and its value to setValue, in the order of the text.
    void parse(std::string_view data);

protected:
    // Reads nothing yet: a subclass calls reload once it is ready for the values.
    explicit SettingsLoader(std::string_view url) : _url(url) {}

    virtual void setValue(std::string_view name, std::string_view value) = 0;

private:
    std::string _url;
};
