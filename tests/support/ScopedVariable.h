#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// Gives an environment variable another value, or none, for as long as this lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<std::string>& value) : _name(name) {
        if (const char* old = std::getenv(name))
            _old = old;
        set(value);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() { set(_old); }

private:
    void set(const std::optional<std::string>& value) const {
        if (value)
            setenv(_name, value->c_str(), 1);
        else
            unsetenv(_name);
    }

    const char* _name;
    std::optional<std::string> _old;
};
